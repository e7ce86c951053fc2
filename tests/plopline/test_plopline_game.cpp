/*
 * Checks the rules of a two-colour disc-dropping game on a 7 by 6 grid: dropping discs, results,
 * undo, take-back, level names and the check of a position. Most tests are table-driven: Qt Test
 * runs a slot once for each row that the slot of the same name ending in _data adds, and QFETCH
 * reads the values by column name. A test builds a Game from a grid text and the side to move,
 * plays a list of columns, then compares board, turn, outcome and move count. Each test builds its
 * own Game, so none depends on the order in which the slots run.
 */
#include "plopline_fixtures.h"

#include "plopline/game.h"

#include <QtTest>

using namespace plopline;

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so both enums are
// declared to it. The macro specialises a template and has to stand outside any namespace, hence
// the full names.
Q_DECLARE_METATYPE(plopline::Outcome)
Q_DECLARE_METATYPE(plopline::PositionFault)

namespace {

// A grid text lists the six rows from top to bottom, split by slashes, with seven cells in each.
// The last group is row 5, where the first disc in a column lands.
const char* const EMPTY_GRID = "......./......./......./......./......./.......";
// Red holds columns 0 to 2 of the bottom row, so a red disc in column 3 lands in row 5 and makes
// four. Any other column leaves the game running.
const char* const RED_WINS_NEXT = "......./......./......./......./YYY..../RRR....";

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    void new_game() {
        const Game game;
        QCOMPARE(game.board(), Board());
        QCOMPARE(game.current_player(), RED);
        QCOMPARE(game.outcome(), Outcome::Playing);
        QVERIFY(!game.is_over());
        QCOMPARE(game.move_count(), 0);
        QVERIFY(game.moves().empty());
    }

    // Columns played one after another from a start grid; a refused column changes nothing.
    void play_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("to_move");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("next");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("placed"); // how many of the columns were taken
        // Values are streamed in the order of the addColumn calls above and must match their
        // types. A const char* such as EMPTY_GRID is stored as a QString.
        QTest::newRow("the turn passes")
            << EMPTY_GRID << int(RED) << QList<int>{3} << "......./......./......./......./......./...R..."
            << int(YELLOW) << Outcome::Playing << 1;
        // Red lands in row 5 of column 3, yellow on top of it in row 4, and red in row 5 of column
        // 4. Three discs are down, so yellow is next.
        QTest::newRow("discs stack and alternate")
            << EMPTY_GRID << int(RED) << QList<int>{3, 3, 4}
            << "......./......./......./......./...Y.../...RR.." << int(YELLOW) << Outcome::Playing << 3;
        // The turn does not pass after the winning disc: "next" is still the side that made it.
        // The rows for yellow's wins and the draw expect the same.
        QTest::newRow("red wins in a row, red stays to move")
            << "......./......./......./......./YYY..../RRR...." << int(RED) << QList<int>{3}
            << "......./......./......./......./YYY..../RRRR..." << int(RED) << Outcome::RedWins << 1;
        QTest::newRow("yellow wins in a column")
            << "......./......./......./Y....../Y....../YRRR..." << int(YELLOW) << QList<int>{0}
            << "......./......./Y....../Y....../Y....../YRRR..." << int(YELLOW) << Outcome::YellowWins << 1;
        // The new disc lands in row 5 of column 0 and completes the diagonal through (4, 1), (3,
        // 2) and (2, 3).
        QTest::newRow("yellow wins on a diagonal")
            << "......./......./...Y.../..YR.../.YRR.../.RRY..." << int(YELLOW) << QList<int>{0}
            << "......./......./...Y.../..YR.../.YRR.../YRRY..." << int(YELLOW) << Outcome::YellowWins << 1;
        QTest::newRow("the 42nd disc without a line draws")
            << "RRYYRR./YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << int(YELLOW) << QList<int>{6}
            << FULL_NO_LINE << int(YELLOW) << Outcome::Draw << 1;
        // The last disc fills the grid and also joins columns 3 to 6 of the top row. A line has to
        // be looked for before a full grid, or this would count as a draw.
        QTest::newRow("the 42nd disc with a line wins")
            << "RRYRRR./YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << int(RED) << QList<int>{6}
            << "RRYRRRR/YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << int(RED) << Outcome::RedWins << 1;
        // The colours alternate in column 2, so it is full without holding a line. The refusal
        // leaves red to move and the game still running.
        QTest::newRow("a full column is refused")
            << "..R..../..Y..../..R..../..Y..../..R..../..Y...." << int(RED) << QList<int>{2}
            << "..R..../..Y..../..R..../..Y..../..R..../..Y...." << int(RED) << Outcome::Playing << 0;
        // These are the columns just outside the valid range of 0 to 6.
        QTest::newRow("no column left or right")
            << EMPTY_GRID << int(RED) << QList<int>{-1, 7} << EMPTY_GRID << int(RED) << Outcome::Playing << 0;
        // Column 3 wins, so the drops into columns 4 and 0 are refused although both have room.
        // Only one of the three counts as placed.
        QTest::newRow("nothing after a win")
            << "......./......./......./......./YYY..../RRR...." << int(RED) << QList<int>{3, 4, 0}
            << "......./......./......./......./YYY..../RRRR..." << int(RED) << Outcome::RedWins << 1;
    }
    void play() {
        QFETCH(QString, start);
        QFETCH(int, to_move);
        QFETCH(QList<int>, columns);
        QFETCH(QString, after);
        QFETCH(int, next);
        QFETCH(Outcome, outcome);
        QFETCH(int, placed);
        Game game(grid(qPrintable(start)), to_move);
        int taken = 0;
        for (const int col : columns) {
            // The open row is read before the drop, since the drop fills it. Refused columns such
            // as -1 and 7 pass through here too, so get_next_open_row has to cope with them.
            const int row = game.board().get_next_open_row(col);
            // A copy of the whole game, against which a refused drop is compared.
            const Game before = game;
            const PlayResult result = game.play(col);
            if (result.placed) {
                ++taken;
                QCOMPARE(result.row, row);
                QCOMPARE(result.outcome, game.outcome());
            } else {
                QCOMPARE(game.board(), before.board());
                QCOMPARE(game.current_player(), before.current_player());
                QCOMPARE(game.move_count(), before.move_count());
            }
        }
        QCOMPARE(taken, placed);
        QCOMPARE(game.board(), grid(qPrintable(after)));
        QCOMPARE(game.current_player(), next);
        QCOMPARE(game.outcome(), outcome);
        QCOMPARE(game.is_over(), outcome != Outcome::Playing);
        // Only moves made through play() count. A start grid with 41 discs on it still ends with a
        // count of 1 after the last drop.
        QCOMPARE(game.move_count(), placed);
    }

    void moves_are_listed_in_order() {
        Game game;
        for (const int col : {3, 3, 0, 6})
            QVERIFY(game.play(col).placed);
        // A Move is written as column, row, player. The second disc in column 3 rests on the
        // first, so its row is 4 instead of 5.
        const std::vector<Move> expected{{3, 5, RED}, {3, 4, YELLOW}, {0, 5, RED}, {6, 5, YELLOW}};
        QCOMPARE(game.moves(), expected);
        QCOMPARE(game.move_count(), 4);

        game.reset();
        QCOMPARE(game.board(), Board());
        QCOMPARE(game.current_player(), RED);
        QVERIFY(game.moves().empty());
    }

    // Columns played, then moves taken back: the game is as it was before those moves.
    void undo_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("to_move");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("taken"); // how many undos took a move back
        QTest::newRow("nothing played")
            << EMPTY_GRID << int(RED) << QList<int>{} << 1 << EMPTY_GRID << int(RED) << 0;
        QTest::newRow("one of two") << EMPTY_GRID << int(RED) << QList<int>{3, 3} << 1
                                    << "......./......./......./......./......./...R..." << int(YELLOW) << 1;
        // Five undos meet three moves: three are taken back, and the other two find nothing and
        // leave the empty grid alone.
        QTest::newRow("all and more")
            << EMPTY_GRID << int(RED) << QList<int>{3, 3, 0} << 5 << EMPTY_GRID << int(RED) << 3;
        // Undoing the winning disc must also clear the result, so that the game runs again with
        // red to move.
        QTest::newRow("a win") << "......./......./......./......./YYY..../RRR...." << int(RED)
                               << QList<int>{3} << 1 << "......./......./......./......./YYY..../RRR...."
                               << int(RED) << 1;
        QTest::newRow("a draw") << "RRYYRR./YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << int(YELLOW)
                                << QList<int>{6} << 1 << "RRYYRR./YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR"
                                << int(YELLOW) << 1;
        // Moves made before the game was taken up are not known, so they stay.
        QTest::newRow("not past the position")
            << RED_WINS_NEXT << int(RED) << QList<int>{6, 6} << 3 << RED_WINS_NEXT << int(RED) << 2;
    }
    void undo() {
        QFETCH(QString, start);
        QFETCH(int, to_move);
        QFETCH(QList<int>, columns);
        QFETCH(int, undos);
        QFETCH(QString, after);
        QFETCH(int, next);
        QFETCH(int, taken);
        Game game(grid(qPrintable(start)), to_move);
        for (const int col : columns)
            QVERIFY(game.play(col).placed);
        // A copy of the move list that shrinks along with the game, so its last entry is the move
        // the next undo should return.
        std::vector<Move> played = game.moves();
        int took = 0;
        for (int n = 0; n < undos; ++n) {
            const auto move = game.undo();
            // An empty result means no move was left. The loop carries on, so that repeated undos
            // on an exhausted game are tried as well.
            if (!move)
                continue;
            ++took;
            QCOMPARE(*move, played.back()); // the last move goes first
            played.pop_back();
            // The turn goes back to whoever made the removed move. This also holds after a win or
            // draw, where the turn had not passed on.
            QCOMPARE(game.current_player(), move->player);
        }
        QCOMPARE(took, taken);
        QCOMPARE(game.board(), grid(qPrintable(after)));
        QCOMPARE(game.current_player(), next);
        // No row needs its own outcome, because each start grid is still undecided.
        QCOMPARE(game.outcome(), Outcome::Playing);
        QCOMPARE(game.moves(), played);
    }

    // Taking back to the person's turn: one move between two people; against the computer its
    // reply and the person's move before it, or the person's move alone when that came last.
    void take_back_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<int>>("columns"); // played from the empty grid, red first
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("next");
        const QString R3 = QStringLiteral("......./......./......./......./......./...R...");
        // Yellow's disc goes and yellow is to move again: between two people, either colour can be
        // the one taking back.
        QTest::newRow("two people: yellow's move") << "Local" << QList<int>{3, 3} << 1 << R3 << int(YELLOW);
        QTest::newRow("two people: red's move") << "Local" << QList<int>{3} << 1 << EMPTY_GRID << int(RED);
        // Yellow's disc in column 6 and red's in column 0 both go, which leaves the first two
        // discs and red to move.
        QTest::newRow("computer: its reply and the move before")
            << "Hard" << QList<int>{3, 3, 0, 6} << 2 << "......./......./......./......./...Y.../...R..."
            << int(RED);
        // Red moved last and yellow has not answered, so only red's disc in column 0 goes.
        // Removing two would leave the turn with yellow.
        QTest::newRow("computer: a move still waiting for its reply")
            << "Master" << QList<int>{3, 3, 0} << 1 << "......./......./......./......./...Y.../...R..."
            << int(RED);
        QTest::newRow("computer: the first move alone")
            << "Easy" << QList<int>{3} << 1 << EMPTY_GRID << int(RED);
        QTest::newRow("nothing played") << "Medium" << QList<int>{} << 0 << EMPTY_GRID << int(RED);
    }
    void take_back() {
        QFETCH(QString, level);
        QFETCH(QList<int>, columns);
        QFETCH(int, taken);
        QFETCH(QString, after);
        QFETCH(int, next);
        Game game;
        for (const int col : columns)
            QVERIFY(game.play(col).placed);
        // value() throws when the text names no level, so a misspelt level in a row cannot pass
        // unnoticed.
        QCOMPARE(game.take_back(level_from_name(level.toStdString()).value()), taken);
        QCOMPARE(game.board(), grid(qPrintable(after)));
        QCOMPARE(game.current_player(), next);
        // What remains is the moves played less those taken: 4 - 2 = 2 in the row with a computer
        // reply.
        QCOMPARE(game.move_count(), static_cast<int>(columns.size()) - taken);
    }

    // The computer's win goes back with the move before it; the person's win alone.
    void take_back_after_a_result_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("to_move");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("taken");
        // Red's disc in column 3 ends the game before yellow can reply, so one move is enough to
        // give red the turn back.
        QTest::newRow("the person's win") << RED_WINS_NEXT << int(RED) << QList<int>{3} << 1;
        QTest::newRow("the computer's win")
            << "......./......./......./Y....../Y....../YRR...." << int(RED) << QList<int>{4, 0} << 2;
    }
    void take_back_after_a_result() {
        QFETCH(QString, start);
        QFETCH(int, to_move);
        QFETCH(QList<int>, columns);
        QFETCH(int, taken);
        Game game(grid(qPrintable(start)), to_move);
        for (const int col : columns)
            QVERIFY(game.play(col).placed);
        QVERIFY(game.is_over());
        // Red is the person's side here, so both rows must end with red to move on the start grid.
        QCOMPARE(game.take_back(Level::Hard), taken);
        QCOMPARE(game.board(), grid(qPrintable(start)));
        QCOMPARE(game.current_player(), RED);
        QCOMPARE(game.outcome(), Outcome::Playing);
    }

    void level_names_round_trip() {
        for (const Level level : {Level::Local, Level::Easy, Level::Medium, Level::Hard, Level::Master})
            QCOMPARE(level_from_name(level_name(level)), std::optional<Level>(level));
        // Names are matched with regard to case: "Master" is accepted in the take-back rows, while
        // "master" gives no level.
        QCOMPARE(level_from_name("master"), std::optional<Level>());
        QCOMPARE(level_from_name(""), std::optional<Level>());
    }

    void taken_up_on_a_position_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("running") << "......./......./......./......./YYY..../RRR...." << Outcome::Playing;
        QTest::newRow("red line") << "......./......./......./......./YYY..../RRRR..." << Outcome::RedWins;
        QTest::newRow("yellow line") << "......./......./Y....../Y....../Y....../YRRR..."
                                     << Outcome::YellowWins;
        QTest::newRow("full, no line") << FULL_NO_LINE << Outcome::Draw;
        QTest::newRow("full with a line")
            << "RRYRRRR/YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << Outcome::RedWins;
    }
    void taken_up_on_a_position() {
        QFETCH(QString, text);
        QFETCH(Outcome, outcome);
        const Board board = grid(qPrintable(text));
        // The free function and the constructor below must judge a grid alike, so both are held to
        // the same expected outcome.
        QCOMPARE(outcome_of(board), outcome);
        // Yellow is passed for each row, whatever the disc counts say. The constructor keeps the
        // side it is given and does not work it out from the grid.
        const Game game(board, YELLOW);
        QCOMPARE(game.outcome(), outcome);
        QCOMPARE(game.current_player(), YELLOW);
        QCOMPARE(game.board(), board);
        // Discs already on the grid are not moves of this game, so there is nothing to undo.
        QCOMPARE(game.move_count(), 0);
    }

    void reachable_positions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("to_move");
        QTest::addColumn<PositionFault>("fault");
        QTest::addColumn<int>("column");
        // Column -1 goes with each result that points at no column. Only a floating disc names
        // one.
        QTest::newRow("empty, red to move") << EMPTY_GRID << int(RED) << PositionFault::None << -1;
        // Red moves first, so equal counts mean red is to move and one extra red disc means yellow
        // is. Other combinations give DiscCount.
        QTest::newRow("empty, yellow to move") << EMPTY_GRID << int(YELLOW) << PositionFault::DiscCount << -1;
        QTest::newRow("one red disc, yellow to move")
            << "......./......./......./......./......./...R..." << int(YELLOW) << PositionFault::None << -1;
        QTest::newRow("one red disc, red to move") << "......./......./......./......./......./...R..."
                                                   << int(RED) << PositionFault::DiscCount << -1;
        QTest::newRow("yellow ahead") << "......./......./......./......./......./..YRY.." << int(RED)
                                      << PositionFault::DiscCount << -1;
        // The first floating disc met from the top row down names the column.
        QTest::newRow("floating discs") << "......./......./.....R./......./.Y...../.....Y." << int(RED)
                                        << PositionFault::FloatingDisc << 5;
        // One red disc with red to move is a wrong count too, but the floating disc is the fault
        // reported, with its column 2.
        QTest::newRow("floating before a wrong count") << "......./......./......./..R..../......./......."
                                                       << int(RED) << PositionFault::FloatingDisc << 2;
        // Four red discs against three with yellow to move is a correct count, so the finished
        // line is the only fault left to report.
        QTest::newRow("won") << "......./......./......./......./YYY..../RRRR..." << int(YELLOW)
                             << PositionFault::AlreadyWon << -1;
        // A full grid without a line is no fault, even though no further disc fits.
        QTest::newRow("full, no line") << FULL_NO_LINE << int(RED) << PositionFault::None << -1;
    }
    void reachable_positions() {
        QFETCH(QString, text);
        QFETCH(int, to_move);
        QFETCH(PositionFault, fault);
        QFETCH(int, column);
        const PositionCheck check = check_position(grid(qPrintable(text)), to_move);
        QCOMPARE(check.fault, fault);
        QCOMPARE(check.column, column);
    }
};

// This main creates no application object, which is enough because the tests use only game logic
// and open no window.
QTEST_APPLESS_MAIN(TestGame)
#include "test_plopline_game.moc"
