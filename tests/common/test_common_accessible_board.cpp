#include "common/accessible_board.h"

#include <QAccessible>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// A window painting a row of `cells` squares of 50 px from (10, 20), beside one button: the way a
// game window paints its board beside its controls. A cell asked for beyond the row is noted (a
// game's board would read past its end), and answered with a text no cell has.
struct Row {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QStringList cells{"a1, white rook", "b1, empty", "c1, black bishop"};
    QPushButton* button = new QPushButton(QStringLiteral("Restart"), window.get());
    QList<int> asked_beyond;

    Row() {
        window->resize(300, 100);
        button->setGeometry(200, 20, 80, 30);
        common::expose_board(window.get(), QStringLiteral("Board"),
                             {[this] { return static_cast<int>(cells.size()); },
                              [this](int i) {
                                  if (!in_row(i))
                                      return QStringLiteral("beyond the row");
                                  return cells[i];
                              },
                              [this](int i) { return in_row(i) ? QRect(10 + 50 * i, 20, 50, 50) : QRect(); },
                              [this] { return cells.join(QStringLiteral("; ")); }});
        window->show();
    }

    bool in_row(int i) {
        if (i >= 0 && i < cells.size())
            return true;
        asked_beyond << i;
        return false;
    }
};

} // namespace

class TestAccessibleBoard : public QObject {
    Q_OBJECT
private slots:
    // The window keeps its own children and gains the board node after them, whose children are
    // the cells, named and placed as painted.
    void the_board_is_a_node_of_named_cells() {
        Row row;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(row.window.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->childCount(), 2);
        QCOMPARE(window->child(0)->text(QAccessible::Name), QStringLiteral("Restart"));
        QAccessibleInterface* board = window->child(1);
        QCOMPARE(board, common::board_node(row.window.get()));
        QCOMPARE(window->indexOfChild(board), 1);
        QCOMPARE(board->parent(), window);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QCOMPARE(board->role(), QAccessible::List);

        QCOMPARE(board->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* cell = board->child(i);
            QCOMPARE(cell->text(QAccessible::Name), row.cells[i]);
            QCOMPARE(cell->role(), QAccessible::ListItem);
            QCOMPARE(board->indexOfChild(cell), i);
            QCOMPARE(cell->parent(), board);
            QCOMPARE(cell->rect(), QRect(row.window->mapToGlobal(QPoint(10 + 50 * i, 20)), QSize(50, 50)));
            // The same cell is the same node each time it is asked for.
            QCOMPARE(board->child(i), cell);
        }
        const QPoint b1 = row.window->mapToGlobal(QPoint(85, 45));
        QCOMPARE(board->childAt(b1.x(), b1.y()), board->child(1));
        QCOMPARE(board->child(3), nullptr);
    }

    // Names and the description follow the board as it changes; a cell that goes is no longer valid.
    void the_cells_follow_the_board() {
        Row row;
        QAccessibleInterface* board = common::board_node(row.window.get());
        QAccessibleInterface* third = board->child(2);
        row.cells[1] = QStringLiteral("b1, white knight");
        QCOMPARE(board->child(1)->text(QAccessible::Name), QStringLiteral("b1, white knight"));
        QVERIFY(board->text(QAccessible::Description).contains(QStringLiteral("b1, white knight")));
        row.cells.removeLast();
        QCOMPARE(board->childCount(), 2);
        QVERIFY(!third->isValid());
        QCOMPARE(board->indexOfChild(third), -1);
    }

    // Each text is in its place: a cell has a name and nothing else (no description or value that
    // repeats it), and the board's name, description and value are three texts of their own.
    void each_text_in_its_place_data() {
        QTest::addColumn<int>("text");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("cell"); // the second cell's
        const QString none;
        QTest::newRow("name") << int(QAccessible::Name) << QStringLiteral("Board")
                              << QStringLiteral("b1, empty");
        QTest::newRow("description") << int(QAccessible::Description)
                                     << QStringLiteral("a1, white rook; b1, empty; c1, black bishop") << none;
        QTest::newRow("value") << int(QAccessible::Value) << QStringLiteral("White plays e4") << none;
        QTest::newRow("help") << int(QAccessible::Help) << none << none;
        QTest::newRow("accelerator") << int(QAccessible::Accelerator) << none << none;
    }
    void each_text_in_its_place() {
        QFETCH(int, text);
        QFETCH(QString, board);
        QFETCH(QString, cell);
        Row row;
        common::announce(row.window.get(), QStringLiteral("White plays e4"));
        QAccessibleInterface* node = common::board_node(row.window.get());
        QCOMPARE(node->text(QAccessible::Text(text)), board);
        QCOMPARE(node->child(1)->text(QAccessible::Text(text)), cell);
    }

    // A cell held by a listener after the board shrank below it (Snake's apple, eaten as the snake
    // fills the field) says nothing and asks the board for nothing beyond its end; it speaks again
    // once the board has a cell there again.
    void a_cell_past_the_end_asks_for_nothing() {
        Row row;
        QAccessibleInterface* board = common::board_node(row.window.get());
        QAccessibleInterface* third = board->child(2);
        const QPoint inside_third = third->rect().center();
        row.cells.removeLast();

        QVERIFY(!third->isValid());
        QCOMPARE(third->text(QAccessible::Name), QString());
        QCOMPARE(third->rect(), QRect());
        QVERIFY(third->state().invisible);
        QCOMPARE(board->child(2), nullptr);
        QCOMPARE(board->childAt(inside_third.x(), inside_third.y()), nullptr);
        QCOMPARE(board->rect(), QRect(row.window->mapToGlobal(QPoint(10, 20)), QSize(100, 50)));
        common::announce(row.window.get(), QStringLiteral("Bishop taken"));
        common::board_changed(row.window.get());
        QCOMPARE(row.asked_beyond, QList<int>());

        row.cells << QStringLiteral("c1, white queen");
        QVERIFY(third->isValid());
        QCOMPARE(third->text(QAccessible::Name), QStringLiteral("c1, white queen"));
        QCOMPARE(row.asked_beyond, QList<int>());
    }

    // An announcement is the node's value, where a listener reads it. (Qt sends its alert only
    // while an assistive technology listens, never on the offscreen platform: the AT-SPI check
    // outside the tests hears those.)
    void announcements_are_the_boards_value() {
        Row row;
        QAccessibleInterface* board = common::board_node(row.window.get());
        QCOMPARE(board->text(QAccessible::Value), QString());
        common::announce(row.window.get(), QStringLiteral("White plays e4"));
        QCOMPARE(board->text(QAccessible::Value), QStringLiteral("White plays e4"));
        common::announce(row.window.get(), QStringLiteral("Check"));
        QCOMPARE(board->text(QAccessible::Value), QStringLiteral("Check"));

        // A widget without a board has nothing to say and nothing breaks.
        QWidget plain;
        common::announce(&plain, QStringLiteral("nothing"));
        QCOMPARE(common::board_node(&plain), nullptr);
    }

    // The nodes go with their window; asking an old one afterwards finds it invalid, not freed.
    void the_nodes_go_with_the_window() {
        auto row = std::make_unique<Row>();
        QAccessibleInterface* board = common::board_node(row->window.get());
        QList<QAccessible::Id> ids{QAccessible::uniqueId(board)};
        for (int i = 0; i < board->childCount(); ++i)
            ids << QAccessible::uniqueId(board->child(i));
        row.reset();
        for (const QAccessible::Id id : ids)
            QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    }
};

QTEST_MAIN(TestAccessibleBoard)
#include "test_common_accessible_board.moc"
