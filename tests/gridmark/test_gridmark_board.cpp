/*
 * Checks the grid rules and the bot's choice of cell with no window involved. Boards are written
 * as short texts that board_from turns into a Board, and lines and cells are turned back into
 * strings so that a failed comparison prints something readable. Most checks are table-driven: a
 * slot ending in _data fills the rows, and the slot with the same name without that ending runs
 * once for each row. The bot's random choices come from one generator that is reseeded before each
 * run, so no result depends on which tests ran earlier.
 */
#include "common/random.h"
#include "gridmark/board.h"
#include "gridmark/bot.h"
#include "gridmark/game.h"
#include "gridmark_fixtures.h"

#include <QtTest>
#include <map>

using gridmark::Board;
using gridmark::Cell;
using gridmark::Level;

namespace {

// The text must be one parse_level knows: Q_ASSERT checks this in debug builds only, and the
// dereference relies on it. The level_texts test calls parse_level directly because it also needs
// texts that are no level.
Level level_of(const QString& text) {
    const auto level = gridmark::parse_level(text.toStdString());
    Q_ASSERT(level);
    return *level;
}

// The cells is_winning_square marks, as "#.. #.. #..".
QString highlight_of(const Board& b) {
    // Asks is_winning_square about each cell and writes the rows in the same layout as the board
    // texts, so a grid and its highlight can be compared by eye: "XXX OO. ..." gives "### ...
    // ...".
    QString out;
    for (int r = 0; r < 3; ++r) {
        if (r > 0)
            out += ' ';
        for (int c = 0; c < 3; ++c)
            out += b.is_winning_square(r, c) ? '#' : '.';
    }
    return out;
}

// An absent cell becomes "none" rather than being dereferenced, so a bot that returns no move
// fails the comparison with a readable text. Row 1, column 2 becomes "(1,2)".
QString cell_text(std::optional<Cell> cell) {
    return cell ? QString("(%1,%2)").arg(cell->row).arg(cell->col) : QString("none");
}

} // namespace

// Qt Test finds these slots by name. If a slot or its _data partner is renamed alone, the pair
// comes apart and QFETCH no longer finds its columns.
class TestGridmarkBoard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again before each data row, so a row draws
    // the same random numbers when run alone as in the full run.
    void init() { random.seed(6); }

    void empty_board_offers_all_cells_in_row_major_order() {
        Board b;
        // The order matters as well as the contents: the vectors are compared element by element,
        // so row 0 must come first, left to right.
        const std::vector<Cell> all{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
        QVERIFY(b.get_possible_moves() == all);
        QVERIFY(!b.check_win_condition());
        QVERIFY(!b.winning_line());
        QCOMPARE(highlight_of(b), QString("... ... ..."));
        QCOMPARE(gridmark::Game().turn(), gridmark::CROSS);
    }

    // The text form: nine cells of '.', 'X' and 'O', separated as a writer likes; written back as
    // three words.
    void text_form_data() {
        QTest::addColumn<QString>("text");
        // An empty string in this column means that the text must be refused. It cannot be
        // confused with an empty board, which is written "... ... ...".
        QTest::addColumn<QString>("written"); // empty: no board
        QTest::newRow("rows as words") << "XO. .X. ..O"
                                       << "XO. .X. ..O";
        QTest::newRow("one word") << "XO..X...O"
                                  << "XO. .X. ..O";
        QTest::newRow("slashes and lines") << "XO./.X.\n..O"
                                           << "XO. .X. ..O";
        QTest::newRow("empty board") << "... ... ..."
                                     << "... ... ...";
        QTest::newRow("eight cells") << "XO. .X. .."
                                     << "";
        QTest::newRow("ten cells") << "XO. .X. ..O."
                                   << "";
        QTest::newRow("a lower-case cross") << "xO. .X. ..O"
                                            << "";
        // The digit 0 is neither a nought nor a separator, so the text must be refused.
        QTest::newRow("a zero") << "XO0 .X. ..O"
                                << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void text_form() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto board = Board::from_string(text.toStdString());
        QCOMPARE(board.has_value(), !written.isEmpty());
        // A refused text has nothing to write back, and the checks below dereference the board.
        // The comparison above has already failed the row if the refusal was unexpected.
        if (!board)
            return;
        QCOMPARE(QString::fromStdString(board->to_string()), written);
        // Reading the written form must give an equal board, so the three-word form loses nothing,
        // whichever separators the first text used.
        QCOMPARE(Board::from_string(board->to_string()), board);
    }

    void text_form_holds_the_marks() {
        // A round trip alone would still pass if reader and writer both swapped rows with columns.
        // This asymmetric board rules that out: the nought is at row 0, column 1, while row 1,
        // column 0 is empty. Four marks leave five free cells.
        const auto board = Board::from_string("XO. .X. ..O");
        QVERIFY(board);
        QCOMPARE(board->at({0, 0}), gridmark::CROSS);
        QCOMPARE(board->at({0, 1}), gridmark::NOUGHT);
        QCOMPARE(board->at({1, 1}), gridmark::CROSS);
        QCOMPARE(board->at({2, 2}), gridmark::NOUGHT);
        QCOMPARE(board->get_possible_moves().size(), std::size_t(5));
    }

    void possible_moves_skip_occupied_cells() {
        const Board b = board_from("X.O .X. O..");
        const std::vector<Cell> expected{{0, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 2}};
        QVERIFY(b.get_possible_moves() == expected);
        QVERIFY(board_from("XOX XOO OXX").get_possible_moves().empty());
    }

    // The owner is 0 for a line of crosses, 1 for a line of noughts and -1 for no line. The rows
    // where one mark completes two lines pin the scan order: column 0, row 1, column 1, row 2,
    // column 2, main diagonal, anti-diagonal, with row 0 ahead of the main diagonal. Changing that
    // order changes which line lights up.
    void line_scan_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<int>("owner");
        QTest::newRow("none, full board") << "XOX XOO OXX"
                                          << "... ... ..." << -1;
        QTest::newRow("none, two in a row") << "XX. OO. ..."
                                            << "... ... ..." << -1;
        QTest::newRow("row 0") << "XXX OO. ..."
                               << "### ... ..." << 0;
        QTest::newRow("row 2 for O") << "XX. ..X OOO"
                                     << "... ... ###" << 1;
        QTest::newRow("column 1") << ".O. XOX .O."
                                  << ".#. .#. .#." << 1;
        QTest::newRow("main diagonal") << "XO. OX. ..X"
                                       << "#.. .#. ..#" << 0;
        QTest::newRow("anti-diagonal") << "X.O XO. O.X"
                                       << "..# .#. #.." << 1;
        // One mark completing two lines: only the first in scan order lights up.
        QTest::newRow("column 0 before row 1") << "X.. XXX X.."
                                               << "#.. #.. #.." << 0;
        QTest::newRow("row 0 before main diagonal") << "OOO .O. ..O"
                                                    << "### ... ..." << 1;
        QTest::newRow("row 1 before column 1") << ".X. XXX .X."
                                               << "... ### ..." << 0;
        QTest::newRow("column 1 before row 2") << ".O. .O. OOO"
                                               << ".#. .#. .#." << 1;
        QTest::newRow("row 2 before column 2") << "..X ..X XXX"
                                               << "... ... ###" << 0;
        QTest::newRow("column 2 before main diagonal") << "X.X .XX ..X"
                                                       << "..# ..# ..#" << 0;
        QTest::newRow("main before anti-diagonal") << "O.O .O. O.O"
                                                   << "#.. .#. ..#" << 1;
    }
    void line_scan() {
        QFETCH(QString, grid);
        QFETCH(QString, highlight);
        QFETCH(int, owner);
        const Board b = board_from(grid);
        QCOMPARE(highlight_of(b), highlight);
        QCOMPARE(b.check_win_condition(), owner != -1);
        const auto line = b.winning_line();
        // Three answers must agree for each grid: the highlighted cells, the yes or no of
        // check_win_condition, and the owner of winning_line.
        QCOMPARE(line ? line->owner : -1, owner);
    }

    void winning_move_test_restores_the_board_data() {
        QTest::addColumn<QString>("grid");
        QTest::newRow("empty") << "... ... ...";
        QTest::newRow("threats for both") << "XX. OO. X..";
        QTest::newRow("one cell left") << "XOX XOO OX.";
        QTest::newRow("full") << "XOX XOO OXX";
    }
    void winning_move_test_restores_the_board() {
        QFETCH(QString, grid);
        Board b = board_from(grid);
        const auto before = b.grid();
        // Both loops run one step past the board on each side, giving 25 cells, 16 of them off the
        // board, each tried for both players. The on_board test below must stay first in its
        // condition, since it keeps before[r][c] from being indexed with -1 or 3.
        for (int r = -1; r <= 3; ++r)
            for (int c = -1; c <= 3; ++c)
                for (int player : {gridmark::CROSS, gridmark::NOUGHT}) {
                    const bool wins = b.is_winning_move({r, c}, player);
                    QVERIFY2(b.grid() == before, qPrintable(QString("after (%1,%2)").arg(r).arg(c)));
                    // Taken cells and cells off the board never win.
                    if (!Board::on_board({r, c}) || before[r][c] != gridmark::EMPTY)
                        QVERIFY(!wins);
                }
    }

    void swapped_exchanges_the_marks_only() {
        // Swapping exchanges crosses and noughts and leaves empty cells empty. Doing it twice
        // gives the first board back.
        QCOMPARE(text_of(board_from("XO. .X. O.O").swapped().grid()), QString("OX. .O. X.X"));
        QCOMPARE(board_from("XO. .X. O.O").swapped().swapped(), board_from("XO. .X. O.O"));
        QCOMPARE(Board().swapped(), Board());
    }

    void winning_move_test_answers_for_the_player() {
        Board b = board_from("XX. OO. X..");
        QVERIFY(b.is_winning_move({0, 2}, gridmark::CROSS));
        // The same cell is judged for each player separately: (0,2) completes row 0 for the
        // crosses but gives the noughts nothing. At (2,2) a cross completes no line, because (2,1)
        // is empty and a nought holds the centre.
        QVERIFY(!b.is_winning_move({0, 2}, gridmark::NOUGHT));
        QVERIFY(b.is_winning_move({1, 2}, gridmark::NOUGHT));
        QVERIFY(b.is_winning_move({2, 2}, gridmark::CROSS) == false);
    }

    void good_move_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected");
        // Both levels share these rows because they both look for a win, then for a block. In "XX.
        // OO. X.." the noughts win at (1,2), which must be preferred to blocking at (0,2).
        for (const char* level : {"Medium", "Hard"}) {
            const QString l = level;
            QTest::addRow("%s: win before block", level) << "XX. OO. X.." << l << "(1,2)";
            // The bot plays the noughts here whatever the counts of marks: with four noughts and
            // two crosses it must still take the nought win at (0,2), not the crosses' cell at
            // (1,2).
            QTest::addRow("%s: first of two wins", level) << "OO. XX. OO." << l << "(0,2)";
            QTest::addRow("%s: first of two blocks", level) << "XX. O.. X.X" << l << "(0,2)";
            QTest::addRow("%s: block before the centre", level) << "X.X ... ..O" << l << "(0,1)";
            QTest::addRow("%s: a diagonal win", level) << "O.X .OX ..." << l << "(2,2)";
        }
        // From here on no row offers a win or a block, so only Hard's fixed preference decides:
        // the centre, then the corners, then the sides, each group in row-major order.
        QTest::newRow("Hard: centre") << "X.. ... ..."
                                      << "Hard"
                                      << "(1,1)";
        QTest::newRow("Hard: centre on an empty board") << "... ... ..."
                                                        << "Hard"
                                                        << "(1,1)";
        QTest::newRow("Hard: corner (0,0) first") << "... .X. ..."
                                                  << "Hard"
                                                  << "(0,0)";
        QTest::newRow("Hard: corner (0,2) next") << "X.. .O. ..."
                                                 << "Hard"
                                                 << "(0,2)";
        QTest::newRow("Hard: corner (2,0) next") << "OXO .X. .O."
                                                 << "Hard"
                                                 << "(2,0)";
        QTest::newRow("Hard: corner (2,2) last") << "OXO .X. XO."
                                                 << "Hard"
                                                 << "(2,2)";
        // Centre and corners are taken, which leaves (0,1) and (2,1), and the earlier side must be
        // chosen.
        QTest::newRow("Hard: sides only after corners, (0,1)") << "O.X XXO O.X"
                                                               << "Hard"
                                                               << "(0,1)";
        QTest::newRow("Hard: side (1,0)") << "XOX .O. OXO"
                                          << "Hard"
                                          << "(1,0)";
        QTest::newRow("Hard: side (1,2)") << "XOX OX. OXO"
                                          << "Hard"
                                          << "(1,2)";
        QTest::newRow("Hard: side (2,1)") << "XOO OXX X.O"
                                          << "Hard"
                                          << "(2,1)";
    }
    void good_move() {
        QFETCH(QString, grid);
        QFETCH(QString, level);
        QFETCH(QString, expected);
        Board b = board_from(grid);
        const auto before = b.grid();
        QCOMPARE(cell_text(gridmark::get_bot_move(b, level_of(level), random)), expected);
        // Choosing a cell must not place it, so the board is compared with a copy taken before the
        // call.
        QVERIFY(b.grid() == before);
    }

    // Without a win or a block, Medium has no favourite cell (not even the centre) and Easy never
    // looks for a win: both spread evenly over every empty cell.
    void random_choices_cover_every_empty_cell_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("level");
        QTest::newRow("Medium, empty board") << "... ... ..."
                                             << "Medium";
        QTest::newRow("Medium, no threats") << "X.. .O. ..."
                                            << "Medium";
        QTest::newRow("Easy, a win on offer") << "XX. OO. X.."
                                              << "Easy";
        QTest::newRow("Easy, empty board") << "... ... ..."
                                           << "Easy";
    }
    void random_choices_cover_every_empty_cell() {
        QFETCH(QString, grid);
        QFETCH(QString, level);
        Board b = board_from(grid);
        const auto empty = b.get_possible_moves();
        std::map<std::pair<int, int>, int> seen;
        // The number of draws grows with the free cells so that each cell expects 200: nine free
        // cells give 1800 draws, and the four in "XX. OO. X.." give 800. An Easy bot that always
        // took the win at (1,2) would put all 800 on one cell.
        const int draws = 200 * static_cast<int>(empty.size());
        for (int i = 0; i < draws; ++i) {
            const auto cell = gridmark::get_bot_move(b, level_of(level), random);
            QVERIFY(cell);
            QCOMPARE(b.at(*cell), gridmark::EMPTY);
            ++seen[{cell->row, cell->col}];
        }
        // The loop below visits only cells that were drawn at least once, so a free cell that is
        // never chosen shows up only in this comparison.
        QCOMPARE(seen.size(), empty.size());
        // 200 expected per cell; a fair choice stays far inside these bounds.
        for (const auto& [cell, count] : seen)
            QVERIFY2(count > 120 && count < 280, qPrintable(QString::number(count)));
    }

    void no_bot_move_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("level");
        // Local gives no move even with free cells on the board; the other rows give none because
        // no cell is free.
        QTest::newRow("Local") << "X.. ... ..."
                               << "Local";
        QTest::newRow("full board, Easy") << "XOX XOO OXX"
                                          << "Easy";
        QTest::newRow("full board, Medium") << "XOX XOO OXX"
                                            << "Medium";
        QTest::newRow("full board, Hard") << "XOX XOO OXX"
                                          << "Hard";
    }
    void no_bot_move() {
        QFETCH(QString, grid);
        QFETCH(QString, level);
        Board b = board_from(grid);
        QVERIFY(!gridmark::get_bot_move(b, level_of(level), random));
    }

    // The menu's texts are the only way in to a level: exact spelling, nothing else.
    void level_texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        for (const char* name : {"Local", "Easy", "Medium", "Hard"})
            QTest::addRow("%s", name) << name << true;
        QTest::newRow("unknown level") << "Master" << false;
        QTest::newRow("lower-case level") << "hard" << false;
        QTest::newRow("padded") << " Hard" << false;
        QTest::newRow("empty") << "" << false;
    }
    // A known text must also come back unchanged from level_name, so the two functions have to be
    // edited together when a level is added or renamed.
    void level_texts() {
        QFETCH(QString, text);
        QFETCH(bool, known);
        const auto level = gridmark::parse_level(text.toStdString());
        QCOMPARE(level.has_value(), known);
        if (level)
            QCOMPARE(QString::fromUtf8(gridmark::level_name(*level)), text);
    }

private:
    // Handed to get_bot_move by the tests that ask for a move.
    common::Random random;
};

// Runs the tests without creating an application object, so a test added here cannot use widgets
// or anything else that needs one.
QTEST_APPLESS_MAIN(TestGridmarkBoard)
#include "test_gridmark_board.moc"
