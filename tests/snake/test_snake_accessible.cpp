/*
 * Drives a Snake window through hand-set positions and checks the text and geometry its
 * accessibility tree gives out. Each test builds a window around a prepared board, finds the
 * field's node with common::board_node, then ticks, pauses or ends the game by direct calls
 * instead of waiting for the timer. The field's children are the head first and then the apple, if
 * there is one. Its Value holds the latest announcement, while its Description holds the standing
 * state.
 */
#include "snake/SnakeGame.h"

#include "common/accessible_board.h"
#include "common/random.h"
#include "tests/fixtures.h"

#include <QAccessible>
#include <QtTest>

#include <functional>
#include <memory>

using snake::Cell;

// Lets QTest carry an AppleKind through addColumn and QFETCH, which store their values as
// QVariant.
Q_DECLARE_METATYPE(snake::AppleKind)

namespace {

// Columns and rows count from 0 here but from 1 in the spoken names: at(9, 2) is pixel (576, 128)
// and reads "row 3, column 10".
Cell at(int col, int row) {
    return {col * snake::BLOCK_SIZE, row * snake::BLOCK_SIZE};
}

// A game with the start snake, its head on row 1, column 4, heading right, and the apple given.
std::unique_ptr<SnakeGame> game_with_apple(std::optional<snake::ApplePlace> apple) {
    auto game = std::make_unique<SnakeGame>();
    // Replaces the recorder before any tick, so a test that ends the game leaves no line in a
    // score file.
    game->set_record_score([](int) {});
    // This is a copy: the edits below reach the window only through start_from.
    snake::Board board = game->game();
    board.init_snake();
    board.set_apple(apple);
    game->start_from(board);
    return game;
}

} // namespace

// What a screen reader finds in the window: the snake's head and the apple by row and column, and
// what each apple, a pause and the end bring.
class TestSnakeAccessible : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and data row, so the apples drawn at random do not depend on which
    // tests ran earlier.
    void init() { common::rng().seed(5); }

    void the_head_and_the_apple_read_aloud() {
        auto game = game_with_apple(snake::ApplePlace{at(9, 2), snake::AppleKind::Green});
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(game.get());
        QAccessibleInterface* field = common::board_node(game.get());
        QVERIFY(field != nullptr);
        // Index and child lookup must agree, since a reader walks the tree both ways.
        QCOMPARE(view->child(view->indexOfChild(field)), field);
        QCOMPARE(fixtures::board_cell_names(*game),
                 (QStringList{"snake's head, row 1, column 4", "apple, row 3, column 10"}));
        // Each lies where it is painted.
        QVERIFY(field->child(1)->rect().contains(game->mapToGlobal(QPoint(9 * 64 + 32, 2 * 64 + 32))));
        // The head's cell is column 3 counted from 0, so its centre is x = 3 * 64 + 32 = 224, y =
        // 32.
        QVERIFY(field->child(0)->rect().contains(game->mapToGlobal(QPoint(3 * 64 + 32, 32))));
        QCOMPARE(field->text(QAccessible::Description), QStringLiteral("Length 3, heading right, score 0."));

        game->game_loop();
        QCOMPARE(fixtures::board_cell_names(*game),
                 (QStringList{"snake's head, row 1, column 5", "apple, row 3, column 10"}));
    }

    void an_apple_eaten_is_said_data() {
        QTest::addColumn<snake::AppleKind>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("green") << snake::AppleKind::Green << "Apple eaten: score 10";
        QTest::newRow("silver") << snake::AppleKind::Silver << "Silver apple eaten: score 25";
        QTest::newRow("gold") << snake::AppleKind::Gold << "Golden apple eaten: score 50";
        // Poison on 3 segments adds the new head and cuts 3 / 2 + 1 = 2 from the tail, which
        // leaves 2.
        QTest::newRow("poison") << snake::AppleKind::Poison << "Poison apple eaten: length 2, score 0";
    }
    void an_apple_eaten_is_said() {
        QFETCH(snake::AppleKind, kind);
        QFETCH(QString, said);
        // The cell straight ahead of the start head at (3, 0), so a single tick eats the apple.
        auto game = game_with_apple(snake::ApplePlace{at(4, 0), kind});
        QAccessibleInterface* field = common::board_node(game.get());
        QVERIFY(field != nullptr);
        game->game_loop();
        QCOMPARE(field->text(QAccessible::Value), said);
        QCOMPARE(field->child(0)->text(QAccessible::Name), QStringLiteral("snake's head, row 1, column 5"));
        // The next apple is on the field again, somewhere the snake is not.
        QCOMPARE(field->childCount(), 2);
        // The new apple's kind and cell are random, so only the part of the name before the
        // numbers is checked.
        QVERIFY(field->child(1)->text(QAccessible::Name).contains(QLatin1String("apple, row ")));
    }

    // A screen reader's review meets no blank: every plain area or scroll bar on show has a name.
    void no_nameless_area() {
        auto game = game_with_apple(std::nullopt);
        QStringList blanks;
        // A std::function taken by reference, because the lambda has to call itself.
        const std::function<void(QAccessibleInterface*, const QString&)> walk =
            [&](QAccessibleInterface* node, const QString& path) {
                for (int i = 0; i < node->childCount(); ++i) {
                    QAccessibleInterface* child = node->child(i);
                    // Skipping an invisible node skips everything below it as well.
                    if (child == nullptr || child->state().invisible)
                        continue;
                    const QString where = path + QLatin1Char('/') + child->text(QAccessible::Name);
                    if ((child->role() == QAccessible::Client || child->role() == QAccessible::ScrollBar) &&
                        child->text(QAccessible::Name).isEmpty())
                        blanks << where;
                    walk(child, where);
                }
            };
        walk(QAccessible::queryAccessibleInterface(game.get()), game->windowTitle());
        QVERIFY2(blanks.isEmpty(), qPrintable(blanks.join(", ")));
    }

    // With no apple on the field only the head is there to read.
    void no_apple_no_child() {
        auto game = game_with_apple(std::nullopt);
        QAccessibleInterface* field = common::board_node(game.get());
        QVERIFY(field != nullptr);
        QCOMPARE(fixtures::board_cell_names(*game), QStringList{"snake's head, row 1, column 4"});
    }

    void a_pause_and_the_end_are_said() {
        auto game = game_with_apple(snake::ApplePlace{at(9, 2), snake::AppleKind::Green});
        QAccessibleInterface* field = common::board_node(game.get());
        QVERIFY(field != nullptr);
        game->pause();
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral("Paused"));
        QCOMPARE(field->text(QAccessible::Description),
                 QStringLiteral("Length 3, heading right, score 0. Paused"));
        game->resume();
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral("Going on"));

        snake::Board board = game->game();
        // Head first, on the last of the 16 columns: the next tick hits the right wall. The
        // colliding tick moves nothing, so the length stays 3.
        board.set_body({at(15, 0), at(14, 0), at(13, 0)}, snake::Direction::Right);
        game->start_from(board);
        game->game_loop();
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral("Game over: score 0"));
        QCOMPARE(field->text(QAccessible::Description),
                 QStringLiteral("Length 3, heading right, score 0. Game Over"));
    }
};

// Widgets need the QApplication that this macro creates.
QTEST_MAIN(TestSnakeAccessible)
#include "test_snake_accessible.moc"
