/*
 * Checks the grid's own rules: the row a disc lands in, the tests for a line of four, the trial
 * drop, the draw and the text form. Qt Test runs a slot ending in _data first and then calls its
 * partner once for each row of the table, where QFETCH reads the columns by name. Positions are
 * written as text and go through grid(), so these tests lean on the parser that the last one
 * checks. No test leaves anything for the next; each builds its own grids.
 */
#include "plopline_fixtures.h"

#include "common/random.h"

#include <QtTest>

using namespace plopline;

// Lets a data column hold a list of cells: addColumn and QFETCH carry only types known to Qt's
// metatype system.
Q_DECLARE_METATYPE(QList<QPoint>)

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Rows count from the top, so 5 is the bottom row and 0 the top one; -1 means that no disc can
    // land.
    void next_open_row_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        // Column 1 holds discs in rows 5 to 1, which leaves row 0, while column 0 is empty and
        // gives row 5.
        const char* five = "......./.Y...../.R...../.Y...../.R...../.Y.....";
        const char* full = "R....../Y....../R....../Y....../R....../Y......";
        QTest::newRow("empty column") << five << 0 << 5;
        QTest::newRow("five discs") << five << 1 << 0;
        QTest::newRow("full column") << full << 0 << -1;
        // Columns -1 and 7 lie just outside 0 to 6 and must give -1 like a full column.
        QTest::newRow("left of the grid") << five << -1 << -1;
        QTest::newRow("right of the grid") << five << 7 << -1;
        // The search goes up from the bottom and takes the first hole, even under a disc.
        QTest::newRow("hole under a floating disc")
            << "R....../......./......./......./......./R......" << 0 << 4;
    }
    void next_open_row() {
        QFETCH(QString, text);
        QFETCH(int, col);
        QFETCH(int, row);
        QCOMPARE(grid(qPrintable(text)).get_next_open_row(col), row);
    }

    void lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QPoint>>("cells"); // (row, col) of every disc to test from
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("wins");
        using P = QList<QPoint>;
        QTest::newRow("horizontal four") << "......./......./......./......./......./.RRRRY."
                                         << P{{5, 1}, {5, 2}, {5, 3}, {5, 4}} << 1 << true;
        QTest::newRow("vertical four") << "......./......./......Y/......Y/......Y/R.....Y"
                                       << P{{2, 6}, {3, 6}, {4, 6}, {5, 6}} << 2 << true;
        QTest::newRow("diagonal down to the right") << "......./......./R....../YR...../YYR..../YYYR..."
                                                    << P{{2, 0}, {3, 1}, {4, 2}, {5, 3}} << 1 << true;
        QTest::newRow("diagonal down to the left") << "......./......./......Y/.....YR/....YRR/...YRRR"
                                                   << P{{2, 6}, {3, 5}, {4, 4}, {5, 3}} << 2 << true;
        // A run longer than four counts too, asked from both ends and from the middle, where the
        // run must be followed in both directions.
        QTest::newRow("five made by filling a gap")
            << "......./......./......./......./......./RRRRRYY" << P{{5, 0}, {5, 2}, {5, 4}} << 1 << true;
        QTest::newRow("seven in a row")
            << "......./......./......./......./RRRRRRR/YYYRYYY" << P{{4, 0}, {4, 3}, {4, 6}} << 1 << true;
        QTest::newRow("three and a hole")
            << "......./......./......./......./......./RRR.YY." << P{{5, 0}, {5, 1}, {5, 2}} << 1 << false;
        // Four red discs stand in this row, but no more than two touch, so counting discs without
        // stopping at the yellow one would go wrong.
        QTest::newRow("four broken by the other colour") << "......./......./......./......./......./RRYRR.."
                                                         << P{{5, 0}, {5, 1}, {5, 3}, {5, 4}} << 1 << false;
        QTest::newRow("vertical broken") << "......./R....../R....../Y....../R....../R......"
                                         << P{{1, 0}, {2, 0}, {4, 0}, {5, 0}} << 1 << false;
        // The cells hold red discs of a real line, yet the question is about yellow, so the colour
        // asked for must decide.
        QTest::newRow("line of the other player")
            << "......./......./......./......./......./.RRRRY." << P{{5, 1}, {5, 4}} << 2 << false;
        // Rows and columns end at the grid's edge: no line runs on into the next one.
        QTest::newRow("row end does not join the next row")
            << "......./.....RR/RR...../......./......./......." << P{{1, 5}, {1, 6}, {2, 0}, {2, 1}} << 1
            << false;
        // Numbered down the columns, six cells to each, these are cells 4, 5, 6 and 7: neighbours
        // by number, not on the grid.
        QTest::newRow("column end does not join the next column")
            << "YR...../YR...../......./......./R....../R......" << P{{4, 0}, {5, 0}, {0, 1}, {1, 1}} << 1
            << false;
        // Numbered along the rows, these are cells 5, 13, 21 and 29, evenly 8 apart like a real
        // diagonal, but the step from (1, 6) to (3, 0) leaves the grid.
        QTest::newRow("diagonal does not wrap") << ".....R./......R/......./R....../.R...../......."
                                                << P{{0, 5}, {1, 6}, {3, 0}, {4, 1}} << 1 << false;
    }
    void lines() {
        QFETCH(QString, text);
        QFETCH(QList<QPoint>, cells);
        QFETCH(int, player);
        QFETCH(bool, wins);
        const Board board = grid(qPrintable(text));
        for (const QPoint& cell : cells) {
            // The point's x carries the row and its y the column, the reverse of screen
            // coordinates.
            const int row = cell.x();
            const int col = cell.y();
            QCOMPARE(board.check_win_for_position(row, col, player), wins);
            // check_win takes no player, so its answer can be compared only where the cell holds a
            // disc of the player in question.
            if (board[row][col] == player)
                QCOMPARE(board.check_win(row, col), wins);
        }
        // The whole grid must give the same answer, so a row that expects false may hold no line
        // of that player anywhere.
        QCOMPARE(board.check_win_for_player(player), wins);
    }

    // Empty cells equal their neighbours just as discs of one colour do, so a test for four equal
    // cells alone would find lines here.
    void empty_cells_are_no_line() {
        const Board empty;
        QVERIFY(!empty.check_win(5, 0));
        QVERIFY(!empty.check_win_for_position(5, 0, EMPTY));
        QVERIFY(!empty.check_win_for_player(EMPTY));
        QVERIFY(!empty.check_win_for_player(RED));
    }

    // The whole-grid test must agree with the line test through each disc on any grid.
    void whole_grid_test_agrees_with_line_test() {
        // The fixed seed gives the same grids on each run, so a failure can be repeated.
        common::Random random(17);
        int lines_seen = 0;
        for (int n = 0; n < 3000; ++n) {
            Board board;
            // The percentage of cells to fill, drawn anew for each grid. Discs may float and the
            // colours need not balance, so the grids go beyond what play can reach.
            const int fill = random.uniform_int(10, 90);
            for (int row = 0; row < ROWS; ++row)
                for (int col = 0; col < COLS; ++col)
                    if (random.uniform_int(0, 99) < fill)
                        board[row][col] = random.uniform_int(RED, YELLOW);
            for (const int player : {RED, YELLOW}) {
                bool expected = false;
                for (int row = 0; row < ROWS; ++row)
                    for (int col = 0; col < COLS; ++col)
                        expected = expected || (board[row][col] == player &&
                                                board.check_win_for_position(row, col, player));
                QCOMPARE(board.check_win_for_player(player), expected);
                lines_seen += expected;
            }
        }
        // 3000 grids and two colours make 6000 answers, so these bounds leave more than 500 of
        // each kind.
        QVERIFY(lines_seen > 500 && lines_seen < 5500); // both answers were asked for often
    }

    void simulate_move_leaves_grid_unchanged_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("wins");
        QTest::newRow("full column") << 0 << 1 << false;
        // The bottom row is YRRR.R., so a red disc in column 4 joins columns 1 to 5.
        QTest::newRow("winning disc") << 4 << 1 << true;
        // Column 5 has yellow in rows 2 to 4, and the disc lands in row 1 as the fourth.
        QTest::newRow("winning disc of the other player") << 5 << 2 << true;
        QTest::newRow("no line") << 6 << 1 << false;
        QTest::newRow("outside the grid") << 7 << 1 << false;
    }
    void simulate_move_leaves_grid_unchanged() {
        QFETCH(int, col);
        QFETCH(int, player);
        QFETCH(bool, wins);
        Board board = grid("R....../Y....../R....Y./Y....Y./R....Y./YRRR.R.");
        const Board before = board;
        QCOMPARE(board.simulate_move(col, player), wins);
        QCOMPARE(board, before);
    }

    void counts_and_draw() {
        Board board;
        QCOMPARE(board.get_move_count(), 0);
        QVERIFY(!board.check_draw());

        board = grid(FULL_NO_LINE);
        QCOMPARE(board.get_move_count(), 42);
        QVERIFY(board.check_draw());
        QVERIFY(!board.check_win_for_player(RED) && !board.check_win_for_player(YELLOW));

        board[0][6] = EMPTY;
        QCOMPARE(board.get_move_count(), 41);
        QVERIFY(!board.check_draw());

        // A full grid is a draw to this test even with a line on it; the caller asks for wins first.
        board = grid("RRRRYYY/YYYRRRY/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR");
        QVERIFY(board.check_win_for_player(RED));
        QVERIFY(board.check_draw());
    }

    void text_round_trip_and_rejects() {
        const char* text = "......./......./......./......Y/R....YR/YR..RYR";
        const Board board = grid(text);
        QCOMPARE(board[5][0], YELLOW);
        QCOMPARE(board[4][0], RED);
        QCOMPARE(Board::from_string(board.to_string()), std::optional<Board>(board));
        // The text may also be 42 digits without slashes; this one has 43 characters and is
        // refused.
        QCOMPARE(Board::from_string(std::string(42, '0') + "1"), std::nullopt);
        QCOMPARE(Board::from_string("R"), std::nullopt);
        QCOMPARE(Board::from_string("......./......./......./......./......./.....X."), std::nullopt);
        QCOMPARE(Board::from_string(std::string(40, '0') + "12")->get_move_count(), 2);
    }
};

// Makes a main without an application object, as nothing here needs an event loop. The moc file is
// included below because the Q_OBJECT class lives in this source file.
QTEST_APPLESS_MAIN(TestBoard)
#include "test_plopline_board.moc"
