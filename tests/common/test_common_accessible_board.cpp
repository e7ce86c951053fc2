#include "common/accessible_board.h"

#include <QAccessible>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// A window painting a row of `cells` squares of 50 px from (10, 20), beside one button: the way a
// game window paints its board beside its controls.
struct Row {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QStringList cells{"a1, white rook", "b1, empty", "c1, black bishop"};
    QPushButton* button = new QPushButton(QStringLiteral("Restart"), window.get());

    Row() {
        window->resize(300, 100);
        button->setGeometry(200, 20, 80, 30);
        common::expose_board(window.get(), QStringLiteral("Board"),
                             {[this] { return static_cast<int>(cells.size()); },
                              [this](int i) { return cells[i]; },
                              [](int i) { return QRect(10 + 50 * i, 20, 50, 50); },
                              [this] { return cells.join(QStringLiteral("; ")); }});
        window->show();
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
        const QAccessible::Id id = QAccessible::uniqueId(board->child(0));
        row.reset();
        QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    }
};

QTEST_MAIN(TestAccessibleBoard)
#include "test_common_accessible_board.moc"
