#include "doublix_fixtures.h"

#include "doublix/expectimax.h"
#include "doublix/solver.h"

#include "common/random.h"

#include <QtTest>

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
