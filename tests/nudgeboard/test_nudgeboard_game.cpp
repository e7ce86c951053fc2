/*
 * These tests check the rules of the sliding-tile game without a window: presses, arrows, single
 * playback steps, the win test and a fresh deal. Boards are written as flat Orders, turned into a
 * Game by board_from_order and compared again through flatten. Two things are followed side by
 * side, the tiles on the board and the recorded path of the blank, and the last test ties them
 * together by replaying that path from the deal. A win is a state of its own: a board that looks
 * solved counts as won only after a win test has run, and from then on moves are refused.
 */
#include "common/random.h"
#include "nudgeboard/game.h"
#include "nudgeboard/search_space.h"

#include <QtTest>

using namespace nudgeboard;

// QtTest carries table values in QVariant, so the game's own types must be known to the meta-type
// system before addColumn and QFETCH name them. The macro has to stand at global scope, hence the
// qualified names outside the anonymous namespace.
Q_DECLARE_METATYPE(nudgeboard::Order)
Q_DECLARE_METATYPE(nudgeboard::Path)
Q_DECLARE_METATYPE(nudgeboard::Outcome)
Q_DECLARE_METATYPE(nudgeboard::Direction)

namespace {

// An Order reads the grid row by row with 0 for the blank. Position p is row p / 4, column p % 4,
// so the blank here is at 15, which is row 3, column 3.
const Order GOAL{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
// Two slides from the goal: the blank at position 13.
const Order TWO_FROM_GOAL{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15};

// Building a Game on the goal leaves it Playing; the check_win call is what turns it into a won
// one. No move is made, so its counter stays at 0.
Game won_game() {
    Game game(board_from_order(GOAL));
    game.check_win();
    return game;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    // The played column lists the positions the blank passes through, in order, one for each tile
    // slid. A press several cells away is therefore several entries: from 15, a press on row 3,
    // column 0 gives 14, 13, 12.
    void slides_data() {
        QTest::addColumn<Order>("start");
        QTest::addColumn<bool>("won_before");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Order>("after");
        QTest::addColumn<Path>("played");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("three left of the blank")
            << GOAL << false << 3 << 0 << true << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15}
            << Path{14, 13, 12} << Outcome::Playing;
        // Row 1, column 3 is position 7. The blank goes from 15 to 11 and then to 7, so tiles 12
        // and 8 each drop one row.
        QTest::newRow("two above the blank")
            << GOAL << false << 1 << 3 << true << Order{1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 8, 13, 14, 15, 12}
            << Path{11, 7} << Outcome::Playing;
        QTest::newRow("two right of the blank, reaching the goal")
            << TWO_FROM_GOAL << false << 3 << 3 << true << GOAL << Path{14, 15} << Outcome::Won;
        QTest::newRow("the blank itself, not the goal")
            << TWO_FROM_GOAL << false << 3 << 1 << true << TWO_FROM_GOAL << Path{} << Outcome::Playing;
        // A press on the blank is accepted with no tiles moved, yet it still runs the win test. On
        // a goal board that is enough to win, while the refused presses in the next two rows leave
        // the same board Playing.
        QTest::newRow("the blank itself on the goal")
            << GOAL << false << 3 << 3 << true << GOAL << Path{} << Outcome::Won;
        QTest::newRow("neither row nor column")
            << GOAL << false << 1 << 1 << false << GOAL << Path{} << Outcome::Playing;
        QTest::newRow("off the grid")
            << GOAL << false << 3 << 4 << false << GOAL << Path{} << Outcome::Playing;
        QTest::newRow("after a win") << GOAL << true << 3 << 0 << false << GOAL << Path{} << Outcome::Won;
    }
    void slides() {
        QFETCH(Order, start);
        QFETCH(bool, won_before);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, accepted);
        QFETCH(Order, after);
        QFETCH(Path, played);
        QFETCH(Outcome, outcome);
        // A won game is built by won_game and ignores start, so such a row must give GOAL as its
        // start for the deal check at the end to hold. The other rows begin at 5 moves, which
        // shows that a slide adds to the counter and does not recompute it from the path.
        Game game = won_before ? won_game() : Game(board_from_order(start), 5);
        const int before = game.moves();
        const SlideResult result = game.slide(row, col);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(result.tiles, static_cast<int>(played.size()));
        // A refused slide reports Playing even when the game is already won. In the "after a win"
        // row the result says Playing while game.outcome() stays Won.
        QCOMPARE(result.outcome, accepted ? outcome : Outcome::Playing);
        QCOMPARE(flatten(game.board()), after);
        QCOMPARE(game.moves(), before + result.tiles);
        QCOMPARE(game.moves_played(), played);
        QCOMPARE(game.outcome(), outcome);
        QCOMPARE(game.deal(), start);
    }

    // A direction names the way the tile travels, so the blank goes the opposite way: Left takes
    // the blank from 13 to 14.
    void arrows_data() {
        QTest::addColumn<Order>("start");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<Order>("after");
        QTest::addColumn<Outcome>("outcome");
        const Order ten_below{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 10, 14, 15};
        QTest::newRow("Left: the tile right of the blank")
            << TWO_FROM_GOAL << Direction::Left << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15}
            << Outcome::Playing;
        QTest::newRow("Right: the tile left of the blank")
            << TWO_FROM_GOAL << Direction::Right
            << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15} << Outcome::Playing;
        QTest::newRow("Down: the tile above the blank")
            << TWO_FROM_GOAL << Direction::Down << ten_below << Outcome::Playing;
        QTest::newRow("Up: the tile below the blank")
            << ten_below << Direction::Up << TWO_FROM_GOAL << Outcome::Playing;
        QTest::newRow("Up onto the goal") << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 13, 14, 15, 12}
                                          << Direction::Up << GOAL << Outcome::Won;
        QTest::newRow("Up at the bottom edge")
            << TWO_FROM_GOAL << Direction::Up << TWO_FROM_GOAL << Outcome::Playing;
        // The board is the goal but the outcome stays Playing: an arrow with no tile to move is
        // refused and runs no win test, unlike a press on the blank.
        QTest::newRow("Left at the right edge") << GOAL << Direction::Left << GOAL << Outcome::Playing;
        QTest::newRow("Down at the top edge")
            << Order{1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12} << Direction::Down
            << Order{1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12} << Outcome::Playing;
        QTest::newRow("Right at the left edge")
            << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15} << Direction::Right
            << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15} << Outcome::Playing;
    }
    // An arrow is a press on the tile beside the blank: one move at most, and the win test.
    void arrows() {
        QFETCH(Order, start);
        QFETCH(Direction, direction);
        QFETCH(Order, after);
        QFETCH(Outcome, outcome);
        Game game(board_from_order(start));
        const SlideResult result = game.slide_toward(direction);
        // An accepted arrow always changes the board by one tile, so comparing after with start is
        // enough to tell an accepted row from a refused one.
        QCOMPARE(result.accepted, after != start);
        QCOMPARE(result.tiles, after != start ? 1 : 0);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(flatten(game.board()), after);
        QCOMPARE(game.moves(), result.tiles);
        QCOMPARE(game.outcome(), outcome);
    }

    void no_arrows_once_won() {
        Game game = won_game();
        // Right would have a tile to move here, the 15 left of the blank, so only the win can
        // explain the refusal.
        QVERIFY(!game.slide_toward(Direction::Right).accepted);
        QCOMPARE(flatten(game.board()), GOAL);
    }

    void playback_steps_data() {
        QTest::addColumn<Order>("start");
        QTest::addColumn<Path>("steps");
        QTest::addColumn<int>("made"); // steps taken before the first refused one
        QTest::addColumn<Order>("after");
        QTest::newRow("two steps onto the goal") << TWO_FROM_GOAL << Path{14, 15} << 2 << GOAL;
        // The blank is at 13, and 15 is two cells along the row. A press there would slide two
        // tiles, but a playback step must go to a direct neighbour.
        QTest::newRow("a step that jumps a cell") << TWO_FROM_GOAL << Path{15} << 0 << TWO_FROM_GOAL;
        QTest::newRow("a diagonal step") << GOAL << Path{10} << 0 << GOAL;
        QTest::newRow("off the board") << GOAL << Path{16} << 0 << GOAL;
        // The blank goes from 15 up to 11 and back, which counts as two moves and ends on the goal
        // without a win being declared.
        QTest::newRow("up, then back") << GOAL << Path{11, 15} << 2 << GOAL;
    }
    // Playback moves the blank one cell a step and leaves the win test to its caller.
    void playback_steps() {
        QFETCH(Order, start);
        QFETCH(Path, steps);
        QFETCH(int, made);
        QFETCH(Order, after);
        Game game(board_from_order(start));
        int taken = 0;
        for (int position : steps) {
            if (!game.move_blank(position))
                break;
            ++taken;
        }
        QCOMPARE(taken, made);
        QCOMPARE(flatten(game.board()), after);
        QCOMPARE(game.moves(), made);
        // Only the steps made before the refusal are on record; the refused one leaves no trace in
        // the path or the counter.
        QCOMPARE(game.moves_played(), Path(steps.begin(), steps.begin() + made));
        // This must come before check_win, which is the call that changes the outcome when the
        // steps have reached the goal.
        QCOMPARE(game.outcome(), Outcome::Playing);
        QCOMPARE(game.check_win(), is_goal(game.board()) ? Outcome::Won : Outcome::Playing);
    }

    void no_moves_once_won() {
        Game game = won_game();
        // Position 11 is directly above the blank at 15, so the step would be legal in a game
        // still being played.
        QVERIFY(!game.move_blank(11));
        QCOMPARE(game.moves(), 0);
        QCOMPARE(game.outcome(), Outcome::Won);
    }

    void win_is_never_taken_back() {
        Game game(board_from_order(TWO_FROM_GOAL));
        QCOMPARE(game.check_win(), Outcome::Playing);
        QCOMPARE(game.slide(3, 3).outcome, Outcome::Won);
        QCOMPARE(game.check_win(), Outcome::Won);
        QVERIFY(game.won());
    }

    void in_line_with_blank_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("in_line");
        QTest::newRow("the blank") << 3 << 1 << true;
        QTest::newRow("its row") << 3 << 3 << true;
        QTest::newRow("its column") << 0 << 1 << true;
        QTest::newRow("elsewhere") << 1 << 2 << false;
        // Column 1 is the blank's own column, so this row and the next fail only because their row
        // lies outside 0 to 3.
        QTest::newRow("off the grid") << -1 << 1 << false;
        QTest::newRow("below the grid") << 4 << 1 << false;
    }
    // The cursor's rule: it holds whether or not the game is won.
    void in_line_with_blank() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, in_line);
        Game game(board_from_order(TWO_FROM_GOAL));
        QCOMPARE(game.in_line_with_blank({row, col}), in_line);
        game.slide(3, 3);
        QVERIFY(game.won());
        const Cell blank = find_empty_cell(game.board());
        // The winning slide took the blank from row 3, column 1 to row 3, column 3, so the table's
        // answers no longer apply and the rule is worked out afresh. Row 0, column 1 was in line
        // before the slide and is not now.
        QCOMPARE(game.in_line_with_blank({row, col}), row >= 0 && row < CELL_COUNT && col >= 0 &&
                                                          col < CELL_COUNT &&
                                                          (row == blank.row || col == blank.col));
    }

    void an_undealt_game_moves_nothing() {
        Game game;
        // Before a deal every cell holds -1, which is neither a tile nor the blank's 0, so there
        // is no blank for a press or a step to work from.
        for (const auto& row : game.board())
            for (int v : row)
                QCOMPARE(v, -1);
        QVERIFY(!game.slide(0, 0).accepted);
        QVERIFY(!game.move_blank(0));
        QVERIFY(!game.in_line_with_blank({0, 0}));
        QCOMPARE(game.check_win(), Outcome::Playing);
    }

    // A new game forgets the last one and deals from the random source it is given.
    void new_game_deals_a_fresh_solvable_game() {
        Game game = won_game();
        game.slide(3, 3);
        // Two generators with one seed: the first deals the game, the second foretells the order
        // it must deal.
        common::Random random(7), same(7);
        game.new_game(random);
        QCOMPARE(game.deal(), random_solvable_order(same));
        QCOMPARE(flatten(game.board()), game.deal());
        QVERIFY(is_solvable(game.deal()));
        QCOMPARE(game.moves(), 0);
        QVERIFY(game.moves_played().empty());
        QCOMPARE(game.outcome(), Outcome::Playing);
    }

    // Every slide and step is on record: the moves played lead from the deal to the board.
    void moves_played_replay_to_the_board() {
        common::Random random(5);
        Game game;
        game.new_game(random);
        // The loop ends at a win because a won game refuses move_blank, and the step below is
        // required to succeed.
        for (int i = 0; i < 500 && !game.won(); ++i) {
            if (random.uniform_int(0, 3) == 0) {
                const Cell blank = find_empty_cell(game.board());
                const Neighbours& next =
                    NEIGHBOURS[static_cast<std::size_t>(blank.row * CELL_COUNT + blank.col)];
                // uniform_int includes both ends, so the upper bound is count - 1. Drawing from
                // the blank's own neighbours makes each step legal, whereas the random presses in
                // the other branch may be refused or move nothing.
                QVERIFY(game.move_blank(
                    next.to[static_cast<std::size_t>(random.uniform_int(0, next.count - 1))]));
            } else {
                game.slide(random.uniform_int(0, CELL_COUNT - 1), random.uniform_int(0, CELL_COUNT - 1));
            }
            // The replay starts from the deal on every turn, so a wrong entry shows up right after
            // the move that recorded it.
            Board replayed = board_from_order(game.deal());
            QVERIFY(apply_path(replayed, game.moves_played()));
            QCOMPARE(replayed, game.board());
            QCOMPARE(game.moves(), static_cast<int>(game.moves_played().size()));
        }
        // Guards against a run that proves little because it was won early or consisted mostly of
        // refused presses.
        QVERIFY(game.moves() > 100);
    }
};

// No application object is created: the tests touch only the game's rules, with no widgets or
// event loop.
QTEST_APPLESS_MAIN(TestGame)
#include "test_nudgeboard_game.moc"
