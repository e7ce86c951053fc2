#include "doublix_fixtures.h"

#include "doublix/expectimax.h"
#include "doublix/solver.h"

#include "common/random.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using doublix::Board;
using doublix::Direction;

namespace {

// A board of random tiles from 2 up to 2^max_exponent, each cell empty with the given chance in
// percent.
Board random_board(common::Random& random, int empty_percent, int max_exponent) {
    Board board{};
    for (auto& row : board)
        for (int& value : row)
            value = random.uniform_int(0, 99) < empty_percent ? 0 : 1 << random.uniform_int(1, max_exponent);
    return board;
}

QString answer_text(std::optional<Direction> direction) {
    return direction ? QString::fromLatin1(doublix::direction_name(*direction).data()) : QString("none");
}

bool changes(const Board& board, Direction direction) {
    return doublix::simulate_move(board, direction) != board;
}

// The search written plainly, to hold the library's against: after each move every empty cell takes
// a 2 nine times in ten and a 4 once in ten, all cells alike, and the best move follows; boards move
// by the rules themselves and score by the search's own evaluation, and a branch less likely than
// the cut-off scores as it stands. No tables of rows, no memo.
class PlainExpectimax {
public:
    // The value of each direction that changes the board, none for the others.
    std::array<std::optional<double>, 4> directions(const Board& board, int depth) {
        std::array<std::optional<double>, 4> values;
        for (std::size_t i = 0; i < doublix::ALL_DIRECTIONS.size(); ++i) {
            const Board after = doublix::simulate_move(board, doublix::ALL_DIRECTIONS[i]);
            if (after != board)
                values[i] = chance(after, depth - 1, 1.0);
        }
        return values;
    }

private:
    static constexpr double TWO_ODDS = 0.9;
    static constexpr double FOUR_ODDS = 0.1;

    double chance(const Board& board, int moves_left, double likelihood) {
        if (moves_left == 0 || likelihood < doublix::CUTOFF_CHANCE)
            return doublix::expectimax_evaluation(board);
        int empty = 0;
        for (const auto& row : board)
            for (const int value : row)
                empty += value == 0;
        double total = 0;
        for (int r = 0; r < doublix::CELL_COUNT; ++r) {
            for (int c = 0; c < doublix::CELL_COUNT; ++c) {
                if (board[r][c] != 0)
                    continue;
                for (const auto& [tile, odds] : {std::pair{2, TWO_ODDS}, std::pair{4, FOUR_ODDS}}) {
                    Board placed = board;
                    placed[r][c] = tile;
                    total += odds * best(placed, moves_left, likelihood * odds / empty);
                }
            }
        }
        return total / empty;
    }

    double best(const Board& board, int moves_left, double likelihood) {
        std::optional<double> value;
        for (const Direction direction : doublix::ALL_DIRECTIONS) {
            const Board after = doublix::simulate_move(board, direction);
            if (after != board)
                value = std::max(value.value_or(-std::numeric_limits<double>::infinity()),
                                 chance(after, moves_left - 1, likelihood));
        }
        return value.value_or(doublix::expectimax_dead_end());
    }
};

// The first direction of highest value, as the library breaks ties; none when no value is given.
std::optional<Direction> first_best(const std::array<std::optional<double>, 4>& values) {
    std::optional<Direction> direction;
    double best = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] && (!direction || *values[i] > best)) {
            best = *values[i];
            direction = doublix::ALL_DIRECTIONS[i];
        }
    }
    return direction;
}

// Boards from games played with random moves from a seed, one every few moves, up to the game's end,
// kept where they have at most `most_empty` empty cells: as full and as varied as play makes them.
std::vector<Board> played_boards(std::uint64_t seed, int count, int most_empty) {
    common::Random random(seed);
    std::vector<Board> boards;
    while (static_cast<int>(boards.size()) < count) {
        doublix::GameState game;
        game.new_game(random);
        for (int move = 0; !doublix::is_game_over(game.board()); ++move) {
            if (move % 3 == 0 && 16 - tile_count(game.board()) <= most_empty)
                boards.push_back(game.board());
            if (static_cast<int>(boards.size()) == count)
                break;
            game.move_tiles(doublix::ALL_DIRECTIONS[static_cast<std::size_t>(random.uniform_int(0, 3))],
                            random);
        }
    }
    return boards;
}

} // namespace

class TestDoublixExpectimax : public QObject {
    Q_OBJECT
private slots:
    // The search moves packed boards with its own tables; they must agree with the rules everywhere.
    void packed_moves_follow_the_rules() {
        common::Random random(26);
        for (int i = 0; i < 2000; ++i) {
            const Board board = random_board(random, 40, 14);
            const doublix::PackedBoard packed = doublix::pack(board);
            QCOMPARE(board_text(doublix::unpack(packed)), board_text(board));
            for (const Direction direction : doublix::ALL_DIRECTIONS)
                QVERIFY2(doublix::unpack(doublix::packed_move(packed, direction)) ==
                             doublix::simulate_move(board, direction),
                         qPrintable(board_text(board) + " moved " +
                                    QString::fromLatin1(doublix::direction_name(direction).data())));
        }
    }

    void largest_packed_tiles() {
        const Board board = board_from("32768 32768 0 0 / 16384 0 0 0 / 0 0 0 0 / 0 0 0 0");
        QVERIFY(doublix::fits_packed(board));
        QCOMPARE(board_text(doublix::unpack(doublix::pack(board))), board_text(board));
        // No exponent above 15 fits, so the merge stays at 2^15 but still frees the cell.
        QCOMPARE(board_text(doublix::unpack(doublix::packed_move(doublix::pack(board), Direction::Left))),
                 board_text(board_from("32768 0 0 0 / 16384 0 0 0 / 0 0 0 0 / 0 0 0 0")));
    }

    void plainly_best_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<std::optional<Direction>>("expected");
        // Left builds 2048 in the corner beside its 8 and 4; Right leaves it one cell in, Down merges
        // nothing, Up moves nothing.
        QTest::newRow("merge the big pair into the corner")
            << "1024 1024 8 4 / 2 4 0 0 / 0 0 0 0 / 0 0 0 0" << std::optional(Direction::Left);
        // Full board, one pair: either merge frees a cell, but the new tile left of 4 8 16 can be a 4
        // that merges on, while right of it the board is stuck whatever comes.
        QTest::newRow("the move that can survive")
            << "2 2 8 16 / 32 64 128 256 / 512 1024 2048 4096 / 8 16 32 64"
            << std::optional(Direction::Right);
        // The same turned on its side: only Down leaves the new tile above the 4.
        QTest::newRow("the move that can survive, by columns")
            << "2 32 512 8 / 2 64 1024 16 / 8 128 2048 32 / 16 256 4096 64" << std::optional(Direction::Down);
        // Only Right and Up move anything, and Up would drag 2048, 1024 and 512 off the bottom row.
        QTest::newRow("small tiles away from the big row")
            << "2 0 0 0 / 4 0 0 0 / 8 0 0 0 / 4096 2048 1024 512" << std::optional(Direction::Right);
        QTest::newRow("stuck board") << "2 4 2 4 / 4 2 4 2 / 2 4 2 4 / 4 2 4 2" << std::optional<Direction>();
    }
    void plainly_best() {
        QFETCH(QString, board);
        QFETCH(std::optional<Direction>, expected);
        QCOMPARE(answer_text(doublix::best_direction(board_from(board))), answer_text(expected));
    }

    // The search finds what the plain search finds, direction and value, on boards from seeded games.
    // At four moves the same board turns up at two depths (a 4 where two 2s merged), and only the
    // deeper search may answer for it; the full boards keep the plain search quick there.
    void same_as_the_plain_search_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("boards");
        QTest::addColumn<int>("most_empty");
        QTest::newRow("two moves") << 2 << 300 << 16;
        QTest::newRow("three moves") << 3 << 200 << 16;
        QTest::newRow("four moves") << 4 << 24 << 5;
    }
    void same_as_the_plain_search() {
        QFETCH(int, depth);
        QFETCH(int, boards);
        QFETCH(int, most_empty);
        PlainExpectimax plain;
        for (const Board& board : played_boards(static_cast<std::uint64_t>(depth) + 40, boards, most_empty)) {
            const auto values = plain.directions(board, depth);
            const auto expected = first_best(values);
            const doublix::ExpectimaxResult found = doublix::expectimax_search(board, depth);
            const QString where = board_text(board);
            QVERIFY2(answer_text(found.direction) == answer_text(expected),
                     qPrintable(where + ": " + answer_text(found.direction) + ", plainly " +
                                answer_text(expected)));
            if (!expected)
                continue;
            const double value = *values[static_cast<std::size_t>(*expected)];
            QVERIFY2(
                std::abs(found.value - value) <= 1e-9 * std::abs(value),
                qPrintable(
                    where +
                    QStringLiteral(": %1, plainly %2").arg(found.value, 0, 'g', 17).arg(value, 0, 'g', 17)));
        }
    }

    // The answer follows the odds of the new tile: one move survives if a 2 comes, the other if a 4
    // does, and a 2 comes nine times in ten. Each board is full but for one pair; whatever comes
    // lands in the cell the merge frees. Two and three moves ahead; further, every line of these
    // boards ends in a dead end, and the two moves tie.
    void a_two_is_likelier_than_a_four_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<Direction>("expected");
        // Left frees the cell beside the 2, Right the one beside the 4.
        QTest::newRow("left") << "4 8 8 2 / 32 64 128 256 / 512 1024 2048 4096 / 8 16 32 64"
                              << Direction::Left;
        QTest::newRow("right") << "2 8 8 4 / 256 128 64 32 / 4096 2048 1024 512 / 64 32 16 8"
                               << Direction::Right;
        QTest::newRow("up") << "4 32 512 8 / 8 64 1024 16 / 8 128 2048 32 / 2 256 4096 64" << Direction::Up;
        QTest::newRow("down") << "2 256 4096 64 / 8 128 2048 32 / 8 64 1024 16 / 4 32 512 8"
                              << Direction::Down;
    }
    void a_two_is_likelier_than_a_four() {
        QFETCH(QString, board);
        QFETCH(Direction, expected);
        const Board start = board_from(board);
        // Only the two moves of the pair change the board.
        int moving = 0;
        for (const Direction direction : doublix::ALL_DIRECTIONS)
            moving += changes(start, direction);
        QCOMPARE(moving, 2);
        for (const int depth : {2, 3}) {
            QCOMPARE(answer_text(doublix::expectimax_search(start, depth).direction), answer_text(expected));
            QCOMPARE(answer_text(first_best(PlainExpectimax().directions(start, depth))),
                     answer_text(expected));
        }
    }

    // A dead end is worth less than any board that can still move, however poor its shape.
    void a_dead_end_is_worst() {
        for (const Board& board : played_boards(3, 400, 16))
            QVERIFY2(doublix::expectimax_dead_end() < doublix::expectimax_evaluation(board),
                     qPrintable(board_text(board)));
        // The poorest shapes: every line zigzags between the smallest and the largest tile.
        for (const char* text :
             {"2 32768 2 32768 / 32768 2 32768 2 / 2 32768 2 32768 / 32768 2 32768 2",
              "32768 32768 32768 32768 / 32768 32768 32768 32768 / 32768 32768 32768 32768 / "
              "32768 32768 32768 32768"})
            QVERIFY2(doublix::expectimax_dead_end() < doublix::expectimax_evaluation(board_from(text)), text);
    }

    // Whatever the board and depth, the answer is a direction that changes the board, and none exactly
    // when no direction does. The boards come from games played at random to their end, so crowded
    // ones and the final stuck one are among them.
    void answer_always_moves_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("games");
        QTest::newRow("one move") << 1 << 8;
        QTest::newRow("two moves") << 2 << 4;
        QTest::newRow("three moves") << 3 << 2;
        QTest::newRow("its own depth") << 0 << 1;
    }
    void answer_always_moves() {
        QFETCH(int, depth);
        QFETCH(int, games);
        common::Random random(static_cast<std::uint64_t>(depth) + 11);
        for (int game_number = 0; game_number < games; ++game_number) {
            doublix::GameState game;
            game.new_game(random);
            int boards = 0;
            for (;;) {
                const Board& board = game.board();
                const auto result =
                    depth > 0 ? doublix::expectimax_search(board, depth) : doublix::expectimax_search(board);
                ++boards;
                if (doublix::is_game_over(board)) {
                    QVERIFY2(!result.direction, qPrintable(board_text(board)));
                    break;
                }
                QVERIFY2(result.direction && changes(board, *result.direction),
                         qPrintable(board_text(board)));
                const auto direction =
                    doublix::ALL_DIRECTIONS[static_cast<std::size_t>(random.uniform_int(0, 3))];
                game.move_tiles(direction, random);
            }
            QVERIFY(boards > 20);
        }
    }

    // No state is carried from one request to the next, so a board always gets the same answer.
    void same_board_same_answer() {
        common::Random random(7);
        for (int i = 0; i < 10; ++i) {
            const Board board = random_board(random, 30, 5);
            const auto first = doublix::expectimax_search(board);
            doublix::expectimax_search(random_board(random, 30, 5));
            const auto again = doublix::expectimax_search(board);
            QCOMPARE(again.direction, first.direction);
            QCOMPARE(again.evaluations, first.evaluations);
        }
    }

    // A tile beyond the packed cells gets the greedy solver's move.
    void beyond_the_packed_tiles() {
        const Board board = board_from("65536 32768 0 0 / 2 0 0 0 / 0 0 0 0 / 0 0 0 4");
        QVERIFY(doublix::is_valid_board(board));
        QVERIFY(!doublix::fits_packed(board));
        QCOMPARE(doublix::best_direction(board), doublix::find_best_move(board));
    }

    // The search goes deeper as the board fills with different tiles, and not deeper on an easy one.
    void depth_follows_the_board_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("depth");
        QTest::newRow("new game") << "2 0 0 0 / 0 0 0 0 / 0 0 0 2 / 0 0 0 0" << 3;
        QTest::newRow("many different tiles") << "2048 1024 512 256 / 4 8 16 32 / 0 0 2 0 / 0 0 0 2" << 6;
    }
    void depth_follows_the_board() {
        QFETCH(QString, board);
        QFETCH(int, depth);
        QCOMPARE(doublix::expectimax_search(board_from(board)).depth, depth);
    }
};

QTEST_GUILESS_MAIN(TestDoublixExpectimax)
#include "test_doublix_expectimax.moc"
