/*
 * Drives a real Doublix window with key presses and clicks, and reads the outcome from its labels,
 * its game state, the score file and moves.csv. Tests that need a known position place it through
 * set_board, set_counters or finish_with_key, which all hand a prepared game to start_from, and
 * then send input. Both files are looked up in the current directory, so init moves into a
 * temporary one and clears what an earlier test left. One rule runs through the tests: a finished
 * game is recorded when a move key finds it over, and once only.
 */
#include "doublix_fixtures.h"
#include "doublix_window_fixtures.h"

#include "common/announcer.h"
#include "common/game_keys.h"
#include "common/random.h"
#include "common/scores.h"
#include "doublix/Doublix.h"
#include "doublix/expectimax.h"
#include "doublix/solver.h"
#include "tests/fixtures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using doublix::Direction;

namespace {

// No cell is empty and no two neighbours are equal, so each of the four slides is refused and the
// game counts as over.
const QString STUCK = "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128";

// A left click at a point of the window, delivered to whatever child lies there, as a player's would be.
void click_at(QWidget& window, QPoint point) {
    fixtures::press_at(window, point);
}

// These are the centres of the buttons in window coordinates: Restart at 362, 10 with a size of
// 140 by 50 gives 432, 35. They have to follow the geometry checked in start_state; otherwise the
// clicks land on another child or on the board.
const QPoint RESTART_POINT(432, 35);
const QPoint HIGH_SCORES_POINT(592, 35);
const QPoint AI_SOLVER_POINT(512, 733);

// Takes up the window's game on another board; the counters and the history stay as they are.
void set_board(Doublix& window, const QString& text) {
    // The game is copied, changed and handed back, so the window refreshes its labels the same way
    // as for any game it takes up.
    doublix::GameState game = window.game();
    game.set_board(board_from(text));
    window.start_from(game);
}

// Takes up the window's game with other counters; the board stays as it is.
void set_counters(Doublix& window, int moves, int points, std::vector<std::pair<int, int>> history = {}) {
    doublix::GameState game = window.game();
    game.set_counters(moves, points, std::move(history));
    window.start_from(game);
}

// Puts the game on a board no move can change, with the given counters, and presses a move key.
void finish_with_key(Doublix& window, int points, int moves, Qt::Key key) {
    // Points come before moves here, as in a line of the score file, while set_counters takes
    // moves first. The game is built afresh, so its history is empty. The key should be one of the
    // move keys, since Space does not record a finished game.
    doublix::GameState game;
    game.set_board(board_from(STUCK));
    game.set_counters(moves, points);
    window.start_from(game);
    QTest::keyClick(&window, key);
}

using fixtures::score_lines;

} // namespace

class TestDoublixWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The directory the program was started in. QTemporaryDir belongs to the test object and is
    // shared by its tests, so the current directory has to be moved back out before it is deleted.
    QString previous_dir;

private slots:
    void init() {
        // Starting boards and new tiles come from this generator; a fixed seed makes a failure
        // repeatable.
        common::rng().seed(2024);
        previous_dir = QDir::currentPath();
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QFile::remove(common::SCORE_FILE);
        // The name moves.csv may be left over as a file or, from the test of an unwritable
        // history, as a directory. Each call deals with one of the two and simply fails on the
        // other, so both are needed.
        QFile::remove("moves.csv");
        QDir().rmdir("moves.csv");
    }
    void cleanup() { QDir::setCurrent(previous_dir); }

    // The player's language reaches every text of the window; without a catalogue, English as written.
    void texts_follow_the_players_language_data() {
        QTest::addColumn<QString>("language");
        // Restart, High Scores, AI Solver, Game Over!, Score: 0, Moves: 0, Play Again
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "en" << QStringList{"Restart",  "High Scores", "AI Solver", "Game Over!",
                                                        "Score: 0", "Moves: 0",    "Play Again"};
        QTest::newRow("German") << "de" << QStringList{"Neustart",  "Rekorde", "KI-Löser",  "Spiel vorbei!",
                                                       "Punkte: 0", "Züge: 0", "Neue Runde"};
        QTest::newRow("French") << "fr"
                                << QStringList{"Relancer",  "Records",   "Solveur IA", "Partie terminée !",
                                               "Score : 0", "Coups : 0", "Rejouer"};
        QTest::newRow("Spanish") << "es" << QStringList{"Reiniciar",           "Récords",   "Solución IA",
                                                        "¡Fin de la partida!", "Puntos: 0", "Jugadas: 0",
                                                        "Otra partida"};
    }
    void texts_follow_the_players_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // The language has to be in force before the window is built, because the texts are read
        // right after construction. Declared first, it is also undone after the window is
        // destroyed.
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Doublix window;
        QCOMPARE(window.reset_button()->text(), texts[0]);
        QCOMPARE(window.high_score_button()->text(), texts[1]);
        QCOMPARE(window.ai_solve_button()->text(), texts[2]);
        // The result label carries its text from the start and is merely hidden, so it can be
        // checked without ending a game.
        QCOMPARE(window.result_label()->text(), texts[3]);
        QCOMPARE(window.score_label()->text(), texts[4]);
        QCOMPARE(window.moves_label()->text(), texts[5]);
        const auto fits = fixtures::text_fits;
        // No text is cut off by its button or label, large scores included.
        for (QPushButton* button :
             {window.reset_button(), window.high_score_button(), window.ai_solve_button()})
            QVERIFY2(fits(button, button->text(), 8), qPrintable(button->text()));
        QVERIFY2(fits(window.result_label(), window.result_label()->text(), 0), qPrintable(texts[3]));
        // Merging two 2s turns 99990 into 99994 and makes the move count 9999, so five digits of
        // score and four of moves have to fit after a real update of the labels.
        set_counters(window, 9998, 99990);
        set_board(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key_Left);
        QVERIFY(window.score_label()->text().endsWith("99994"));
        QVERIFY2(fits(window.score_label(), window.score_label()->text(), 0),
                 qPrintable(window.score_label()->text()));
        // English has always clipped a very long game's moves; a translation must not be worse.
        if (language != QLatin1String("en"))
            QVERIFY2(fits(window.moves_label(), window.moves_label()->text(), 0),
                     qPrintable(window.moves_label()->text()));
        // A long translation may change the label's width, but its middle has to stay where the
        // 300 pixel wide place has its own. One pixel is allowed because QRect rounds the centre
        // of an even width.
        QVERIFY(std::abs(window.result_label()->geometry().center().x() -
                         QRect(362, 708, 300, 50).center().x()) <= 1);

        // The hint's direction, smaller where its place needs it.
        set_board(window, "0 0 2 2 / 0 0 0 4 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key_H);
        // The search is run again on the unchanged board instead of naming a direction here, so
        // this test checks the translated wording and its fit, not the quality of the hint.
        const auto direction = doublix::best_direction(window.game().board());
        QVERIFY(direction);
        QCOMPARE(window.hint_label()->text(), doublix::hint_text(*direction));
        QVERIFY2(fits(window.hint_label(), window.hint_label()->text(), 0),
                 qPrintable(window.hint_label()->text()));

        finish_with_key(window, 20, 3, Qt::Key_Left);
        QCOMPARE(window.reset_button()->text(), texts[6]);
        QVERIFY2(fits(window.reset_button(), texts[6], 8), qPrintable(texts[6]));
    }

    void start_state() {
        Doublix window;
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QString("Doublix"));
        QCOMPARE(window.size(), QSize(1024, 768));
        // Equal minimum and maximum sizes mean the window cannot be resized, which the fixed click
        // points and pixel positions in these tests rely on.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(tile_count(window.game().board()), 2);
        QCOMPARE(window.game().moves(), 0);
        QCOMPARE(window.game().points(), 0);
        QCOMPARE(window.moves_label()->text(), QString("Moves: 0"));
        QCOMPARE(window.score_label()->text(), QString("Score: 0"));
        QCOMPARE(window.reset_button()->text(), QString("Restart"));
        QCOMPARE(window.high_score_button()->text(), QString("High Scores"));
        QCOMPARE(window.ai_solve_button()->text(), QString("AI Solver"));
        QVERIFY(window.ai_solve_button()->isVisible());
        QVERIFY(window.result_label()->isHidden());
        QCOMPARE(window.result_label()->text(), QString("Game Over!"));

        QCOMPARE(window.reset_button()->geometry(), QRect(362, 10, 140, 50));
        QCOMPARE(window.high_score_button()->geometry(), QRect(522, 10, 140, 50));
        // This button lies inside the place of the result label in the next check, 442 to 582
        // within 362 to 662. The two must therefore never show together: at the game over one is
        // hidden and the other appears.
        QCOMPARE(window.ai_solve_button()->geometry(), QRect(442, 708, 140, 50));
        QCOMPARE(window.result_label()->geometry(), QRect(362, 708, 300, 50));
        QCOMPARE(window.moves_label()->geometry(), QRect(198, 16, 160, 50));
        QCOMPARE(window.score_label()->geometry(), QRect(680, 16, 180, 50));
        QCOMPARE(window.result_label()->alignment(), Qt::AlignCenter);
        QCOMPARE(window.focusPolicy(), Qt::StrongFocus);
        for (QPushButton* button :
             {window.reset_button(), window.high_score_button(), window.ai_solve_button()}) {
            // With NoFocus a click or the Tab key does not move the keyboard to a button, so arrow
            // keys keep reaching the board. The program itself can still give a button the focus,
            // as it does with Play Again.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void keys_move_the_board_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // The single 8 starts in row 1, column 1, so a slide changes one coordinate: Left keeps
        // row 1 and ends in column 0, Down keeps column 1 and ends in row 3.
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 1 << 0;
        QTest::newRow("A") << int(Qt::Key_A) << 1 << 0;
        QTest::newRow("right arrow") << int(Qt::Key_Right) << 1 << 3;
        QTest::newRow("D") << int(Qt::Key_D) << 1 << 3;
        QTest::newRow("up arrow") << int(Qt::Key_Up) << 0 << 1;
        QTest::newRow("W") << int(Qt::Key_W) << 0 << 1;
        QTest::newRow("down arrow") << int(Qt::Key_Down) << 3 << 1;
        QTest::newRow("S") << int(Qt::Key_S) << 3 << 1;
    }
    void keys_move_the_board() {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(int, col);
        Doublix window;
        set_board(window, "0 0 0 0 / 0 8 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(window.game().board()[row][col], 8);
        // A successful slide adds one new tile beside the 8. Nothing merged, so the score stays at
        // 0 while the move counts.
        QCOMPARE(tile_count(window.game().board()), 2);
        QCOMPARE(window.moves_label()->text(), QString("Moves: 1"));
        QCOMPARE(window.score_label()->text(), QString("Score: 0"));
    }

    void counters_show_points_and_moves() {
        Doublix window;
        set_board(window, "4 4 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.score_label()->text(), QString("Score: 8"));
        QCOMPARE(window.moves_label()->text(), QString("Moves: 1"));
    }

    void a_key_that_changes_nothing() {
        Doublix window;
        // The top row is already packed to the left and no row has equal neighbours, so Left is
        // refused. The empty cell still leaves other moves, which is why the refused key must not
        // be taken for the game over.
        set_board(window, "2 4 8 0 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128");
        const QString before = board_text(window.game().board());
        QTest::keyClick(&window, Qt::Key_Left);
        QTest::keyClick(&window, Qt::Key_X); // not a game key
        QCOMPARE(board_text(window.game().board()), before);
        QCOMPARE(window.moves_label()->text(), QString("Moves: 0"));
        QCOMPARE(window.score_label()->text(), QString("Score: 0"));
        QVERIFY(window.result_label()->isHidden());
        QVERIFY(!window.ai_solve_button()->isHidden());
        QVERIFY(!QFile::exists(common::SCORE_FILE));
    }

    void the_first_game_over_records_once() {
        Doublix window;
        finish_with_key(window, 812, 96, Qt::Key_Left);
        QVERIFY(!window.result_label()->isHidden());
        QVERIFY(window.ai_solve_button()->isHidden());
        QCOMPARE(window.reset_button()->text(), QString("Play Again"));
        QCOMPARE(score_lines().size(), 1);
        // A score line begins with the points and then the moves; what follows is left out of the
        // comparison.
        QVERIFY(score_lines()[0].startsWith("812,96,"));

        // Space is included because it starts the solver, which has nothing to play here and must
        // not record the game a second time.
        for (const auto key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space})
            QTest::keyClick(&window, key);
        QCOMPARE(score_lines().size(), 1);
        QVERIFY(!window.result_label()->isHidden());
        const auto records = common::load_scores(common::RecordKind::Doublix);
        QCOMPARE(records.size(), std::size_t(1));
        QCOMPARE(records[0].score, 812);
        QCOMPARE(records[0].moves, 96);
    }

    // The AI Solver button plays the game out without recording it; the next move key finds the
    // game over and records it with the solver's moves counted.
    void play_out_records_only_after_a_key() {
        Doublix window;
        click_at(window, AI_SOLVER_POINT);
        QVERIFY(doublix::is_game_over(window.game().board()));
        // A loose lower bound: it shows that the solver played a whole game in that one click,
        // without tying the test to an exact length.
        QVERIFY(window.game().moves() > 10);
        QCOMPARE(window.moves_label()->text(), "Moves: " + QString::number(window.game().moves()));
        QCOMPARE(window.score_label()->text(), "Score: " + QString::number(window.game().points()));
        // The solver enters each of its moves in the history, just as moves made by key are, so a
        // saved history would have no gaps after a play-out.
        QCOMPARE(window.game().move_history().size(), std::size_t(window.game().moves()));
        QVERIFY(!window.result_label()->isHidden());
        QVERIFY(window.ai_solve_button()->isHidden());
        QCOMPARE(window.reset_button()->text(), QString("Play Again"));
        QVERIFY(!QFile::exists(common::SCORE_FILE));

        // The count is taken before the keys so that the recorded line can be checked against the
        // solver's own moves; neither Space nor the refused Down may add to it.
        const int moves = window.game().moves();
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(window.game().moves(), moves);
        QVERIFY(!QFile::exists(common::SCORE_FILE));

        QTest::keyClick(&window, Qt::Key_Down);
        QCOMPARE(score_lines().size(), 1);
        QVERIFY(score_lines()[0].startsWith(QString("%1,%2,").arg(window.game().points()).arg(moves)));
    }

    void space_plays_out_like_the_button() {
        Doublix window;
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(doublix::is_game_over(window.game().board()));
        QVERIFY(window.ai_solve_button()->isHidden());
    }

    void play_again_starts_over() {
        Doublix window;
        finish_with_key(window, 300, 40, Qt::Key_Up);
        QCOMPARE(window.reset_button()->text(), QString("Play Again"));

        click_at(window, RESTART_POINT);
        QCOMPARE(window.reset_button()->text(), QString("Restart"));
        QCOMPARE(window.moves_label()->text(), QString("Moves: 0"));
        QCOMPARE(window.score_label()->text(), QString("Score: 0"));
        QVERIFY(window.result_label()->isHidden());
        QVERIFY(!window.ai_solve_button()->isHidden());
        QCOMPARE(window.game().moves(), 0);
        QCOMPARE(window.game().points(), 0);
        QVERIFY(window.game().move_history().empty());
        QCOMPARE(tile_count(window.game().board()), 2);
        // The one line comes from the move key in finish_with_key. A second line here would mean
        // that starting over records the old game again.
        QCOMPARE(score_lines().size(), 1); // the reset itself records nothing

        // A reset in the middle of a game records nothing either.
        set_board(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key_Left);
        click_at(window, RESTART_POINT);
        QCOMPARE(score_lines().size(), 1);
        // Saving the history is off unless it is switched on, so two resets have left no file.
        QVERIFY(!QFile::exists("moves.csv"));

        // The new game is recorded when a key finds it over, as the first one was.
        click_at(window, AI_SOLVER_POINT);
        // The second line shows that a reset clears the mark that a game has been recorded; if it
        // stayed set, later games in the same window would never reach the score file.
        QTest::keyClick(&window, Qt::Key_Down);
        QCOMPARE(score_lines().size(), 2);
    }

    // After any button, the keys still reach the board: no button ever holds the focus.
    void keys_reach_the_board_after_buttons() {
        Doublix window;
        QApplication::setActiveWindow(&window);
        // focusWidget gives null while no window of the application is active, so the test has to
        // wait for activation before it can say anything about focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), &window);

        click_at(window, RESTART_POINT);
        QCOMPARE(QApplication::focusWidget(), &window);

        bool dialog_seen = false;
        // The click below does not return until the dialog is closed, so the code that closes it
        // is queued beforehand and runs in the dialog's own event loop. A failed QVERIFY in the
        // lambda leaves just the lambda, which is why the outcome is also carried out in
        // dialog_seen.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<common::HighScoresDialog*>(QApplication::activeModalWidget());
            dialog_seen = dialog != nullptr && dialog->parentWidget() == &window;
            if (!dialog)
                return;
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::mouseClick(dialog->close_button, Qt::LeftButton);
        });
        click_at(window, HIGH_SCORES_POINT);
        QVERIFY(dialog_seen);
        // The window system may hand the focus back some time after the dialog closes, so the
        // comparison is retried until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), &window);

        set_board(window, "0 0 0 0 / 0 8 0 0 / 0 0 0 0 / 0 0 0 0");
        // Sent to whichever widget has the focus, as a keyboard would do; sending it to the window
        // directly would pass even if a button had kept the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(window.game().board()[1][0], 8);
    }

    // At the game over Play Again holds the focus, for a listener; the keys reach the game from there
    // as a keyboard sends them, to the focused button: a slide is refused aloud, with or without a
    // modifier, and Space and Return press Play Again.
    void keys_from_play_again_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("new_game");
        QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
        // Keypad arrows arrive with this modifier set, so a test for no modifiers at all would
        // miss them.
        QTest::newRow("keypad up arrow") << int(Qt::Key_Up) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Shift+right arrow") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << false;
        QTest::newRow("W") << int(Qt::Key_W) << int(Qt::NoModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    }
    void keys_from_play_again() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, new_game);
        Doublix window;
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        finish_with_key(window, 300, 40, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), window.reset_button());
        // Another announcement is put in first, so that the refusal found later must have been
        // spoken because of the key pressed here and not by the one that ended the game.
        common::announce(&window, QStringLiteral("before"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Space and Return act on the focused button, so Space starts a new game here although it
        // runs the solver when the board has the keyboard.
        if (new_game) {
            QCOMPARE(window.game().moves(), 0);
            QCOMPARE(window.reset_button()->text(), QString("Restart"));
            QCOMPARE(tile_count(window.game().board()), 2);
            return;
        }
        QCOMPARE(board_text(window.game().board()), board_text(board_from(STUCK)));
        // The counter still shows the 40 set by finish_with_key: a refused slide counts as no
        // move.
        QCOMPARE(window.game().moves(), 40);
        QCOMPARE(fixtures::board_said(window), common::game_over_refusal());
        // The focus stays where it was put for the listener.
        QCOMPARE(QApplication::focusWidget(), window.reset_button());
    }

    void move_history_file_data() {
        QTest::addColumn<bool>("option");
        QTest::newRow("off: nothing written") << false;
        QTest::newRow("on: written at the reset") << true;
    }
    void move_history_file() {
        QFETCH(bool, option);
        Doublix window;
        if (option) // off is how a window starts
            DoublixTestAccess::set_save_move_history(window, true);
        set_board(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key_Left);
        // Swapping the board keeps the counters and the history, so the next slide becomes move 2
        // of the same game and its points add to the 4 already there.
        set_board(window, "4 4 0 0 / 8 8 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key_Right);
        click_at(window, RESTART_POINT);
        QCOMPARE(QFile::exists("moves.csv"), option);
        if (!option)
            return;
        QFile file("moves.csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The second column is the running total, not the gain of the move: 2 and 2 give 4, then 4
        // and 4 give 8 and 8 and 8 give 16, so 4 plus 24 is 28. Lines end in a carriage return and
        // a line feed on any platform.
        QCOMPARE(file.readAll(), QByteArray("Move Number,Score\r\n1,4\r\n2,28\r\n"));
    }

    void unwritable_move_history_still_resets() {
        // A directory with the file's name makes opening it for writing fail, without depending on
        // permissions, which some accounts ignore.
        QVERIFY(QDir().mkdir("moves.csv"));
        Doublix window;
        DoublixTestAccess::set_save_move_history(window, true);
        QVERIFY(!window.save_move_history_to_csv());
        // The play-out fills the history, so the reset that follows has something to save and
        // meets the failure. It has to go on to the new game all the same.
        QTest::keyClick(&window, Qt::Key_Space);
        click_at(window, RESTART_POINT);
        QCOMPARE(window.game().moves(), 0);
        QCOMPARE(window.reset_button()->text(), QString("Restart"));
        QVERIFY(QDir().rmdir("moves.csv"));
    }

    // H shows the expectimax search's choice beside the score; with no move left it shows nothing.
    void hint_shows_the_search_choice_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("hint"); // empty: no hint shown
        // The greedy solver merges left; the search keeps the board's bottom row for its tiles.
        QTest::newRow("two 2s in the top row") << "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0"
                                               << "\u2193 Down";
        // Right and Down are the two slides that change this board, and it is its own mirror image
        // across the main diagonal. The row therefore pins down which of two matching moves the
        // search prefers.
        QTest::newRow("last cell empty") << "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 0"
                                         << "\u2192 Right";
        // Left moves nothing; the greedy solver slides up, the search right, keeping 128 in its corner.
        QTest::newRow("left moves nothing") << "2 4 8 0 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128"
                                            << "\u2192 Right";
        QTest::newRow("a full top row") << "4 8 16 32 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0"
                                        << "\u2193 Down";
        // An empty QString is the mark for no hint, and the test stops after checking that the
        // label stays hidden.
        QTest::newRow("nothing moves") << STUCK << QString();
    }
    void hint_shows_the_search_choice() {
        QFETCH(QString, board);
        QFETCH(QString, hint);
        Doublix window;
        set_board(window, board);
        QVERIFY(window.hint_label()->isHidden());
        QTest::keyClick(&window, Qt::Key_H);
        QCOMPARE(window.hint_label()->isVisible(), !hint.isEmpty());
        if (hint.isEmpty())
            return;
        QCOMPARE(window.hint_label()->text(), hint);
        // A hint leaves the board alone, so searching it again has to give the same direction.
        // This ties the label to the search itself as well as to the wording in the table.
        const auto choice = doublix::best_direction(window.game().board());
        QVERIFY(choice);
        QCOMPARE(window.hint_label()->text(), doublix::hint_text(*choice));
        // The score label ends at 860 and the hint runs from 866 to 1015, so it fits between the
        // score and the window's edge at 1024 with a few pixels on either side.
        QCOMPARE(window.hint_label()->geometry(), QRect(866, 16, 150, 50));
        // Beside the score, clear of every other child.
        for (const QWidget* other :
             {static_cast<QWidget*>(window.score_label()), static_cast<QWidget*>(window.reset_button()),
              static_cast<QWidget*>(window.high_score_button())})
            QVERIFY(!window.hint_label()->geometry().intersects(other->geometry()));
    }

    // A hint moves nothing and counts nothing: no tile, no counter, no label, no file changes.
    void the_hint_changes_nothing() {
        Doublix window;
        // Switched on so that a history file would be possible at all; with saving off, its
        // absence at the end would show nothing.
        DoublixTestAccess::set_save_move_history(window, true);
        set_board(window, "2 2 0 0 / 0 4 0 0 / 0 0 0 0 / 0 0 0 0");
        set_counters(window, 7, 40, {{7, 40}});
        QTest::keyClick(&window, Qt::Key_H);
        // A second press keeps the hint in place; H does not switch it on and off.
        QTest::keyClick(&window, Qt::Key_H);
        QVERIFY(window.hint_label()->isVisible());
        QCOMPARE(board_text(window.game().board()), QString("2 2 0 0 / 0 4 0 0 / 0 0 0 0 / 0 0 0 0"));
        QCOMPARE(window.game().moves(), 7);
        QCOMPARE(window.game().points(), 40);
        QCOMPARE(window.game().move_history().size(), std::size_t(1));
        QCOMPARE(window.moves_label()->text(), QString("Moves: 7"));
        QCOMPARE(window.score_label()->text(), QString("Score: 40"));
        QVERIFY(!QFile::exists(common::SCORE_FILE));
        QVERIFY(!QFile::exists("moves.csv"));
    }

    // The hint stays until the next move: a key that moves nothing keeps it; a move, the play-out
    // and a new game take it away.
    void the_hint_lasts_until_the_next_move_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("stays");
        // The top row is packed to the left with one empty cell at its end, so one board serves
        // both kinds of key: Left is refused, while Up and Right change it.
        const QString left_blocked = "2 4 8 0 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128";
        QTest::newRow("a key that moves nothing") << left_blocked << int(Qt::Key_Left) << true;
        QTest::newRow("a key that is no game key") << left_blocked << int(Qt::Key_X) << true;
        QTest::newRow("a move") << left_blocked << int(Qt::Key_Up) << false;
        QTest::newRow("a move other than the hint's") << left_blocked << int(Qt::Key_D) << false;
        QTest::newRow("the play-out") << left_blocked << int(Qt::Key_Space) << false;
    }
    void the_hint_lasts_until_the_next_move() {
        QFETCH(QString, board);
        QFETCH(int, key);
        QFETCH(bool, stays);
        Doublix window;
        set_board(window, board);
        QTest::keyClick(&window, Qt::Key_H);
        QVERIFY(window.hint_label()->isVisible());
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(window.hint_label()->isVisible(), stays);
    }

    void a_new_game_takes_the_hint_away() {
        Doublix window;
        // The random starting board has two tiles and plenty of room, so there is always a move to
        // suggest.
        QTest::keyClick(&window, Qt::Key_H);
        QVERIFY(window.hint_label()->isVisible());
        click_at(window, RESTART_POINT);
        QVERIFY(window.hint_label()->isHidden());
    }

    // Ctrl+N is what Restart / Play Again does, in either state; Ctrl+H is no hint.
    void ctrl_n_starts_a_new_game_data() {
        QTest::addColumn<bool>("over");
        QTest::newRow("during a game") << false;
        QTest::newRow("after the game over") << true;
    }
    void ctrl_n_starts_a_new_game() {
        QFETCH(bool, over);
        Doublix window;
        if (over) {
            finish_with_key(window, 300, 40, Qt::Key_Left);
        } else {
            set_board(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0");
            QTest::keyClick(&window, Qt::Key_Left);
            QCOMPARE(window.game().moves(), 1);
        }
        // Pressed before the new game starts, because starting one would hide a wrongly shown hint
        // and the check would pass regardless.
        QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(window.hint_label()->isHidden());
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.reset_button()->text(), QString("Restart"));
        QCOMPARE(window.moves_label()->text(), QString("Moves: 0"));
        QCOMPARE(window.game().moves(), 0);
        QCOMPARE(tile_count(window.game().board()), 2);
        QVERIFY(window.result_label()->isHidden());
        // The finishing key accounts for the one line; Ctrl+N adds none, whether it ends a running
        // game or follows a finished one.
        QCOMPARE(score_lines().size(), over ? 1 : 0);
    }

    void ctrl_q_closes_the_window() {
        Doublix window;
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
    }

    // F1 lists the keys over the board; while the list shows, no key plays; Escape or F1 closes it.
    void help_lists_the_keys_data() {
        QTest::addColumn<int>("closing_key");
        QTest::newRow("F1") << int(Qt::Key_F1);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void help_lists_the_keys() {
        QFETCH(int, closing_key);
        Doublix window;
        set_board(window, "0 0 0 0 / 0 8 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(window.keys()->help_overlay()->isVisible());
        QStringList texts;
        // findChildren also searches the nested children, so the labels are found however deeply
        // the list is laid out. The texts are compared whole, including the two spaces after
        // Arrows.
        for (const QLabel* label : window.keys()->help_overlay()->findChildren<QLabel*>())
            texts << label->text();
        for (const char* keys : {"Arrows  W A S D", "Space", "H", "Ctrl+N", "Ctrl+Q", "F1"})
            QVERIFY2(texts.contains(keys), keys);

        // One key of each kind: a slide, the play-out and the hint. The 8 still in its cell, a
        // count of 0 and a hidden hint show that none of them got past the list.
        for (const auto key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_H})
            QTest::keyClick(&window, key);
        QCOMPARE(window.game().board()[1][1], 8);
        QCOMPARE(window.game().moves(), 0);
        QVERIFY(window.hint_label()->isHidden());

        QTest::keyClick(&window, Qt::Key(closing_key));
        QVERIFY(window.keys()->help_overlay()->isHidden());
        // The same key that was held back now moves the 8 to column 0, so closing the list has
        // given the keys back to the game.
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.game().board()[1][0], 8);
    }

    void tile_colours_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        const QColor dark(118, 112, 100);
        const QColor white(255, 255, 255);
        QTest::newRow("empty") << 0 << QColor(50, 50, 50) << white;
        QTest::newRow("2") << 2 << QColor(238, 228, 218) << dark;
        QTest::newRow("4") << 4 << QColor(235, 215, 185) << dark;
        QTest::newRow("8") << 8 << QColor(242, 177, 121) << white;
        QTest::newRow("64") << 64 << QColor(246, 94, 59) << white;
        QTest::newRow("2048") << 2048 << QColor(60, 179, 113) << white;
        QTest::newRow("8192") << 8192 << QColor(138, 43, 226) << white;
        // The colour table does not reach this value, so the tile gets the same dark fill as an
        // empty cell and is told apart by its white number.
        QTest::newRow("16384") << 16384 << QColor(50, 50, 50) << white;
    }
    void tile_colours() {
        QFETCH(int, value);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QCOMPARE(doublix::tile_colors(value), fill);
        QCOMPARE(doublix::get_text_color(value), text);
    }

    // The picture itself: tiles at their squares with rounded corners, gaps in the window's colour,
    // and each number drawn in its colour within its tile.
    void the_board_is_drawn_in_place() {
        Doublix window;
        set_board(window, "2 0 0 0 / 0 2048 0 0 / 0 0 0 0 / 0 0 0 16384");
        // grab renders the window and its children into a picture. Its pixels match window
        // coordinates at a device pixel ratio of 1, which the positions below assume.
        const QImage image = window.grab().toImage();
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        const QColor background(1, 1, 1);
        QCOMPARE(at(0, 0), background);
        // Tiles are 144 pixels square and start every 160 pixels from 200, 72, which leaves gaps
        // of 16. Column 1 thus begins at 360 and row 1 at 232. The sample lies 4 pixels inside the
        // top edge at mid-width, clear of both the rounded corners and the number.
        QCOMPARE(at(200 + 72, 72 + 4), QColor(238, 228, 218));   // top of the 2 tile
        QCOMPARE(at(200 + 143, 72 + 72), QColor(238, 228, 218)); // its right edge
        QCOMPARE(at(200 + 144, 72 + 72), background);            // the gap
        QCOMPARE(at(200, 72), background);                       // the rounded corner
        QCOMPARE(at(360 + 4, 232 + 72), QColor(60, 179, 113));
        QCOMPARE(at(520 + 72, 392 + 72), QColor(50, 50, 50)); // an empty cell
        // The last tile covers 680 to 823 across and 552 to 695 down, so this is its outermost
        // pixel, where the rounding lets the background through.
        QCOMPARE(at(823, 695), background);                   // the grid's last corner
        QCOMPARE(at(680 + 72, 552 + 4), QColor(50, 50, 50));  // a tile beyond the table

        // The numbers' ink lies inside their tiles, left and right of the tile's centre alike.
        const auto ink_columns = [&](int x0, int y0, QColor ink) {
            int left = -1, right = -1;
            for (int x = x0; x < x0 + 144; ++x)
                for (int y = y0; y < y0 + 144; ++y)
                    if (at(x, y) == ink) {
                        // Columns are scanned from left to right, so the first hit fixes the left
                        // edge and the last one found is the right edge. Without a hit left stays
                        // at -1 and the returned margin is negative, which the checks below
                        // reject.
                        if (left < 0)
                            left = x;
                        right = x;
                    }
            return std::make_pair(left - x0, x0 + 143 - right);
        };
        const auto [two_left, two_right] = ink_columns(200, 72, QColor(118, 112, 100));
        // A single digit has to leave more than 30 pixels free on the left. The margins may differ
        // by 6, because the space around a glyph is not the same on both sides.
        QVERIFY2(two_left > 30 && std::abs(two_left - two_right) <= 6,
                 qPrintable(QString("%1 %2").arg(two_left).arg(two_right)));
        // Five digits take up much more of the width, so here it is enough that ink is found and
        // that it sits in the middle.
        const auto [big_left, big_right] = ink_columns(680, 552, QColor(Qt::white));
        QVERIFY2(big_left >= 0 && std::abs(big_left - big_right) <= 6,
                 qPrintable(QString("%1 %2").arg(big_left).arg(big_right)));
    }
};

// Creates the application object that widgets need before any test runs. The .moc file is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestDoublixWindow)
#include "test_doublix_window.moc"
