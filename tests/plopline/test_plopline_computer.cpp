/*
 * Checks how the computer picks a column: the fixed rules tried in order, the search behind them,
 * its scores, the weaker levels, the hint and the level names. The search is tested against a
 * second, plain version in the namespace reference. Random positions go through decide(), which
 * calls the engine, and through reference::root_scores, and both must give equal scores for each
 * column. Yellow is the side that maximizes in both. Because stored values depend on the order of
 * the visits, the two must agree on column order, depth and memo use, not just on the rules of the
 * game.
 */
#include "plopline_fixtures.h"

#include "plopline/computer.h"
#include "plopline/minimax.h"

#include "common/random.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace plopline;

namespace {

// Random play from an empty grid to `discs` discs, or no grid when a line appeared on the way.
std::optional<Board> random_position(common::Random& random, int discs) {
    // Red starts and the colours alternate, so an odd number of discs leaves yellow to move.
    Board board;
    int player = RED;
    for (int n = 0; n < discs; ++n) {
        // The choice needs at least one open column, so `discs` must not exceed 42; the caller
        // here asks for 29 at most.
        const int col = random.choice(board.valid_columns());
        // The trial drop comes before the real one, so a grid that is returned has no line.
        if (board.simulate_move(col, player))
            return std::nullopt;
        board[board.get_next_open_row(col)][col] = player;
        player = other_player(player);
    }
    return board;
}

// The opponent written out plainly, step by step as the levels are meant to play, with none of
// the engine's shortcuts (whole-grid line test, flat memo table): the engine must choose as it
// does, root scores included.
namespace reference {

// Far beyond the win score of 100000, so the first move searched replaces it, and small enough
// that negating it cannot overflow.
constexpr int INF = 1 << 30;

bool has_line(const Board& board, int player) {
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col)
            if (board[row][col] == player && board.check_win_for_position(row, col, player))
                return true;
    return false;
}

// The score from yellow's side, and not symmetric: red loses yellow points for its open twos and
// threes but gets nothing for the centre or the bottom rows.
int evaluate(const Board& board) {
    int score = 0;
    for (int row = 0; row < ROWS; ++row)
        if (board[row][3] == YELLOW)
            score += 6;
    // Right, down, down-right and up-right. The opposite directions are left out, or each window
    // of four would be counted twice.
    const int steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
    for (const auto& [dr, dc] : steps)
        for (int row = 0; row < ROWS; ++row)
            for (int col = 0; col < COLS; ++col) {
                const int end_row = row + 3 * dr;
                const int end_col = col + 3 * dc;
                // If both ends are on the grid, so are the cells between. The up-right direction
                // can leave at the top, hence the test for a negative row; columns never run to
                // the left.
                if (end_row < 0 || end_row >= ROWS || end_col >= COLS)
                    continue;
                int mine = 0, theirs = 0, empty = 0;
                for (int i = 0; i < 4; ++i) {
                    const int cell = board[row + i * dr][col + i * dc];
                    mine += cell == YELLOW;
                    theirs += cell == RED;
                    empty += cell == EMPTY;
                }
                // A window with both colours is worth nothing, as neither side can complete it.
                // Four of a colour need no case, because search() has returned before it would
                // ask.
                score += mine == 3 && empty == 1     ? 100
                         : mine == 2 && empty == 2   ? 10
                         : theirs == 3 && empty == 1 ? -100
                         : theirs == 2 && empty == 2 ? -10
                                                     : 0;
            }
    for (int row = 4; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col)
            if (board[row][col] == YELLOW)
                score += 2;
    return score;
}

using Key = std::tuple<int, int, bool>;

// Scores the position for yellow by minimax with alpha-beta cuts. The order of the exits matters:
// a line or a full grid gives its final score even at depth 0, and only an open game is estimated.
// A win scores the same however many moves it takes.
int search(Board& board, int depth, int alpha, int beta, bool maximizing, std::map<Key, int>& memo) {
    if (has_line(board, YELLOW))
        return 100000;
    if (has_line(board, RED))
        return -100000;
    if (board.valid_columns().empty())
        return 0;
    if (depth == 0)
        return evaluate(board);
    // The key holds a hash instead of the grid, so different positions with the same hash share an
    // entry. It leaves out alpha and beta too, so a value found under one window is reused under
    // another.
    const Key key{position_hash(board), depth, maximizing};
    if (depth <= 2 && memo.count(key))
        return memo[key];
    int value = maximizing ? -INF : INF;
    // The order is part of the result: it decides which branches are cut and which values reach
    // the memo first.
    for (const int col : {3, 2, 4, 1, 5, 0, 6}) {
        if (!board.is_valid_column(col))
            continue;
        const int row = board.get_next_open_row(col);
        // The disc goes into the shared grid and is taken out again before the cut below can leave
        // the loop, so the caller gets its grid back unchanged.
        board[row][col] = maximizing ? YELLOW : RED;
        const int v = search(board, depth - 1, alpha, beta, !maximizing, memo);
        board[row][col] = EMPTY;
        if (maximizing) {
            value = std::max(value, v);
            alpha = std::max(alpha, value);
        } else {
            value = std::min(value, v);
            beta = std::min(beta, value);
        }
        // The other side already has a choice at least as good elsewhere, so the remaining columns
        // cannot matter. The value is then only a bound, yet it is stored below like an exact one.
        if (alpha >= beta)
            break;
    }
    if (depth <= 2)
        memo[key] = value;
    return value;
}

// Root scores of the search at `depth`, memo shared by the root moves.
std::array<int, COLS> root_scores(Board board, int depth) {
    std::array<int, COLS> scores;
    // Full columns keep this marker, which lets the whole array be compared with the engine's.
    scores.fill(Decision::NOT_SEARCHED);
    std::map<Key, int> memo;
    for (const int col : {3, 2, 4, 1, 5, 0, 6}) {
        if (!board.is_valid_column(col))
            continue;
        const int row = board.get_next_open_row(col);
        board[row][col] = YELLOW;
        // Red moves next, hence false. The depth counts the moves after yellow's first disc, so
        // depth 4 looks at up to five discs in all. Each column starts with the full window, so
        // one column's score does not cut another's search.
        scores[static_cast<std::size_t>(col)] = search(board, depth, -INF, INF, false, memo);
        board[row][col] = EMPTY;
    }
    return scores;
}

} // namespace reference

// Runs the decision and checks that the grid is the same afterwards.
Decision decide(Board& board, Level level) {
    const Board before = board;
    const Decision decision = ai_minimax(board, level);
    // QVERIFY returns from its function without a value and so cannot be used here; qFatal ends
    // the whole run instead.
    if (!(board == before))
        qFatal("the decision changed the grid");
    return decision;
}

} // namespace

// The data tables hold these two enums as columns, which needs them known to Qt's metatype system.
Q_DECLARE_METATYPE(plopline::DecisionStep)
Q_DECLARE_METATYPE(plopline::Level)

class TestComputer : public QObject {
    Q_OBJECT
private slots:
    void rule_steps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<DecisionStep>("step");
        // Each fixture also offers the next rule down, so the order of the rules is what decides.
        QTest::newRow("win beats block")
            << "......./......./......./....Y../....Y../RRR.Y.R" << 4 << DecisionStep::Win;
        // Columns 1 and 3 both hold three yellow discs with room above. The rules take the lowest,
        // unlike the search, which would try 3 first.
        QTest::newRow("win: lowest column, not the centre")
            << "......./......./......./.Y.Y.../.Y.Y.../RYRYR.R" << 1 << DecisionStep::Win;
        QTest::newRow("block beats own double threat")
            << "......./......./......./R....../R....../R.YY..." << 0 << DecisionStep::Block;
        QTest::newRow("block: lowest column")
            << "......./......./......./......./.Y...Y./.RRR.YY" << 0 << DecisionStep::Block;
        // Yellow in column 1 lands in row 4. Column 0 then completes that row, and column 2
        // completes the diagonal from (5, 0) up to (2, 3), so red cannot stop both.
        QTest::newRow("own double threat beats the person's")
            << "......./......./...Y.../...RR../..YYRR./YYRRYR." << 1 << DecisionStep::OwnDoubleThreat;
        QTest::newRow("own double threat: lowest column")
            << "......./......./.....R./....YY./.RYYRR./.RYYRR." << 2 << DecisionStep::OwnDoubleThreat;
        QTest::newRow("person's double threat: lowest column")
            << "......./......./..R..../..Y..Y./..RR.Y./RYRRYRY" << 1 << DecisionStep::PersonDoubleThreat;
    }
    void rule_steps() {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(DecisionStep, step);
        // The rules come before the search, so both levels must give the same answer whatever
        // their depth.
        for (const Level level : {Level::Hard, Level::Master}) {
            Board board = grid(qPrintable(text));
            const Decision decision = decide(board, level);
            QCOMPARE(decision.step, step);
            QCOMPARE(decision.column, column);
        }
    }

    // Proves that the grids in rule_steps_data hold the lower rule or the higher column as well.
    // Without that, those rows would pass even if the rules were tried in another order.
    void rule_fixtures_offer_the_next_rule() {
        Board board = grid("......./......./......./R....../R....../R.YY...");
        QVERIFY(simulate_win_in_two(board, 4, YELLOW));
        board = grid("......./......./...Y.../...RR../..YYRR./YYRRYR.");
        // Red in column 2 lands in row 3. It can then win in column 5 along that row, or again in
        // column 2, where row 2 completes the diagonal down to (5, 5).
        QVERIFY(simulate_win_in_two(board, 2, RED));
        QVERIFY(simulate_win_in_two(board, 5, RED));
        board = grid("......./......./.....R./....YY./.RYYRR./.RYYRR.");
        // Column 2 is the expected answer; column 3 makes a double threat as well, so the row
        // really tests for the lowest column.
        QVERIFY(simulate_win_in_two(board, 3, YELLOW));
    }

    void double_threat_counts_columns() {
        // An open three in the bottom row: both ends win.
        Board board = grid("......./......./......./......./......./..YY...");
        const Board before = board;
        QVERIFY(simulate_win_in_two(board, 4, YELLOW));
        // Discs in columns 1 to 3 leave both 0 and 4 to win in.
        QVERIFY(simulate_win_in_two(board, 1, YELLOW));
        QVERIFY(!simulate_win_in_two(board, 0, YELLOW)); // one end only
        QCOMPARE(board, before);
        // The second disc may go on top of the first, and a threat that was there before counts.
        board = grid("......./......./......./Y....../Y..Y.../Y..Y..R");
        // Yellow could already win in column 0. The new disc is the third in column 3, so a fourth
        // on top of it is the second way to win.
        QVERIFY(simulate_win_in_two(board, 3, YELLOW));
        // This disc adds no threat, and the old one in column 0 alone is not enough.
        QVERIFY(!simulate_win_in_two(board, 6, YELLOW));
        board = grid(FULL_NO_LINE);
        QVERIFY(!simulate_win_in_two(board, 0, RED)); // a full column
    }

    void opening_answers_in_the_centre_data() {
        QTest::addColumn<int>("opening");
        for (int col = 0; col < COLS; ++col)
            QTest::newRow(qPrintable(QString::number(col))) << col;
    }
    // The answer is column 3 even when red opened there; yellow's disc then goes on top.
    void opening_answers_in_the_centre() {
        QFETCH(int, opening);
        for (const Level level : {Level::Hard, Level::Master}) {
            Board board;
            board[5][opening] = RED;
            const Decision decision = decide(board, level);
            QCOMPARE(decision.column, 3);
            QCOMPARE(decision.step, DecisionStep::Opening);
        }
    }

    // A forced move still goes through the search, so the step, depth and score are filled in.
    // Yellow's disc puts back the one removed, which gives the full grid without a line and the
    // score 0.
    void one_valid_column_is_searched_and_played() {
        Board board = grid(FULL_NO_LINE);
        board[0][6] = EMPTY;
        const Decision decision = decide(board, Level::Master);
        QCOMPARE(decision.step, DecisionStep::Search);
        QCOMPARE(decision.column, 6);
        QCOMPARE(decision.depth, 6);
        QCOMPARE(decision.root_scores[6], 0);
    }

    // -1 stands for no move. Easy and Medium choose at random, so this also checks that they cope
    // with no columns to choose from.
    void no_valid_column_no_move() {
        Board board = grid(FULL_NO_LINE);
        QCOMPARE(decide(board, Level::Hard).column, -1);
        common::Random random(1);
        for (const Level level : {Level::Easy, Level::Medium, Level::Hard, Level::Master})
            QCOMPARE(choose_column(board, level, random), -1);
    }

    // Master goes one deeper at 9 discs and again at 21, so the rows sit on both sides of each
    // step; Hard stays at 4.
    void depth_schedule_data() {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("depth");
        QTest::newRow("Hard early") << Level::Hard << 3 << 4;
        QTest::newRow("Hard middle") << Level::Hard << 15 << 4;
        QTest::newRow("Hard late") << Level::Hard << 33 << 4;
        QTest::newRow("Master 7") << Level::Master << 7 << 4;
        QTest::newRow("Master 8") << Level::Master << 8 << 4;
        QTest::newRow("Master 9") << Level::Master << 9 << 5;
        QTest::newRow("Master 19") << Level::Master << 19 << 5;
        QTest::newRow("Master 20") << Level::Master << 20 << 5;
        QTest::newRow("Master 21") << Level::Master << 21 << 6;
        QTest::newRow("Master 35") << Level::Master << 35 << 6;
    }
    void depth_schedule() {
        QFETCH(Level, level);
        QFETCH(int, discs);
        QFETCH(int, depth);
        QCOMPARE(search_depth(discs, level), depth);
    }

    // Against the plain reference: same column, same root scores, over positions from every
    // stage of the game. This pins the depth in use, the centre-out order, the memo table's
    // quirks and the tie rule together.
    void search_matches_reference() {
        common::Random random(2024);
        int searched = 0;
        int ties = 0;
        // Counts searches, not positions: one position can add two, one for each level, and
        // positions settled by a rule add none.
        while (searched < 40) {
            const int discs = 2 * random.uniform_int(1, 14) + 1; // 3 to 29, yellow to move
            auto position = random_position(random, discs);
            if (!position)
                continue;
            for (const Level level : {Level::Hard, Level::Master}) {
                Board board = *position;
                const Decision decision = decide(board, level);
                if (decision.step != DecisionStep::Search)
                    continue;
                ++searched;
                QCOMPARE(decision.depth, search_depth(discs, level));
                QCOMPARE(decision.root_scores, reference::root_scores(board, decision.depth));

                // The first column of the centre-out order with the best score is played.
                const int best = *std::max_element(decision.root_scores.begin(), decision.root_scores.end());
                // Full columns hold NOT_SEARCHED, which must lie below real scores for the maximum
                // to be that of a playable column.
                const auto first_best = std::find_if(CENTRE_OUT.begin(), CENTRE_OUT.end(), [&](int col) {
                    return decision.root_scores[static_cast<std::size_t>(col)] == best;
                });
                QCOMPARE(decision.column, *first_best);
                // More than one column with the best score means that the order had to decide.
                ties += std::count(decision.root_scores.begin(), decision.root_scores.end(), best) > 1;
            }
        }
        QVERIFY(ties > 0); // the tie rule was put to the test
    }

    void all_equal_scores_play_the_centre_first() {
        // Nothing can happen within reach any more: every root move scores alike.
        Board board = grid(FULL_NO_LINE);
        // Three cells stay open, fewer than the search depth, so each line of play is followed to
        // the full grid.
        for (const int col : {1, 3, 5})
            board[0][col] = EMPTY;
        const Decision decision = decide(board, Level::Master);
        QCOMPARE(decision.step, DecisionStep::Search);
        QCOMPARE(decision.column, 3);
        // With the centre filled, 1 and 5 remain, and the centre-out order 3, 2, 4, 1, 5, 0, 6
        // reaches 1 first.
        board[0][3] = YELLOW;
        QCOMPARE(decide(board, Level::Master).column, 1);
    }

    // Pins exact values because the hash is part of the memo key: another hash would make other
    // positions share entries and could change the scores and the moves.
    void position_hash_values() {
        Board board;
        QCOMPARE(position_hash(board), 0);
        board[5][3] = RED;
        QCOMPARE(position_hash(board), 8395);
        board[4][3] = YELLOW;
        QCOMPARE(position_hash(board), 15324);
        QVERIFY(position_hash(grid(FULL_NO_LINE)) < (1 << 14));
    }

    void full_board_scores_zero() {
        Board board = grid(FULL_NO_LINE);
        for (int depth = 0; depth <= 3; ++depth)
            for (const bool maximizing : {false, true}) {
                // A new memo for each call, so that a value stored by one cannot answer the next.
                Memo memo;
                QCOMPARE(minimax_with_memo(board, depth, -WIN_SCORE - 1, WIN_SCORE + 1, maximizing, memo), 0);
            }
        QCOMPARE(board, grid(FULL_NO_LINE));
    }

    // The sign tells whose line it is, whichever side is to move. With depth 3 left and yellow to
    // move, red's line still ends the game at once.
    void lines_score_at_any_depth() {
        Board board = grid("......./......./......./......./......./YYYY.RR");
        Memo memo;
        QCOMPARE(minimax_with_memo(board, 0, -1000000, 1000000, false, memo), WIN_SCORE);
        board = grid("......./......./......./......./......./RRRR.YY");
        QCOMPARE(minimax_with_memo(board, 3, -1000000, 1000000, true, memo), -WIN_SCORE);
    }

    // Cells are 0 for empty, 1 for red and 2 for yellow. Only the counts matter, not the places:
    // 2, 2, 0, 2 is three yellow and one empty, so 100.
    void score_window_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("score");
        QTest::newRow("three yellow, one empty") << 2 << 2 << 0 << 2 << 100;
        QTest::newRow("two yellow, two empty") << 0 << 2 << 0 << 2 << 10;
        QTest::newRow("three red, one empty") << 1 << 1 << 1 << 0 << -100;
        QTest::newRow("two red, two empty") << 1 << 0 << 0 << 1 << -10;
        QTest::newRow("both colours") << 2 << 2 << 1 << 0 << 0;
        QTest::newRow("three yellow, one red") << 2 << 2 << 2 << 1 << 0;
        QTest::newRow("one disc") << 0 << 0 << 2 << 0 << 0;
        QTest::newRow("empty") << 0 << 0 << 0 << 0 << 0;
    }
    void score_window() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, d);
        QFETCH(int, score);
        QCOMPARE(plopline::score_window({a, b, c, d}), score);
    }

    void evaluation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("score");
        QTest::newRow("empty") << "......./......./......./......./......./......." << 0;
        QTest::newRow("yellow centre disc") << "......./......./......./......./......./...Y..." << 6 + 2;
        // Three windows of the bottom row hold both discs, 10 each; the centre adds 6 and two
        // discs in the bottom rows add 4.
        QTest::newRow("yellow pair") << "......./......./......./......./......./..YY..." << 30 + 6 + 4;
        // The bottom row's windows give 10, 100, 100 and 10, which is 220. The centre disc adds 6,
        // and three discs in the bottom rows add 2 each.
        QTest::newRow("yellow three") << "......./......./......./......./......./..YYY.." << 220 + 6 + 6;
        // Red discs in the centre or the bottom rows count nothing.
        QTest::newRow("red pair") << "......./......./......./......./......./..RR..." << -30;
        QTest::newRow("yellow high in the centre") << "...Y.../...R.../......./......./......./......." << 6;
    }
    void evaluation() {
        QFETCH(QString, text);
        QFETCH(int, score);
        QCOMPARE(evaluate_board(grid(qPrintable(text))), score);
    }

    void medium_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        // Yellow completes column 4, although the block in column 1 is the lower column.
        QTest::newRow("win before block") << "......./......./......./.R..Y../.R..Y../.R..Y.." << 4;
        QTest::newRow("lowest winning column") << "......./......./......./..Y..Y./..Y..Y./R.Y.RYR" << 2;
        QTest::newRow("lowest blocking column") << "......./......./......./......./.Y...Y./.RRR.YY" << 0;
    }
    void medium() {
        QFETCH(QString, text);
        QFETCH(int, column);
        Board board = grid(qPrintable(text));
        const Board before = board;
        common::Random random(3);
        QCOMPARE(ai_medium(board, YELLOW, random), column);
        QCOMPARE(board, before);
        // The general entry must give what ai_medium gives for yellow, the side the computer
        // plays.
        QCOMPARE(choose_column(board, Level::Medium, random), column);
    }

    // Without a win or a block the choice is random among the open columns, never a full one.
    void random_choices_cover_the_open_columns_only_data() {
        QTest::addColumn<Level>("level");
        QTest::newRow("Easy") << Level::Easy;
        QTest::newRow("Medium") << Level::Medium;
    }
    void random_choices_cover_the_open_columns_only() {
        QFETCH(Level, level);
        // Columns 1, 3 and 5 are empty and the others full, and no single drop makes a line for
        // either side.
        const Board board = grid("R.Y.Y.R/Y.R.R.Y/R.Y.Y.R/Y.R.R.Y/R.Y.Y.R/Y.R.R.Y");
        common::Random random(11);
        std::set<int> seen;
        for (int n = 0; n < 300; ++n)
            seen.insert(choose_column(board, level, random));
        // Equality checks both ways: no full column was chosen, and each open one came up in the
        // 300 draws.
        QCOMPARE(seen, (std::set<int>{1, 3, 5}));
    }

    void easy_ignores_wins_and_blocks() {
        // Column 4 wins for yellow and column 3 blocks red, yet Easy must still spread its choices
        // over all seven columns.
        const Board board = grid("......./......./......./....Y../....Y../RRR.Y.R");
        common::Random random(5);
        std::set<int> seen;
        for (int n = 0; n < 300; ++n)
            seen.insert(choose_column(board, Level::Easy, random));
        QCOMPARE(static_cast<int>(seen.size()), COLS);
    }

    // The hint is the Master decision for the side to move; red's is taken on the swapped grid.
    void hint_is_the_master_choice_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("column"); // -2: whatever the search gives
        QTest::newRow("red wins at once") << "......./......./......./......./YYY..../RRR...." << 1 << 3;
        QTest::newRow("yellow blocks it") << "......./......./......./......./YYY..../RRR...." << 2 << 3;
        QTest::newRow("red blocks a column") << "......./......./......./.....Y./.....Y./R.R..Y." << 1 << 5;
        // Red completes the bottom row in column 4 and need not block yellow's three in column 0.
        QTest::newRow("red's win beats its block")
            << "......./......./......./Y....../Y....../YRRR..." << 1 << 4;
        QTest::newRow("yellow's opening reply")
            << "......./......./......./......./......./R......" << 2 << 3;
        QTest::newRow("red, searched") << "......./......./......./......./...Y.../..RR..." << 1 << -2;
        QTest::newRow("full grid") << FULL_NO_LINE << 1 << -1;
    }
    void hint_is_the_master_choice() {
        QFETCH(QString, text);
        QFETCH(int, player);
        QFETCH(int, column);
        const Board board = grid(qPrintable(text));
        const int hint = hint_column(board, player);
        // The mark -2 skips only this fixed answer; the comparison with the Master decision below
        // runs for each row.
        if (column != -2)
            QCOMPARE(hint, column);
        // The engine plays yellow, so a hint for red needs the colours exchanged. Colours are read
        // from the original and written to the copy, so no disc is swapped twice, and empty cells
        // stay as copied.
        Board seen_by_the_search = board;
        if (player == RED)
            for (int r = 0; r < ROWS; ++r)
                for (int c = 0; c < COLS; ++c)
                    if (board[r][c] != EMPTY)
                        seen_by_the_search[r][c] = other_player(board[r][c]);
        QCOMPARE(hint, ai_minimax(seen_by_the_search, Level::Master).column);
    }

    void levels_by_name() {
        for (const Level level : {Level::Local, Level::Easy, Level::Medium, Level::Hard, Level::Master})
            QCOMPARE(level_from_name(level_name(level)), std::optional<Level>(level));
        QCOMPARE(level_from_name("Local"), std::optional<Level>(Level::Local));
        // Names must match exactly, capital letter included.
        QCOMPARE(level_from_name("hard"), std::nullopt);
        QCOMPARE(level_from_name("Expert"), std::nullopt);
        QCOMPARE(level_from_name(""), std::nullopt);
    }

    // Two people play: the computer never picks a column, whatever the grid.
    void nobody_chooses_in_local_play() {
        common::Random random(5);
        QCOMPARE(choose_column(Board(), Level::Local, random), -1);
        // Here red has a winning move and yellow a block, and still no column is chosen.
        QCOMPARE(choose_column(grid("......./......./......./......./YYY..../RRR...."), Level::Local, random),
                 -1);
    }
};

QTEST_APPLESS_MAIN(TestComputer)
#include "test_plopline_computer.moc"
