/*
 * Drives gridmark::Game and the bot's choice of cell through small text tables and compares the
 * results as text. Cell lists such as "1,1 0,0" are parsed, played, undone or taken back, and the
 * board, turn, outcome and move list are turned back into strings, so a failing row prints
 * readable values. Tests start from a new Game or from a position spelt as a grid of three rows
 * with three characters each. Qt Test pairs each table with the slot of the same name without
 * _data. The generator member is reseeded before every test, which keeps the bot's choices
 * repeatable.
 */
#include "common/random.h"
#include "gridmark/bot.h"
#include "gridmark/game.h"
#include "gridmark_fixtures.h"

#include <QtTest>

using gridmark::Board;
using gridmark::Cell;
using gridmark::Game;
using gridmark::Level;
using gridmark::MoveResult;
using gridmark::Outcome;

namespace {

// Cells written "row,col", separated by spaces: "1,1 0,0 2,2".
std::vector<Cell> cells_from(const QString& text) {
    std::vector<Cell> cells;
    // SkipEmptyParts makes an empty string give an empty list; without it split() would return one
    // empty word, which has no row and column to read.
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(',');
        Q_ASSERT(parts.size() == 2);
        // toInt() accepts a sign, so "-1,1" becomes the cell {-1, 1}, which the off-the-board row
        // relies on. Text that is no number would turn into 0 without notice.
        cells.push_back({parts[0].toInt(), parts[1].toInt()});
    }
    return cells;
}

// Inverse of cells_from: the cells (1,1) and (0,0) give "1,1 0,0", and an empty list gives an
// empty string. Boards go through another overload of the same name, picked by the argument's
// type.
QString text_of(const std::vector<Cell>& cells) {
    QStringList words;
    for (Cell cell : cells)
        words << QString("%1,%2").arg(cell.row).arg(cell.col);
    return words.join(' ');
}

// One letter per move asked for: P placed, F off the board, T cell taken, G game over.
QChar letter_of(MoveResult result) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when MoveResult grows. A value that falls through becomes '?', which matches no
    // expected result string.
    switch (result) {
    case MoveResult::Placed:
        return 'P';
    case MoveResult::OffBoard:
        return 'F';
    case MoveResult::CellTaken:
        return 'T';
    case MoveResult::GameOver:
        return 'G';
    }
    return '?';
}

// The wording carries meaning: play() takes any text other than "playing" as a finished game and
// any text ending in "wins" as one with a winning line. A changed string has to be changed in the
// tables and in those checks together.
QString outcome_text(Outcome outcome) {
    switch (outcome) {
    case Outcome::Playing:
        return "playing";
    case Outcome::CrossWins:
        return "X wins";
    case Outcome::NoughtWins:
        return "O wins";
    case Outcome::Draw:
        return "draw";
    }
    return "?";
}

// Everything that is not CROSS reads as "O", so this suits a side to move and not the content of a
// cell, which may be empty.
QString mark_text(int mark) {
    return mark == gridmark::CROSS ? "X" : "O";
}

// An empty optional becomes "none", which lets a table expect a cell or no cell in one string
// column.
QString cell_text(std::optional<Cell> cell) {
    return cell ? QString("(%1,%2)").arg(cell->row).arg(cell->col) : QString("none");
}

// value() is called without a check first, so the text has to be a level name that parse_level
// accepts, as "Local", "Easy", "Medium" and "Hard" are here.
Level level_of(const QString& text) {
    return gridmark::parse_level(text.toStdString()).value();
}

} // namespace

// Holds one slot per behaviour. Where a slot has a _data partner, Qt Test runs it once for each
// row, and a failed QCOMPARE ends only the row it happened in.
class TestGridmarkGame : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // depends on how many numbers earlier rows drew.
    void init() { random.seed(6); }

    void a_new_game_is_empty_with_x_to_move() {
        const Game game;
        QCOMPARE(text_of(game.board().grid()), QString("... ... ..."));
        QCOMPARE(game.turn(), gridmark::CROSS);
        QCOMPARE(game.outcome(), Outcome::Playing);
        QVERIFY(!game.is_over());
        QCOMPARE(game.move_count(), 0);
        QVERIFY(game.moves().empty());
        QVERIFY(!game.winning_line());
    }

    // The turn column names the side that would move next even when the game is over, because a
    // finishing mark passes the turn like any other: after X completes row 0 with the fifth mark,
    // the turn reads "O".
    void play_data() {
        QTest::addColumn<QString>("asked");   // the cells asked for, in order
        QTest::addColumn<QString>("results"); // what became of each
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("first mark is a cross") << "1,1"
                                               << "P"
                                               << "... .X. ..."
                                               << "O"
                                               << "playing";
        QTest::newRow("marks alternate") << "1,1 0,0 2,2"
                                         << "PPP"
                                         << "O.. .X. ..X"
                                         << "O"
                                         << "playing";
        // The centre is refused once on O's turn and again on X's, and so is (0,0), which X asks
        // for after O took it. The turn must stay where it was each time, or the one nought would
        // land as a cross.
        QTest::newRow("taken cell: refused, the turn stays") << "1,1 1,1 0,0 1,1 0,0"
                                                             << "PTPTT"
                                                             << "O.. .X. ..."
                                                             << "X"
                                                             << "playing";
        // Steps over each of the four edges once, then plays (0,0). That cell still receives a
        // cross, which shows that the four refusals did not use up a turn.
        QTest::newRow("off the board: refused") << "3,0 0,3 -1,1 1,-1 0,0"
                                                << "FFFFP"
                                                << "X.. ... ..."
                                                << "O"
                                                << "playing";
        QTest::newRow("X completes row 0") << "0,0 1,0 0,1 1,1 0,2"
                                           << "PPPPP"
                                           << "XXX OO. ..."
                                           << "O"
                                           << "X wins";
        QTest::newRow("O completes the anti-diagonal") << "0,0 0,2 0,1 1,1 2,2 2,0"
                                                       << "PPPPPP"
                                                       << "XXO .O. O.X"
                                                       << "X"
                                                       << "O wins";
        // The last three requests are two free cells and one off the board, yet all give G. The
        // check for a finished game therefore has to come before the check of the cell itself.
        QTest::newRow("no mark after a win") << "0,0 1,0 0,1 1,1 0,2 2,2 1,2 3,3"
                                             << "PPPPPGGG"
                                             << "XXX OO. ..."
                                             << "O"
                                             << "X wins";
        QTest::newRow("full board without a line: draw") << "0,0 0,1 0,2 1,1 1,0 1,2 2,1 2,0 2,2"
                                                         << "PPPPPPPPP"
                                                         << "XOX XOO OXX"
                                                         << "O"
                                                         << "draw";
        // The same order of checks after a draw: (0,0) is taken and (5,5) is off the board, but
        // both report G rather than T or F.
        QTest::newRow("no mark after a draw") << "0,0 0,1 0,2 1,1 1,0 1,2 2,1 2,0 2,2 0,0 5,5"
                                              << "PPPPPPPPPGG"
                                              << "XOX XOO OXX"
                                              << "O"
                                              << "draw";
        // The ninth mark fills the board and completes the diagonal (0,0), (1,1), (2,2) at once. A
        // line has to be looked for before a full board is called a draw.
        QTest::newRow("ninth cross completes a line: a win, no draw") << "0,0 0,1 1,1 0,2 1,2 1,0 2,0 2,1 2,2"
                                                                      << "PPPPPPPPP"
                                                                      << "XOO OXX XOX"
                                                                      << "O"
                                                                      << "X wins";
    }
    void play() {
        QFETCH(QString, asked);
        QFETCH(QString, results);
        QFETCH(QString, grid);
        QFETCH(QString, turn);
        QFETCH(QString, outcome);
        Game game;
        QString seen;
        std::vector<Cell> placed;
        for (Cell cell : cells_from(asked)) {
            // The copy is taken before the request, so a refusal can be compared with the state
            // just ahead of it and not merely with the end of the game.
            const Game before = game;
            const MoveResult result = game.play(cell);
            seen += letter_of(result);
            if (result == MoveResult::Placed) {
                placed.push_back(cell);
            } else {
                // A refused mark changes nothing at all.
                QCOMPARE(game.board(), before.board());
                QCOMPARE(game.turn(), before.turn());
                QCOMPARE(game.move_count(), before.move_count());
            }
        }
        QCOMPARE(seen, results);
        QCOMPARE(text_of(game.board().grid()), grid);
        QCOMPARE(mark_text(game.turn()), turn);
        QCOMPARE(outcome_text(game.outcome()), outcome);
        // These two checks tie is_over() and winning_line() to the outcome text: both hold for a
        // win, only is_over() for a draw, and neither while playing.
        QCOMPARE(game.is_over(), outcome != "playing");
        QCOMPARE(game.winning_line().has_value(), outcome.endsWith("wins"));
        // The move list must hold the accepted marks in the order they were played and none of the
        // refused requests.
        QCOMPARE(text_of(game.moves()), text_of(placed));
        QCOMPARE(game.move_count(), int(placed.size()));
    }

    // A grid says nothing about the order of play, so from_board has to make up a history. The
    // expected moves alternate X and O, with each side's cells taken in row-major order. Rows that
    // are not reachable leave the other columns empty, since they are not looked at.
    void from_board_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("moves");

        QTest::newRow("empty") << "... ... ..." << true << "X"
                               << "playing"
                               << "";
        QTest::newRow("X ahead by one: O to move") << "X.. ... ..." << true << "O"
                                                   << "playing"
                                                   << "0,0";
        QTest::newRow("level counts: X to move") << "XO. ... ..." << true << "X"
                                                 << "playing"
                                                 << "0,0 0,1";
        // The crosses in row-major order are (0,2), (1,1), (2,2) and the noughts (0,1), (1,2).
        // Interleaved with X first they give 0,2 0,1 1,1 1,2 2,2, and three against two leaves O
        // to move.
        QTest::newRow("moves alternate, each side row-major") << ".OX .XO ..X" << true << "O"
                                                              << "playing"
                                                              << "0,2 0,1 1,1 1,2 2,2";
        QTest::newRow("won by X") << "XXX OO. ..." << true << "O"
                                  << "X wins"
                                  << "0,0 1,0 0,1 1,1 0,2";
        QTest::newRow("won by O") << "XX. OOO X.." << true << "X"
                                  << "O wins"
                                  << "0,0 1,0 0,1 1,1 2,0 1,2";
        QTest::newRow("full, no line") << "XOX XOO OXX" << true << "O"
                                       << "draw"
                                       << "0,0 0,1 0,2 1,1 1,0 1,2 2,1 2,0 2,2";
        QTest::newRow("O ahead") << "O.. ... ..." << false << ""
                                 << ""
                                 << "";
        QTest::newRow("X two ahead") << "XX. ... ..." << false << ""
                                     << ""
                                     << "";
        // Six crosses stand against three noughts here. Alternating play from X allows only equal
        // counts or one cross more.
        QTest::newRow("O two behind on a full board") << "XXX XXO OOX" << false << ""
                                                      << ""
                                                      << "";
    }
    void from_board() {
        QFETCH(QString, grid);
        QFETCH(bool, reachable);
        QFETCH(QString, turn);
        QFETCH(QString, outcome);
        QFETCH(QString, moves);
        const auto game = Game::from_board(Board(grid_from(grid)));
        QCOMPARE(game.has_value(), reachable);
        // The optional is empty for a refused grid, so the checks that dereference it must not
        // run. has_value() has already been compared with the expected answer.
        if (!game)
            return;
        QCOMPARE(text_of(game->board().grid()), grid);
        QCOMPARE(mark_text(game->turn()), turn);
        QCOMPARE(outcome_text(game->outcome()), outcome);
        QCOMPARE(text_of(game->moves()), moves);
        QCOMPARE(game->move_count(), int(game->moves().size()));
    }

    // Writes the raw numbers into the centre of an otherwise empty grid. There are no data rows to
    // name the case, so QVERIFY2 prints the value that was wrongly accepted.
    void from_board_refuses_unknown_values() {
        for (int value : {2, -7}) {
            auto grid = grid_from("... ... ...");
            grid[1][1] = value;
            QVERIFY2(!Game::from_board(Board(grid)), qPrintable(QString::number(value)));
        }
    }

    // With two marks each it is X's move, and (0,2) completes row 0. The new mark has to be
    // appended to the history made up for the starting grid, 0,0 1,0 0,1 1,1.
    void a_set_up_game_plays_on() {
        Game game = game_from("XX. OO. ...");
        QCOMPARE(game.play({0, 2}), MoveResult::Placed);
        QCOMPARE(text_of(game.board().grid()), QString("XXX OO. ..."));
        QCOMPARE(game.outcome(), Outcome::CrossWins);
        QCOMPARE(text_of(game.moves()), QString("0,0 1,0 0,1 1,1 0,2"));
    }

    void undo_data() {
        QTest::addColumn<QString>("played");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QString>("taken"); // the cells undo gave back, latest first
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("nothing played") << "" << 1 << ""
                                        << "... ... ..."
                                        << "X"
                                        << "playing";
        QTest::newRow("one mark") << "1,1" << 1 << "1,1"
                                  << "... ... ..."
                                  << "X"
                                  << "playing";
        QTest::newRow("the turn goes back to O") << "1,1 0,0" << 1 << "0,0"
                                                 << "... .X. ..."
                                                 << "O"
                                                 << "playing";
        // Two marks and three undos: the first two give back 0,0 and 1,1, and the third finds an
        // empty game, returns nothing and changes nothing.
        QTest::newRow("more undos than marks") << "1,1 0,0" << 3 << "0,0 1,1"
                                               << "... ... ..."
                                               << "X"
                                               << "playing";
        QTest::newRow("a win is taken back") << "0,0 1,0 0,1 1,1 0,2" << 1 << "0,2"
                                             << "XX. OO. ..."
                                             << "X"
                                             << "playing";
        QTest::newRow("a draw is taken back") << "0,0 0,1 0,2 1,1 1,0 1,2 2,1 2,0 2,2" << 1 << "2,2"
                                              << "XOX XOO OX."
                                              << "X"
                                              << "playing";
    }
    void undo() {
        QFETCH(QString, played);
        QFETCH(int, undos);
        QFETCH(QString, taken);
        QFETCH(QString, grid);
        QFETCH(QString, turn);
        QFETCH(QString, outcome);
        Game game;
        for (Cell cell : cells_from(played))
            QCOMPARE(game.play(cell), MoveResult::Placed);
        std::vector<Cell> given;
        // Only undos that return a cell are collected, so the list may be shorter than the number
        // of undos asked for.
        for (int i = 0; i < undos; ++i)
            if (const auto cell = game.undo())
                given.push_back(*cell);
        QCOMPARE(text_of(given), taken);
        QCOMPARE(text_of(game.board().grid()), grid);
        QCOMPARE(mark_text(game.turn()), turn);
        QCOMPARE(outcome_text(game.outcome()), outcome);
        // The marks left are those played minus those given back: two played and two returned by
        // three undos leave 0.
        QCOMPARE(game.move_count(), int(cells_from(played).size() - given.size()));
    }

    // Every position a game passes through comes back, in reverse, as its marks are undone.
    void undo_retraces_the_game() {
        Game game;
        // The list starts with the empty game and gains a copy after each accepted mark. The
        // seventh mark completes row 2 for X, so it ends up with eight positions.
        std::vector<Game> seen{game};
        for (Cell cell : cells_from("0,0 1,1 2,2 0,2 2,0 1,0 2,1"))
            if (game.play(cell) == MoveResult::Placed)
                seen.push_back(game);
        QCOMPARE(game.outcome(), Outcome::CrossWins);
        // The last entry equals the current game, so the walk starts one before it. Seven undos
        // then reach the empty game, and the one after the loop must return nothing.
        for (auto it = seen.rbegin() + 1; it != seen.rend(); ++it) {
            QVERIFY(game.undo());
            QCOMPARE(game.board(), it->board());
            QCOMPARE(game.turn(), it->turn());
            QCOMPARE(game.outcome(), it->outcome());
            QCOMPARE(text_of(game.moves()), text_of(it->moves()));
        }
        QVERIFY(!game.undo());
    }

    // Between two people one mark comes off. Against the bot, marks come off until the person, who
    // plays X, is to move again: two when a nought was last, one when a cross was.
    void take_back_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("grid");

        QTest::newRow("two people: the last mark, an O") << "Local"
                                                         << "XO. ... ..." << 1 << "X.. ... ...";
        QTest::newRow("two people: the last mark, an X") << "Local"
                                                         << "XOX ... ..." << 1 << "XO. ... ...";
        QTest::newRow("bot: its reply and the cross before it") << "Hard"
                                                                << "XO. ... ..." << 2 << "... ... ...";
        QTest::newRow("bot: a cross still waiting for its reply") << "Medium"
                                                                  << "XOX ... ..." << 1 << "XO. ... ...";
        QTest::newRow("bot: a winning cross") << "Easy"
                                              << "XXX OO. ..." << 1 << "XX. OO. ...";
        // The from_board table gives this grid a history ending in 2,0 1,2, so the winning nought
        // at (1,2) and the cross at (2,0) are the two that go.
        QTest::newRow("bot: its win") << "Hard"
                                      << "XX. OOO X.." << 2 << "XX. OO. ...";
        QTest::newRow("nothing played") << "Hard"
                                        << "... ... ..." << 0 << "... ... ...";
    }
    void take_back() {
        QFETCH(QString, level);
        QFETCH(QString, start);
        QFETCH(int, taken);
        QFETCH(QString, grid);
        Game game = game_from(start);
        QCOMPARE(game.take_back(level_of(level)), taken);
        QCOMPARE(text_of(game.board().grid()), grid);
        // Holds for the won positions too, because removing the last mark breaks the line that
        // ended the game.
        QCOMPARE(game.outcome(), Outcome::Playing);
        if (level != "Local")
            QCOMPARE(game.turn(), gridmark::CROSS);
    }

    // The bot has the move only in a computer level, with O to move in a game still being played.
    void bot_to_move_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("expected");
        // addRow builds its tag from a format string, which gives each combination of level and
        // position a name of its own.
        for (const char* level : {"Easy", "Medium", "Hard"}) {
            QTest::addRow("%s, O to move", level) << "X.. ... ..." << level << true;
            QTest::addRow("%s, X to move", level) << "XO. ... ..." << level << false;
            // Three crosses against two noughts would make it O's turn by count alone, so only the
            // finished game keeps the bot from moving. The draw row below works the same way with
            // five against four.
            QTest::addRow("%s, won by X", level) << "XXX OO. ..." << level << false;
        }
        QTest::newRow("Local, O to move") << "X.. ... ..."
                                          << "Local" << false;
        QTest::newRow("draw") << "XOX XOO OXX"
                              << "Hard" << false;
    }
    void bot_to_move() {
        QFETCH(QString, grid);
        QFETCH(QString, level);
        QFETCH(bool, expected);
        QCOMPARE(game_from(grid).bot_to_move(level_of(level)), expected);
    }

    void choose_cell_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected");
        // O can win at (1,2) and could also block row 0 at (0,2); the win has to come first.
        QTest::newRow("O to move, win") << "XX. OO. X.."
                                        << "Hard"
                                        << "(1,2)";
        QTest::newRow("O to move, block") << "XX. .O. ..."
                                          << "Medium"
                                          << "(0,2)";
        QTest::newRow("O to move, centre") << "X.. ... ..."
                                           << "Hard"
                                           << "(1,1)";
        QTest::newRow("X to move: not the bot's turn") << "X.. .O. ..."
                                                       << "Hard"
                                                       << "none";
        QTest::newRow("empty board: X opens") << "... ... ..."
                                              << "Hard"
                                              << "none";
        // Differs from the centre row above only in the level, so the empty answer comes from
        // Local and not from the position.
        QTest::newRow("Local") << "X.. ... ..."
                               << "Local"
                               << "none";
        QTest::newRow("already won") << "XXX OO. ..."
                                     << "Hard"
                                     << "none";
        QTest::newRow("full") << "XOX XOO OXX"
                              << "Easy"
                              << "none";
    }
    void choose_cell() {
        QFETCH(QString, grid);
        QFETCH(QString, level);
        QFETCH(QString, expected);
        const Game game = game_from(grid);
        QCOMPARE(cell_text(gridmark::choose_cell(game, level_of(level), random)), expected);
        // Choosing must leave the game alone; placing the chosen mark is left to the caller.
        QCOMPARE(text_of(game.board().grid()), grid);
    }

    // On the bot's turn the reply is the strategy's cell for the level, drawn from the same source.
    void choose_cell_is_the_levels_strategy_data() {
        QTest::addColumn<QString>("level");
        for (const char* level : {"Easy", "Medium", "Hard"})
            QTest::newRow(level) << level;
    }
    void choose_cell_is_the_levels_strategy() {
        QFETCH(QString, level);
        // Each grid has one more cross than noughts and no line, so O is to move and choose_cell
        // has a reply to give.
        for (const char* grid : {"X.. ... ...", "XX. .O. ...", ".X. ... ...", "XOX .X. O.."}) {
            const Game game = game_from(grid);
            Board trials = game.board();
            // Two generators start from the same seed, one for each call. With a single shared
            // generator the second call would go on where the first stopped and could pick another
            // cell. Both are set afresh for every grid, as the calls before may have drawn from
            // them.
            common::Random same(11);
            random.seed(11);
            QCOMPARE(cell_text(gridmark::choose_cell(game, level_of(level), random)),
                     cell_text(gridmark::get_bot_move(trials, level_of(level), same)));
        }
    }

private:
    // Shared by the bot tests; init() seeds it, and choose_cell_is_the_levels_strategy seeds it
    // again for each grid.
    common::Random random;
};

// The APPLESS form creates no application object, which is enough because no widget or event loop
// is used. The .moc is included below because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestGridmarkGame)
#include "test_gridmark_game.moc"
