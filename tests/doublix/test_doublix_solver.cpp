/*
 * Checks the greedy solver from its parts up to its answer. The three board terms are compared
 * with hand-computed numbers first, then the value that evaluate makes of them for each direction
 * of one small board, and last the direction find_best_move picks, ties included. Everything works
 * on plain boards written as text, rows separated by slashes, so no window, random tile or file is
 * involved.
 */
#include "doublix_fixtures.h"

#include "doublix/solver.h"

#include <QtTest>

using doublix::Board;
using doublix::Direction;

namespace {

const QString TWO_TWOS = "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0";

} // namespace

// A failing term explains a failing value, and a failing value a failing choice, so the tests are
// best read from the top when several break together.
class TestDoublixSolver : public QObject {
    Q_OBJECT
private slots:
    void terms_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<qlonglong>("monotonicity");
        QTest::addColumn<qlonglong>("merge_potential");
        QTest::addColumn<qlonglong>("smoothness");
        QTest::newRow("empty") << "0 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0" << 0LL << 0LL << 0LL;
        // Each pair of neighbours, across and down, counts once. Monotonicity adds the first value
        // when it is not smaller: 6 and 4 for the rows, 6 and 4 for the columns, 20. The two equal
        // pairs of 2s add 4 each to the merge potential, 8. Smoothness subtracts the differences:
        // 4, 2, 4 and 2, so -12.
        QTest::newRow("corner pair") << "4 2 0 0 / 2 2 0 0 / 0 0 0 0 / 0 0 0 0" << 20LL << 8LL << -12LL;
        // Growing toward the right and the bottom is punished by the larger value of each pair.
        QTest::newRow("growing away from the corner")
            << "0 0 0 0 / 0 0 0 0 / 0 0 0 2 / 0 0 2 8" << -24LL << 0LL << -20LL;
        // Equal pairs count as ordered, so they add to monotonicity: 6 across and 4 down give 80,
        // and the drop from 8 to the empty row adds 32, making 112. The same 10 pairs give 16 each
        // in merge potential, 160. Only the drop to the empty row costs smoothness, 4 times 8.
        QTest::newRow("equal neighbours")
            << "8 8 8 8 / 8 8 8 8 / 0 0 0 0 / 0 0 0 0" << 112LL << 160LL << -32LL;
    }
    void terms() {
        QFETCH(QString, board);
        QFETCH(qlonglong, monotonicity);
        QFETCH(qlonglong, merge_potential);
        QFETCH(qlonglong, smoothness);
        QCOMPARE(doublix::calculate_monotonicity(board_from(board)), monotonicity);
        QCOMPARE(doublix::calculate_merge_potential(board_from(board)), merge_potential);
        QCOMPARE(doublix::calculate_smoothness(board_from(board)), smoothness);
    }

    // Two 2s side by side in the top-left corner: Left 99.2, Right 74.4, Up skipped, Down 88.2.
    void worked_example_data() {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("empty");
        QTest::addColumn<qlonglong>("monotonicity");
        QTest::addColumn<qlonglong>("merge_potential");
        QTest::addColumn<qlonglong>("smoothness");
        QTest::addColumn<double>("value");
        QTest::newRow("left") << Direction::Left << "4 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0" << 15 << 8LL
                              << 0LL << -8LL << 99.2;
        // Differs from Left in monotonicity alone: the row now rises toward the right, costing 4,
        // while the column still earns 4, so 0 instead of 8. That accounts for the whole gap
        // between 99.2 and 74.4, 3.1 for each point.
        QTest::newRow("right") << Direction::Right << "0 0 0 4 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0" << 15 << 0LL
                               << 0LL << -8LL << 74.4;
        QTest::newRow("down") << Direction::Down << "0 0 0 0 / 0 0 0 0 / 0 0 0 0 / 2 2 0 0" << 14 << 0LL
                              << 4LL << -6LL << 88.2;
    }
    void worked_example() {
        QFETCH(Direction, direction);
        QFETCH(QString, result);
        QFETCH(int, empty);
        QFETCH(qlonglong, monotonicity);
        QFETCH(qlonglong, merge_potential);
        QFETCH(qlonglong, smoothness);
        QFETCH(double, value);
        const Board after = doublix::simulate_move(board_from(TWO_TWOS), direction);
        QCOMPARE(board_text(after), board_text(board_from(result)));
        // simulate_move adds no random tile, so the empty cells follow from the slide alone: 15
        // after the merge, 14 when the two 2s merely drop.
        QCOMPARE(16 - tile_count(after), empty);
        QCOMPARE(doublix::calculate_monotonicity(after), monotonicity);
        QCOMPARE(doublix::calculate_merge_potential(after), merge_potential);
        QCOMPARE(doublix::calculate_smoothness(after), smoothness);
        // The value is a floating-point sum, so it is compared within a tolerance. On failure 17
        // significant digits are printed, enough to tell any two doubles apart.
        QVERIFY2(std::abs(doublix::evaluate(after) - value) < 1e-9,
                 qPrintable(QString::number(doublix::evaluate(after), 'g', 17)));
    }

    void worked_example_answer() {
        const Board board = board_from(TWO_TWOS);
        // A direction that leaves the board as it was is no move, and the solver has to pass over
        // it whatever the unchanged board would score.
        QCOMPARE(board_text(doublix::simulate_move(board, Direction::Up)), board_text(board)); // skipped
        QCOMPARE(doublix::find_best_move(board), std::optional<Direction>(Direction::Left));
        QCOMPARE(board_text(board), board_text(board_from(TWO_TWOS)));
    }

    void choice_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<std::optional<Direction>>("best");
        QTest::addColumn<std::optional<Direction>>("tied_with");
        // An empty optional means two things in this table: no move exists, in the column best,
        // and no tie is claimed, in the column tied_with.
        const std::optional<Direction> none;
        QTest::newRow("stuck board") << "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128" << none << none;
        // Only Down changes anything, and it pulls the large tiles away from the top-left corner.
        QTest::newRow("only direction, however bad")
            << "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 0 0 0 0" << std::optional(Direction::Down) << none;
        // The tie rows fix which direction wins at equal value: Left before Up, Right before Down
        // and Up before Down. Changing the order in which directions are tried, or letting a later
        // equal value replace an earlier one, breaks them.
        QTest::newRow("left ties with up") << "0 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 2"
                                           << std::optional(Direction::Left) << std::optional(Direction::Up);
        QTest::newRow("right ties with down")
            << "2 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0" << std::optional(Direction::Right)
            << std::optional(Direction::Down);
        QTest::newRow("up ties with down") << "0 4 0 4 / 0 2 4 0 / 0 8 8 0 / 8 0 0 0"
                                           << std::optional(Direction::Up) << std::optional(Direction::Down);
    }
    void choice() {
        QFETCH(QString, board);
        QFETCH(std::optional<Direction>, best);
        QFETCH(std::optional<Direction>, tied_with);
        const Board given = board_from(board);
        QCOMPARE(doublix::find_best_move(given), best);
        if (tied_with) {
            // The tie is real: both directions change the board and score exactly the same.
            const Board a = doublix::simulate_move(given, *best);
            const Board b = doublix::simulate_move(given, *tied_with);
            QVERIFY(a != given && b != given);
            QCOMPARE(doublix::evaluate(a), doublix::evaluate(b));
        }
    }
};

// No application object is created, because the solver needs neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestDoublixSolver)
#include "test_doublix_solver.moc"
