#include "common/accessible_board.h"
#include "common/random.h"
#include "nudgeboard/Nudgeboard.h"
#include "nudgeboard_window_fixtures.h"
#include "tests/fixtures.h"

#include <QAccessible>
#include <QtTest>

using namespace nudgeboard;
using namespace nudgeboard_test;

namespace {

// Tile 10 one cell below its place, the blank where it belongs: three moves from the goal.
const Order TEN_BELOW{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 10, 14, 15};

} // namespace

// What a screen reader finds in the window: sixteen cells by tile and place, read top row first,
// and each move said by the tiles it slid.
class TestNudgeboardAccessible : public QObject {
    Q_OBJECT
private slots:
    void init() { common::rng().seed(3); }

    void moves_read_aloud() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(TEN_BELOW), 0));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
        QAccessibleInterface* board = common::board_node(&w);
        QVERIFY(board != nullptr);
        QCOMPARE(window->child(window->indexOfChild(board)), board);
        QCOMPARE(board->childCount(), 16);
        QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("tile 1 at row 1, column 1"));
        QCOMPARE(board->child(9)->text(QAccessible::Name), QStringLiteral("empty at row 3, column 2"));
        QCOMPARE(board->child(13)->text(QAccessible::Name), QStringLiteral("tile 10 at row 4, column 2"));
        // Each cell lies where it is painted.
        QVERIFY(board->child(13)->rect().contains(w.mapToGlobal(centre_of(3, 1))));
        QVERIFY(!board->child(12)->rect().contains(w.mapToGlobal(centre_of(3, 1))));

        QTest::keyClick(&w, Qt::Key_Up);
        QCOMPARE(board->child(9)->text(QAccessible::Name), QStringLiteral("tile 10 at row 3, column 2"));
        QCOMPARE(board->child(13)->text(QAccessible::Name), QStringLiteral("empty at row 4, column 2"));
        QCOMPARE(fixtures::board_said(w), QStringLiteral("tile 10 moved up"));
        QCOMPARE(
            board->text(QAccessible::Description),
            QStringLiteral("Rows: 1 2 3 4; 5 6 7 8; 9 10 11 12; 13 empty 14 15. Moves: 1. Not solved yet."));

        // A press two cells away slides both tiles, the one nearest the blank first; it wins.
        click(w, centre_of(3, 3));
        QCOMPARE(fixtures::board_said(w),
                 QStringLiteral("tiles 14, 15 moved left. Solved in 3 moves, 0 seconds!"));
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Rows: 1 2 3 4; 5 6 7 8; 9 10 11 12; 13 14 15 empty. Moves: 3. Solved."));
    }

    // Each answer is said as it comes, the hint by the tile to move.
    void the_hint_and_par_read_aloud() {
        Nudgeboard w;
        NudgeboardTestAccess::set_partition(w, QUICK_PARTITION);
        w.start_from(Game(board_from_order(TEN_BELOW), 0));
        QTest::keyClick(&w, Qt::Key_H);
        NudgeboardTestAccess::wait_for_shortest(w);
        QCOMPARE(fixtures::board_said(w), QStringLiteral("Hint: move tile 10"));
        QTest::keyClick(&w, Qt::Key_B);
        QCOMPARE(fixtures::board_said(w), QStringLiteral("Hint: move tile 10. Par: 3 moves"));
    }

    // Solve's moves are said one by one as they are played, and then the win.
    void solve_reads_aloud() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL), 0));
        w.display_solution();
        NudgeboardTestAccess::wait_for_search(w);
        playback_tick(w);
        QCOMPARE(fixtures::board_said(w), QStringLiteral("tile 14 moved left"));
        playback_tick(w);
        QCOMPARE(fixtures::board_said(w), QStringLiteral("tile 15 moved left"));
        playback_tick(w);
        QCOMPARE(fixtures::board_said(w), QStringLiteral("Solved in 2 moves, 0 seconds!"));
    }
};

QTEST_MAIN(TestNudgeboardAccessible)
#include "test_nudgeboard_accessible.moc"
