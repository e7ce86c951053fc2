/*
 * Checks the Doublix rules without a window: sliding and merging, the outcome of a move, counters
 * and history, where new tiles land, when a game is over, and the text form of a board.
 * slide_board does the bare slide and merge, and the tests run it on a copy to predict what
 * GameState::move_tiles does before it adds a tile. Random draws come from a seeded source that is
 * passed in, so a run repeats.
 */
#include "doublix_fixtures.h"

#include "common/random.h"
#include "doublix/board.h"

#include <QtTest>

using doublix::Board;
using doublix::Direction;
using doublix::GameState;
using doublix::MoveOutcome;

namespace {

const QString EMPTY_ROWS = "0 0 0 0 / 0 0 0 0 / 0 0 0 0";

// The cells that are empty in `before` and hold a tile in `after`.
int new_tiles(const Board& before, const Board& after) {
    // `before` has to be the board after the slide; measured from the board before it, tiles that
    // merely moved would count as new.
    int count = 0;
    for (int r = 0; r < doublix::CELL_COUNT; ++r)
        for (int c = 0; c < doublix::CELL_COUNT; ++c)
            count += before[r][c] == 0 && after[r][c] != 0;
    return count;
}

} // namespace

class TestDoublixBoard : public QObject {
    Q_OBJECT

    common::Random random;

private slots:
    // Runs ahead of each slot and each data row, so a result does not depend on which tests ran
    // earlier.
    void init() { random.seed(7); }

    void slide_examples_data() {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("points");
        const auto row0 = [](const char* row) { return QString(row) + " / " + EMPTY_ROWS; };
        // A tile made by a merge does not merge again in the same slide: 2 2 2 2 gives two 4s and
        // 8 points, not one 8.
        QTest::newRow("left 2 2 2 2") << Direction::Left << row0("2 2 2 2") << row0("4 4 0 0") << 8;
        QTest::newRow("left 4 4 8 0") << Direction::Left << row0("4 4 8 0") << row0("8 8 0 0") << 8;
        QTest::newRow("left 2 2 4 0") << Direction::Left << row0("2 2 4 0") << row0("4 4 0 0") << 4;
        QTest::newRow("left 2 2 4 4") << Direction::Left << row0("2 2 4 4") << row0("4 8 0 0") << 12;
        QTest::newRow("left 8 4 4 8") << Direction::Left << row0("8 4 4 8") << row0("8 8 8 0") << 8;
        // Of three equal tiles, the two nearest the wall they slide to merge: 4 4 4 0 to the left
        // gives 8 4, and 2 2 2 0 to the right gives 2 4.
        QTest::newRow("left 4 4 4 0") << Direction::Left << row0("4 4 4 0") << row0("8 4 0 0") << 8;
        QTest::newRow("left 2 0 2 2") << Direction::Left << row0("2 0 2 2") << row0("4 2 0 0") << 4;
        QTest::newRow("left 2 4 8 16") << Direction::Left << row0("2 4 8 16") << row0("2 4 8 16") << 0;
        QTest::newRow("right 2 2 2 0") << Direction::Right << row0("2 2 2 0") << row0("0 0 2 4") << 4;
        QTest::newRow("down column 2 2 2 0") << Direction::Down << "0 0 2 0 / 0 0 2 0 / 0 0 2 0 / 0 0 0 0"
                                             << "0 0 0 0 / 0 0 0 0 / 0 0 2 0 / 0 0 4 0" << 4;
        // Points add up over the lines: the columns give 4, 16, 0 and 16, which makes 36.
        QTest::newRow("up merges from the top") << Direction::Up << "2 0 0 4 / 2 8 0 4 / 2 8 0 4 / 0 0 16 4"
                                                << "4 16 16 8 / 2 0 0 8 / 0 0 0 0 / 0 0 0 0" << 36;
        QTest::newRow("every row at once") << Direction::Right << "2 2 0 0 / 4 0 4 4 / 8 8 8 8 / 0 0 0 2"
                                           << "0 0 0 4 / 0 0 4 8 / 0 0 16 16 / 0 0 0 2" << 44;
    }
    void slide_examples() {
        QFETCH(Direction, direction);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, points);
        Board board = board_from(before);
        // The board is slid in place and the return value is the points gained. No new tile is
        // added at this level, which is why the result can be compared exactly.
        QCOMPARE(doublix::slide_board(board, direction), points);
        QCOMPARE(board_text(board), board_text(board_from(after)));
    }

    // A move that changes nothing leaves everything alone and tells a stuck board from a live one.
    void moves_that_change_nothing_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<MoveOutcome>("outcome");
        // The only gap is the top right corner, so tiles can enter it from the left or from below,
        // while a slide left or down finds its lines already packed.
        const QString one_gap = "2 4 8 0 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128";
        // No gap and no equal neighbours, so each direction reports the end. The next two boards
        // are just as full, but one pair is left to merge.
        const QString stuck = "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128";
        const QString row_pair = "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 128 128";
        const QString column_pair = "2 4 8 16 / 2 8 16 32 / 8 16 32 64 / 16 32 64 128";
        QTest::newRow("one gap, left") << one_gap << Direction::Left << MoveOutcome::Unchanged;
        QTest::newRow("one gap, down") << one_gap << Direction::Down << MoveOutcome::Unchanged;
        QTest::newRow("one gap, right") << one_gap << Direction::Right << MoveOutcome::Moved;
        QTest::newRow("one gap, up") << one_gap << Direction::Up << MoveOutcome::Moved;
        for (const Direction d : doublix::ALL_DIRECTIONS)
            QTest::newRow(qPrintable("stuck, " + QString::fromUtf8(doublix::direction_name(d))))
                << stuck << d << MoveOutcome::GameOver;
        // Up finds nothing to merge in the columns, yet the 128 128 in the bottom row can still
        // merge sideways, so the answer is Unchanged and not GameOver.
        QTest::newRow("horizontal pair only, up") << row_pair << Direction::Up << MoveOutcome::Unchanged;
        QTest::newRow("horizontal pair only, left") << row_pair << Direction::Left << MoveOutcome::Moved;
        QTest::newRow("vertical pair only, left") << column_pair << Direction::Left << MoveOutcome::Unchanged;
        QTest::newRow("vertical pair only, right")
            << column_pair << Direction::Right << MoveOutcome::Unchanged;
        QTest::newRow("vertical pair only, up") << column_pair << Direction::Up << MoveOutcome::Moved;
        QTest::newRow("vertical pair only, down") << column_pair << Direction::Down << MoveOutcome::Moved;
    }
    void moves_that_change_nothing() {
        QFETCH(QString, board);
        QFETCH(Direction, direction);
        QFETCH(MoveOutcome, outcome);
        GameState game;
        game.set_board(board_from(board));
        // Counters start away from zero so that a reset or a stray count would show. The history
        // is taken as given, one entry here for five moves.
        game.set_counters(5, 60, {{5, 60}});
        const Board before = game.board();

        QCOMPARE(game.move_tiles(direction, random), outcome);
        // A move that took place is only checked for its count, 5 to 6, and one more history
        // entry; its board depends on the random tile.
        if (outcome == MoveOutcome::Moved) {
            QCOMPARE(game.moves(), 6);
            QCOMPARE(game.move_history().size(), std::size_t(2));
            return;
        }
        QCOMPARE(board_text(game.board()), board_text(before));
        QCOMPARE(game.moves(), 5);
        QCOMPARE(game.points(), 60);
        QCOMPARE(game.move_history().size(), std::size_t(1));
    }

    void new_game_has_two_tiles() {
        GameState game;
        game.set_board(board_from("2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128"));
        // Leftovers of a finished game are put in first, so the checks show that new_game clears
        // the board, both counters and the history.
        game.set_counters(9, 99, {{9, 99}});
        game.new_game(random);
        QCOMPARE(tile_count(game.board()), 2);
        QCOMPARE(game.moves(), 0);
        QCOMPARE(game.points(), 0);
        QVERIFY(game.move_history().empty());
        for (const auto& row : game.board())
            for (const int value : row)
                QVERIFY(value == 0 || value == 2 || value == 4);
    }

    // Every effective move counts once, records (move, points) and adds exactly one tile; points grow
    // by merges only.
    void counters_and_history_follow_the_moves() {
        GameState game;
        game.set_board(board_from("2 0 0 2 / 0 0 0 0 / 0 4 0 0 / 0 0 0 0"));

        QCOMPARE(game.move_tiles(Direction::Left, random), MoveOutcome::Moved); // 2 2 merge: 4 points
        QCOMPARE(game.moves(), 1);
        QCOMPARE(game.points(), 4);
        QCOMPARE(game.move_history(), (std::vector<std::pair<int, int>>{{1, 4}}));
        // Three tiles become two by the merge, and the new one makes three.
        QCOMPARE(tile_count(game.board()), 2 + 1);

        // Setting a board leaves counters and history alone, so points stay at 4 and the move
        // count goes on from 1.
        game.set_board(board_from("0 0 0 2 / 0 0 0 0 / 0 0 0 0 / 0 0 4 0"));
        const Board before = game.board();
        QCOMPARE(game.move_tiles(Direction::Left, random), MoveOutcome::Moved); // slides only: no points
        QCOMPARE(game.points(), 4);
        QCOMPARE(game.moves(), 2);
        Board slid = before;
        doublix::slide_board(slid, Direction::Left);
        QCOMPARE(new_tiles(slid, game.board()), 1);

        int played = 2;
        // The four directions take turns whether or not they move anything; idle ones are skipped
        // below and must not reach the counters. The loop stops after 200 tries or when no move is
        // left.
        for (int i = 0; i < 200 && !doublix::is_game_over(game.board()); ++i) {
            const Direction d = doublix::ALL_DIRECTIONS[i % 4];
            const int points_before = game.points();
            const int tiles_before = tile_count(game.board());
            Board expected = game.board();
            const int gained = doublix::slide_board(expected, d);
            const MoveOutcome outcome = game.move_tiles(d, random);
            if (outcome != MoveOutcome::Moved)
                continue;
            ++played;
            QCOMPARE(game.points(), points_before + gained);
            // The slid copy gives the exact count, as merges remove tiles: a slide with two merges
            // and one new tile ends one tile lower than it began.
            QCOMPARE(tile_count(game.board()), tile_count(expected) + 1);
            QVERIFY(tile_count(game.board()) <= tiles_before + 1);
            QCOMPARE(game.move_history().back(), std::make_pair(played, game.points()));
        }
        QCOMPARE(game.moves(), played);
        QCOMPARE(static_cast<int>(game.move_history().size()), played);
        for (int i = 0; i < played; ++i)
            QCOMPARE(game.move_history()[i].first, i + 1);
    }

    void random_tile_goes_to_an_empty_cell() {
        GameState game;
        // One cell is empty, row 1, column 2 counting from 0, so the place is certain and only the
        // value is open.
        game.set_board(board_from("2 4 8 16 / 4 8 0 32 / 8 16 32 64 / 16 32 64 128"));
        game.add_random_tile(random);
        QVERIFY(game.board()[1][2] == 2 || game.board()[1][2] == 4);

        const Board full = game.board();
        game.add_random_tile(random);
        QCOMPARE(board_text(game.board()), board_text(full));
    }

    // Over many draws from a fixed seed: every empty cell is used, and about nine tiles in ten are 2s.
    void random_tile_values_and_cells() {
        int twos = 0, fours = 0;
        std::array<int, 16> hits{};
        for (int i = 0; i < 10000; ++i) {
            // A fresh game has an empty board, so each round sees just the one tile it added.
            GameState game;
            game.add_random_tile(random);
            for (int cell = 0; cell < 16; ++cell) {
                const int value = game.board()[cell / 4][cell % 4];
                twos += value == 2;
                fours += value == 4;
                hits[cell] += value != 0;
            }
        }
        QCOMPARE(twos + fours, 10000);
        QVERIFY2(twos > 8800 && twos < 9200, qPrintable(QString::number(twos)));
        // An even spread gives 10000 / 16 = 625 per cell, so 500 leaves room for chance but not
        // for a neglected cell.
        for (const int h : hits)
            QVERIFY(h > 500);
    }

    void game_over_and_valid_boards_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("valid");
        QTest::newRow("stuck") << "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128" << true << true;
        QTest::newRow("one empty cell") << "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 0" << false << true;
        QTest::newRow("last pair horizontal")
            << "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 128 128" << false << true;
        // 131072 is 2 to the 17th and the largest tile accepted; 262144, the next power, is not.
        QTest::newRow("largest tile") << "131072 0 0 0 / " + EMPTY_ROWS << false << true;
        QTest::newRow("beyond the largest") << "262144 0 0 0 / " + EMPTY_ROWS << false << false;
        QTest::newRow("not a power of two") << "6 0 0 0 / " + EMPTY_ROWS << false << false;
        // 1 is a power of two as well, but tiles start at 2.
        QTest::newRow("a one") << "1 0 0 0 / " + EMPTY_ROWS << false << false;
        QTest::newRow("negative") << "-2 0 0 0 / " + EMPTY_ROWS << false << false;
    }
    void game_over_and_valid_boards() {
        QFETCH(QString, board);
        QFETCH(bool, over);
        QFETCH(bool, valid);
        QCOMPARE(doublix::is_game_over(board_from(board)), over);
        QCOMPARE(doublix::is_valid_board(board_from(board)), valid);
    }

    // The tiles come from the source the game is handed, never from the program's own: the same
    // seed replays the same game, and the program's source is left where it was.
    void the_given_source_decides_the_tiles() {
        // A copy, not a reference: it stays where the program's source was, so both give the same
        // next number only if play drew nothing from the original.
        common::Random program_before = common::rng();
        common::Random first(99), second(99);
        GameState a, b;
        a.new_game(first);
        b.new_game(second);
        for (int i = 0; i < 40; ++i) {
            const Direction d = doublix::ALL_DIRECTIONS[static_cast<std::size_t>(i % 4)];
            QCOMPARE(a.move_tiles(d, first), b.move_tiles(d, second));
            QCOMPARE(board_text(a.board()), board_text(b.board()));
        }
        // At least one move has to take effect, or the comparison would cover only the opening
        // tiles.
        QVERIFY(a.moves() > 0);
        QCOMPARE(common::rng().uniform_int(0, 1 << 30), program_before.uniform_int(0, 1 << 30));
    }

    // The text form: sixteen whole numbers, separated by spaces, line breaks or '/' as a writer
    // likes; written back as four rows. The values are the rules' business, not the text's.
    void text_form_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // empty: no board
        QTest::newRow("rows") << "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 4"
                              << "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 4";
        // Separators do not shape the rows; the numbers fill them in order, four at a time.
        QTest::newRow("one line of sixteen") << "0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 131072"
                                             << "0 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 131072";
        QTest::newRow("lines and tight slashes") << "4 0 0 0/0 8 0 0\n0 0 16 0/0 0 0 32"
                                                 << "4 0 0 0 / 0 8 0 0 / 0 0 16 0 / 0 0 0 32";
        QTest::newRow("values no game holds") << "3 -2 0 0 / " + EMPTY_ROWS << "3 -2 0 0 / " + EMPTY_ROWS;
        QTest::newRow("fifteen numbers") << "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0"
                                         << "";
        QTest::newRow("seventeen numbers") << "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 4 8"
                                           << "";
        QTest::newRow("a letter") << "2 x 0 0 / " + EMPTY_ROWS << "";
        QTest::newRow("a fraction") << "2.5 0 0 0 / " + EMPTY_ROWS << "";
        // A 32-bit int ends at 2147483647; a number past it is refused, not wrapped or cut.
        QTest::newRow("beyond int") << "99999999999 0 0 0 / " + EMPTY_ROWS << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void text_form() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto board = doublix::board_from_string(text.toStdString());
        QCOMPARE(board.has_value(), !written.isEmpty());
        if (!board)
            return;
        QCOMPARE(QString::fromStdString(doublix::board_to_string(*board)), written);
        QCOMPARE(doublix::board_from_string(doublix::board_to_string(*board)), board);
    }

    // Unequal values in opposite corners would show a board read upside down, mirrored or by
    // columns.
    void text_form_reads_rows_from_the_top() {
        const auto board = doublix::board_from_string("2 4 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 8 16");
        QVERIFY(board);
        QCOMPARE((*board)[0][0], 2);
        QCOMPARE((*board)[0][1], 4);
        QCOMPARE((*board)[3][2], 8);
        QCOMPARE((*board)[3][3], 16);
        QCOMPARE(tile_count(*board), 4);
    }

    void direction_names_round_trip() {
        for (const Direction d : doublix::ALL_DIRECTIONS)
            QCOMPARE(doublix::parse_direction(doublix::direction_name(d)), std::optional<Direction>(d));
        // The lower-case spelling is not accepted, so callers have to pass a name as
        // direction_name writes it.
        QCOMPARE(doublix::parse_direction("left"), std::optional<Direction>());
    }
};

QTEST_APPLESS_MAIN(TestDoublixBoard)
#include "test_doublix_board.moc"
