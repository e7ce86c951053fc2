/*
 * Drives real Gridmark windows with synthetic presses, clicks and cursor moves, then reads the
 * outcome back from the game, the labels, the buttons and the painted pixels. A test builds its
 * own window, usually leaves the start menu through start_game, and then places marks with
 * press_at or lays out a position with set_grid. Positions are compared as text, three rows from
 * the top with a dot for an empty cell. The bot answers after the press and not within it, so
 * tests call bot_replies to make a reply happen at a chosen moment; only
 * reply_timer_answers_after_its_delay waits for the timer itself. Cell numbers are row first, then
 * column, while pixel positions are x first.
 */
#include "common/look.h"
#include "common/random.h"
#include "common/start_menu.h"
#include "gridmark_window_fixtures.h"
#include "tests/fixtures.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Sends the move straight to the window, so the real pointer stays where it is and the event
// arrives whether or not the widget tracks the mouse. No button is held, which makes it a hover
// and not a drag.
void move_to(Gridmark& w, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), w.mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
}

} // namespace

class TestGridmarkWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so the shared
    // generator starts from the same state whichever tests are run and in whatever order.
    void init() { common::rng().seed(6); }

    void opens_on_the_start_menu_over_an_empty_board() {
        Gridmark w;
        QCOMPARE(w.windowTitle(), QString("Gridmark"));
        QCOMPARE(w.size(), QSize(1024, 768));
        // Nothing here calls show(): the window has to show itself while it is being built.
        QVERIFY(w.isVisible());
        QCOMPARE(level_of(w), QString("Medium"));
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QCOMPARE(w.game().turn(), gridmark::CROSS);
        QVERIFY(!won(w));

        QCOMPARE(w.reset_button()->text(), QString("Restart"));
        QCOMPARE(w.reset_button()->geometry(), QRect(338, 20, 150, 55));
        QCOMPARE(w.menu()->menu_button()->text(), QString("Menu"));
        QCOMPARE(w.menu()->menu_button()->geometry(), QRect(538, 20, 150, 55));
        QCOMPARE(w.result_label()->geometry(), QRect(362, 712, 300, 50));
        QCOMPARE(w.result_label()->text(), QString());

        QVERIFY(w.menu()->screen()->isVisible());
        QCOMPARE(w.menu()->screen()->geometry(), QRect(0, 0, 1024, 768));
        // The overlay lies above every other child, the buttons and the result line included.
        for (QWidget* child :
             {static_cast<QWidget*>(w.reset_button()), static_cast<QWidget*>(w.menu()->menu_button()),
              static_cast<QWidget*>(w.result_label())}) {
            // childAt gives the uppermost visible child at that point. It may be a label or a
            // button inside the overlay, so a descendant of the screen passes as well as the
            // screen itself.
            QWidget* top = w.childAt(child->geometry().center());
            QVERIFY(top == w.menu()->screen() || w.menu()->screen()->isAncestorOf(top));
        }
        QVERIFY(menu_entry(w, "Play") && menu_entry(w, "Select Difficulty") && menu_entry(w, "Exit"));
    }

    // The expected corner comes from the available area, which leaves out panels and docks. On a
    // free area of 1920x1080 at the origin it would be about (448, 156).
    void is_centred_on_the_screen() {
        Gridmark w;
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // Centred as the bare 1024x768 rectangle, before any frame was added.
        QRect expected(0, 0, 1024, 768);
        expected.moveCenter(screen->availableGeometry().center());
        QCOMPARE(w.pos(), expected.topLeft());
    }

    void start_menu_swallows_presses() {
        Gridmark w;
        // Only the level is chosen; the menu is not toggled, so the overlay is still up when the
        // presses come.
        w.menu()->choose("Medium");
        // Beside the title and below the buttons: the overlay's background over cells and the
        // result line.
        press_at(w, centre_of(0, 0));
        press_at(w, centre_of(2, 2));
        press_at(w, {300, 740});
        QCOMPARE(grid_of(w), QString("... ... ..."));
    }

    void play_uncovers_the_game_and_menu_resets_it() {
        Gridmark w;
        start_game(w, "Local");
        press_at(w, centre_of(0, 0));
        QCOMPARE(grid_of(w), QString("X.. ... ..."));
        // Shows the overlay directly, without the Menu button and so without its reset. The cross
        // must then survive Play; further down the button itself is clicked, and there the board
        // has to come back empty with X to move.
        w.menu()->screen()->show();
        w.menu()->toggle(); // "Play" again: the game is left as it was
        QCOMPARE(grid_of(w), QString("X.. ... ..."));

        QTest::mouseClick(w.menu()->menu_button(), Qt::LeftButton);
        QVERIFY(w.menu()->screen()->isVisible());
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QCOMPARE(w.game().turn(), gridmark::CROSS);
    }

    // The cells are 200 pixels square and the grid starts at (212, 100). Column 0 therefore covers
    // x 212 to 411 and row 0 covers y 100 to 299, and the grid ends at (811, 699). The rows sit on
    // both sides of these borders, where an error of one pixel in the division or the range check
    // would show. A press outside must leave the board empty.
    void press_position_to_cell_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("grid");
        QTest::newRow("grid's top-left pixel") << QPoint(212, 100) << "X.. ... ...";
        QTest::newRow("last pixel of (0,0)") << QPoint(411, 299) << "X.. ... ...";
        QTest::newRow("first pixel of (0,1)") << QPoint(412, 299) << ".X. ... ...";
        QTest::newRow("first pixel of (1,0)") << QPoint(411, 300) << "... X.. ...";
        QTest::newRow("grid's bottom-right pixel") << QPoint(811, 699) << "... ... ..X";
        QTest::newRow("left of the grid") << QPoint(211, 400) << "... ... ...";
        QTest::newRow("right of the grid") << QPoint(812, 400) << "... ... ...";
        QTest::newRow("above the grid") << QPoint(500, 99) << "... ... ...";
        QTest::newRow("below the grid") << QPoint(500, 700) << "... ... ...";
        QTest::newRow("on the result line") << QPoint(500, 740) << "... ... ...";
        QTest::newRow("near the window corner") << QPoint(1, 1) << "... ... ...";
    }
    void press_position_to_cell() {
        QFETCH(QPoint, pos);
        QFETCH(QString, grid);
        Gridmark w;
        // Local has no bot to answer, so the board holds at most the one mark of the press.
        start_game(w, "Local");
        press_at(w, pos);
        QCOMPARE(grid_of(w), grid);
    }

    // The player's language reaches every text of the window; without a catalogue, English as written.
    void texts_follow_the_players_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // Restart, Menu, Play, Exit, X wins, Play Again
        QTest::newRow("English") << "en"
                                 << QStringList{"Restart", "Menu", "Play", "Exit", "X Wins!", "Play Again"};
        QTest::newRow("German") << "de" << QStringList{"Neustart", "Menü",       "Spielen",
                                                       "Beenden",  "X gewinnt!", "Neue Runde"};
        QTest::newRow("French") << "fr" << QStringList{"Recommencer", "Menu",      "Jouer",
                                                       "Quitter",     "X gagne !", "Rejouer"};
        QTest::newRow("Spanish") << "es" << QStringList{"Reiniciar", "Menú",     "Jugar",
                                                        "Salir",     "¡Gana X!", "Jugar otra vez"};
    }
    void texts_follow_the_players_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // The language is set before the window is built, because the first checks read texts the
        // window already has when it opens.
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Gridmark w;
        QCOMPARE(w.reset_button()->text(), texts[0]);
        QCOMPARE(w.menu()->menu_button()->text(), texts[1]);
        QVERIFY2(menu_entry(w, texts[2]), qPrintable(texts[2]));
        QVERIFY2(menu_entry(w, texts[3]), qPrintable(texts[3]));
        // The level is chosen by its English name in every row: the name passed to choose() is a
        // key and does not change with the language, unlike the entries looked up above.
        w.menu()->choose("Local");
        w.menu()->toggle();
        // X lacks only (0,2) in the top row, so one press brings up both the result line and the
        // button's text after a game. The width check below then measures that later text on the
        // reset button, not the Restart one.
        set_grid(w, "XX. OO. ...");
        press_at(w, centre_of(0, 2));
        QCOMPARE(w.result_label()->text(), texts[4]);
        QCOMPARE(w.reset_button()->text(), texts[5]);
        // No text is cut off by its button.
        for (QPushButton* button : {w.reset_button(), w.menu()->menu_button()})
            QVERIFY2(fixtures::text_fits(button, button->text(), 8), qPrintable(button->text()));
    }

    // Follows one game between two people. The press on the taken cell must not pass the turn: if
    // it did, the next mark at (0,1) would be a nought and the board would read XO. and not XX. in
    // its top row. The press at (100, 100) lies outside the grid and must leave the turn alone in
    // the same way.
    void local_play_alternates_marks() {
        Gridmark w;
        start_game(w, "Local");
        press_at(w, centre_of(0, 0));
        press_at(w, centre_of(1, 0), Qt::RightButton); // any button places a mark
        press_at(w, centre_of(1, 0));                  // taken: nothing happens
        press_at(w, centre_of(0, 1));
        QCOMPARE(grid_of(w), QString("XX. O.. ..."));
        QCOMPARE(w.game().turn(), gridmark::NOUGHT);
        press_at(w, centre_of(1, 1));
        press_at(w, {100, 100});
        QCOMPARE(w.game().turn(), gridmark::CROSS);
        press_at(w, centre_of(0, 2));
        QCOMPARE(grid_of(w), QString("XXX OO. ..."));
        QVERIFY(won(w));
        QCOMPARE(w.result_label()->text(), QString("X Wins!"));
        QCOMPARE(w.reset_button()->text(), QString("Play Again"));
        press_at(w, centre_of(2, 2)); // after a win presses do nothing
        QCOMPARE(grid_of(w), QString("XXX OO. ..."));
        GridmarkTestAccess::bot_replies(w); // nobody answers between two people
        QCOMPARE(grid_of(w), QString("XXX OO. ..."));
    }

    // Hard's answers are compared exactly: the centre after a cross in the corner, then (0,2),
    // which comes before (2,0) among the corners still free. Between a cross and its answer the
    // turn is O's, and presses in that time must be dropped, not kept for later.
    void bot_replies_to_a_cross_and_presses_wait_for_it() {
        Gridmark w;
        start_game(w, "Hard");
        press_at(w, centre_of(0, 0));
        QCOMPARE(grid_of(w), QString("X.. ... ..."));
        // O is to move: the person cannot place the bot's nought.
        press_at(w, centre_of(2, 2));
        press_at(w, {100, 100});
        QCOMPARE(grid_of(w), QString("X.. ... ..."));

        GridmarkTestAccess::bot_replies(w);
        QCOMPARE(grid_of(w), QString("X.. .O. ..."));
        QCOMPARE(w.game().turn(), gridmark::CROSS);
        GridmarkTestAccess::bot_replies(w); // a stray reply with X to move does nothing
        QCOMPARE(grid_of(w), QString("X.. .O. ..."));

        press_at(w, centre_of(2, 2));
        QCOMPARE(grid_of(w), QString("X.. .O. ..X"));
        GridmarkTestAccess::bot_replies(w);
        QCOMPARE(grid_of(w), QString("X.O .O. ..X")); // Hard: first free corner
    }

    // A press that places nothing still asks for a reply; whichever reply comes first answers the
    // cross, and the bot never places two noughts in a row.
    void presses_that_place_nothing_leave_one_answer() {
        Gridmark w;
        start_game(w, "Medium");
        // Outside the grid with X to move: no mark, but a reply is now waiting. The cross that
        // follows asks for a second one, so two replies meet a single cross.
        press_at(w, {100, 100});
        press_at(w, centre_of(1, 1));
        GridmarkTestAccess::bot_replies(w);
        // Noughts are counted and their cells not compared, so the test does not depend on where
        // Medium chooses to play.
        QCOMPARE(grid_of(w).count('O'), 1);
        GridmarkTestAccess::bot_replies(w);
        QCOMPARE(grid_of(w).count('O'), 1);
        const QString after_reply = grid_of(w);
        press_at(w, centre_of(1, 1)); // taken
        QCOMPARE(grid_of(w), after_reply);
    }

    // The first comparison shows that the press itself places no nought. The second runs the event
    // loop until the timer has fired, for at most five seconds, so a slow machine passes while a
    // reply that never comes still fails.
    void reply_timer_answers_after_its_delay() {
        Gridmark w;
        start_game(w, "Hard");
        press_at(w, centre_of(0, 0));
        QCOMPARE(grid_of(w), QString("X.. ... ..."));
        QTRY_COMPARE_WITH_TIMEOUT(grid_of(w), QString("X.. .O. ..."), 5000);
    }

    void ninth_mark_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("won");
        // Both positions hold four crosses and four noughts, so X has the ninth mark. In the
        // first, (2,2) completes the diagonal through (0,0) and (1,1). In the second, (2,0) fills
        // the board, but its row, column and diagonal each contain a nought. Hard is included
        // because a bot is then waiting to answer a board with no free cell.
        for (const char* level : {"Local", "Hard"}) {
            QTest::addRow("%s: ninth cross completes a line", level)
                << level << "XXO XXO OO." << centre_of(2, 2) << "X Wins!" << true;
            QTest::addRow("%s: full board without a line", level)
                << level << "XXO OXX .OO" << centre_of(2, 0) << "It's a Draw!" << false;
        }
    }
    void ninth_mark() {
        QFETCH(QString, level);
        QFETCH(QString, grid);
        QFETCH(QPoint, last);
        QFETCH(QString, result);
        QFETCH(bool, won);
        Gridmark w;
        start_game(w, level);
        set_grid(w, grid);
        QCOMPARE(w.game().turn(), gridmark::CROSS);
        press_at(w, last);
        QCOMPARE(w.result_label()->text(), result);
        QCOMPARE(w.reset_button()->text(), QString("Play Again"));
        // The fetched column hides the helper of the same name, so the function needs the leading
        // colons.
        QCOMPARE(::won(w), won);
        QCOMPARE(w.game().is_winning_square(1, 1), won); // the main diagonal, when won
        GridmarkTestAccess::bot_replies(w);              // nowhere left for the bot
        QCOMPARE(grid_of(w).count('.'), 0);
    }

    void winning_cross_gets_no_reply() {
        Gridmark w;
        start_game(w, "Hard");
        set_grid(w, "XX. OO. ...");
        press_at(w, centre_of(0, 2));
        QVERIFY(won(w));
        QCOMPARE(w.result_label()->text(), QString("X Wins!"));
        // The cross's reply was already asked for; when it comes it finds the game over.
        GridmarkTestAccess::bot_replies(w);
        QCOMPARE(grid_of(w), QString("XXX OO. ..."));
        QCOMPARE(w.result_label()->text(), QString("X Wins!"));
    }

    void bot_win_ends_the_game() {
        Gridmark w;
        start_game(w, "Medium");
        // Three crosses against two noughts make it O's turn, so the bot can be called without a
        // press first. Both sides have two in a row: the bot must complete its own line at (1,2)
        // and not merely block X at (0,2).
        set_grid(w, "XX. OO. X..");
        QCOMPARE(w.game().turn(), gridmark::NOUGHT);
        GridmarkTestAccess::bot_replies(w);
        QCOMPARE(grid_of(w), QString("XX. OOO X.."));
        QVERIFY(won(w));
        QCOMPARE(w.result_label()->text(), QString("O Wins!"));
        QCOMPARE(w.reset_button()->text(), QString("Play Again"));
        press_at(w, centre_of(0, 2)); // X to move, but the game is over
        QCOMPARE(grid_of(w), QString("XX. OOO X.."));
    }

    // After Restart the board is empty and X is to move, so a reply that still acted would put a
    // nought on a board without a cross.
    void restart_leaves_a_pending_reply_nothing_to_do() {
        Gridmark w;
        start_game(w, "Medium");
        press_at(w, centre_of(1, 1));
        QTest::mouseClick(w.reset_button(), Qt::LeftButton);
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QCOMPARE(w.game().turn(), gridmark::CROSS);
        GridmarkTestAccess::bot_replies(w); // the reply of the cross before Restart
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QCOMPARE(w.game().turn(), gridmark::CROSS);
    }

    // The reply of a game left behind never answers the next: the new game's first reply comes
    // after its own full delay, not when the old timer fires.
    void restart_drops_a_reply_on_its_way() {
        // Here a new cross is already down and O is to move when the old reply comes, so a check
        // of the turn alone could not tell the two replies apart. The first bot_replies must
        // therefore change nothing, and only the second may answer.
        Gridmark w;
        start_game(w, "Medium");
        press_at(w, centre_of(1, 1));
        QTest::mouseClick(w.reset_button(), Qt::LeftButton);
        press_at(w, centre_of(0, 0));
        QCOMPARE(grid_of(w), QString("X.. ... ..."));
        GridmarkTestAccess::bot_replies(w); // the timer of the cross before Restart
        QCOMPARE(grid_of(w), QString("X.. ... ..."));
        QCOMPARE(w.game().turn(), gridmark::NOUGHT);
        GridmarkTestAccess::bot_replies(w); // the new game's own
        QCOMPARE(w.game().turn(), gridmark::CROSS);
    }

    // A finished game ignores presses, so the last press also proves that the new game accepts
    // marks again, beginning with a cross.
    void restart_clears_a_result() {
        Gridmark w;
        start_game(w, "Local");
        set_grid(w, "XX. OO. ...");
        press_at(w, centre_of(0, 2));
        QVERIFY(won(w));
        QTest::mouseClick(w.reset_button(), Qt::LeftButton);
        QVERIFY(!won(w));
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QCOMPARE(w.reset_button()->text(), QString("Restart"));
        QCOMPARE(w.result_label()->text(), QString());
        press_at(w, centre_of(2, 2));
        QCOMPARE(grid_of(w), QString("... ... ..X"));
    }

    void difficulty_dialog_sets_the_level_only() {
        Gridmark w;
        set_grid(w, "X.. ... ...");
        QStringList offered;
        // Starts as true so that the check below fails if the lambda never reaches the dialog; the
        // empty list of offered levels does the same.
        bool has_master = true;
        // Queued before select_difficulty(), which does not return until the dialog is closed: the
        // lambda runs inside the dialog's own loop. The locals it captures by reference are still
        // alive then, since this function is waiting in that call.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<common::DifficultyDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (auto* button : dialog->findChildren<QPushButton*>())
                offered << button->text();
            has_master = dialog->level_button("Master") != nullptr;
            dialog->level_button("Hard")->click();
        });
        w.menu()->select_difficulty();
        QCOMPARE(offered, QStringList({"Local", "Easy", "Medium", "Hard"}));
        QVERIFY(!has_master);
        QCOMPARE(level_of(w), QString("Hard"));
        QVERIFY(w.menu()->screen()->isVisible());
        QCOMPARE(grid_of(w), QString("X.. ... ..."));

        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        w.menu()->select_difficulty(); // closed without a choice: the level stays
        QCOMPARE(level_of(w), QString("Hard"));
    }

    // The pixel (811, 699) is the last one of cell (2,2), and (812, 699) is one step past the
    // grid. The hand is expected only where a press would place a mark, so taken cells, the
    // outside and a finished game all give the arrow.
    void cursor_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("shape");
        QTest::newRow("empty cell") << centre_of(2, 2) << false << int(Qt::PointingHandCursor);
        QTest::newRow("empty cell's edge") << QPoint(811, 699) << false << int(Qt::PointingHandCursor);
        QTest::newRow("cross") << centre_of(0, 0) << false << int(Qt::ArrowCursor);
        QTest::newRow("nought") << centre_of(1, 1) << false << int(Qt::ArrowCursor);
        QTest::newRow("outside the grid") << QPoint(812, 699) << false << int(Qt::ArrowCursor);
        QTest::newRow("empty cell after a win") << centre_of(2, 2) << true << int(Qt::ArrowCursor);
    }
    void cursor() {
        QFETCH(QPoint, pos);
        QFETCH(bool, won);
        QFETCH(int, shape);
        Gridmark w;
        start_game(w, "Hard");
        // (2,2) stays empty in both; the won game has X's line down column 0.
        set_grid(w, won ? "X.. XO. XO." : "X.. .O. ...");
        QCOMPARE(::won(w), won);
        // Start from the opposite shape so that the move has to set it.
        w.setCursor(shape == Qt::ArrowCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
        move_to(w, pos);
        QCOMPARE(int(w.cursor().shape()), shape);
    }

    // The window is compared at single pixels, so the test counts on one image pixel for each
    // widget unit. Cell centres lie at x 312, 512, 712 and y 200, 400, 600; the points 68 away
    // from a centre lie on a nought's ring or, diagonally, on a cross's arm.
    void paints_marks_and_the_winning_line_in_their_colours() {
        Gridmark w;
        start_game(w, "Local");
        // X: (0,0) (0,1) (2,2) (0,2); O: (1,0) (1,1) (2,1). Row 0 wins; (2,2) stays an ordinary cross.
        for (QPoint p : {centre_of(0, 0), centre_of(1, 0), centre_of(0, 1), centre_of(1, 1), centre_of(2, 2),
                         centre_of(2, 1), centre_of(0, 2)})
            press_at(w, p);
        QVERIFY(won(w));
        const QImage image = w.grab().toImage();
        const auto colour_at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        const QColor winning(176, 38, 255), cross(255, 0, 150), nought(0, 255, 150);
        const QColor grid(225, 225, 225), background = common::look::BACKGROUND;
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(colour_at(312 + 200 * c, 200), winning);      // where the two strokes cross
            // This is 60 pixels left of and above the cell's centre, for column 0 at (252, 140),
            // and so on the falling stroke of the cross.
            QCOMPARE(colour_at(212 + 200 * c + 40, 140), winning); // near a stroke's end
        }
        QCOMPARE(colour_at(712, 600), cross);
        QCOMPARE(colour_at(712 - 68, 600 - 68), cross);
        QCOMPARE(colour_at(312, 400 - 68), nought); // top of the circle
        QCOMPARE(colour_at(312 + 68, 400), nought); // its right side
        QCOMPARE(colour_at(512, 600 + 68), nought);
        QCOMPARE(colour_at(312, 400), background); // a nought's middle
        QCOMPARE(colour_at(712, 560), background); // between a cross's arms
        QCOMPARE(colour_at(312, 600), background); // an empty cell
        QCOMPARE(colour_at(100, 400), background);
        // The three grid points are the left border, the line between columns 1 and 2, and the
        // bottom border, taken where no mark reaches.
        QCOMPARE(colour_at(212, 400), grid);
        QCOMPARE(colour_at(612, 650), grid);
        QCOMPARE(colour_at(512, 699), grid);
    }
};

QTEST_MAIN(TestGridmarkWindow)
#include "test_gridmark_window.moc"
