/*
 * Plays the Gridmark window by keyboard and checks what the keys do to the grid, the outline
 * cursor, the hint, the result text and the reset button. A test starts a game at a level, may set
 * a position, and then feeds run_steps a string such as "7 reply Ctrl+Z". The bot's answers come
 * only when a "reply" step fires its timer, so a test can look at the window before and after an
 * answer without waiting. The last tests cover the help, closing the window and the painted
 * outlines, which are checked by counting pixels.
 */
#include "common/game_keys.h"
#include "common/look.h"
#include "common/random.h"
#include "gridmark/bot.h"
#include "gridmark/perfect.h"
#include "gridmark_window_fixtures.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs steps written as words: a key as QKeySequence spells it ("7", "Right", "Return", "Ctrl+Z",
// "Num+5"), sent to `target` (the window when none is given), or "reply" for the next of the bot's
// reply timers firing.
void run_steps(Gridmark& w, const QString& steps, QWidget* target = nullptr) {
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        // "reply" has to be caught before the word is parsed as a key. It fires one timer, so
        // "reply reply" is needed to get past a timer left over from an undone mark.
        if (step == "reply") {
            GridmarkTestAccess::bot_replies(w);
            continue;
        }
        const QKeySequence sequence(step);
        // Each word must give exactly one key combination, since only sequence[0] is sent. On
        // failure QVERIFY2 returns from this helper alone: the test is marked as failed, the
        // remaining steps are skipped, and the calling test runs on.
        QVERIFY2(sequence.count() == 1, qPrintable(step));
        const QKeyCombination key = sequence[0];
        // The modifiers are part of the test: "Num+9" arrives with the keypad modifier and
        // "Ctrl+5" with Control, and the window has to tell the two apart.
        QTest::keyClick(target ? target : &w, key.key(), key.keyboardModifiers());
    }
}

// "none" stands for no outline or no hint, so a table can expect either a cell or its absence in
// one column.
QString cell_text(std::optional<gridmark::Cell> cell) {
    return cell ? QString("(%1,%2)").arg(cell->row).arg(cell->col) : QString("none");
}

// How many pixels of `colour` lie inside `rect`.
int pixels_of(const QImage& image, const QRect& rect, const QColor& colour) {
    // The match is exact, so pixels blended at an antialiased edge do not count. The coordinates
    // are those of the image and equal the widget's only at a device pixel ratio of 1.
    int count = 0;
    // The bounds are inclusive because QRect::bottom() and right() name the last row and column
    // inside: a rectangle at x 212 with width 200 ends at 411.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    return count;
}

// Cells are 200 pixels square with the grid's corner at (212, 100). Cell (0,1) therefore covers x
// 412 to 611 and y 100 to 299, the numbers the painting test uses for its single pixels.
QRect cell_rect(int row, int col) {
    return {212 + 200 * col, 100 + 200 * row, 200, 200};
}

} // namespace

// Every test builds its own window, so grid, cursor, hint and pending replies do not carry over.
// Only common::rng() is shared between them.
class TestGridmarkKeys : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so draws from the shared generator start from the
    // same point whichever rows ran before.
    void init() { common::rng().seed(6); }

    // The digits lie as on a number pad, with 7 8 9 as the top row and 1 2 3 as the bottom one.
    // Counting cells from the top left would swap the two.
    void number_keys_follow_the_number_pad_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("grid");
        QTest::newRow("7 top left") << "7"
                                    << "X.. ... ...";
        QTest::newRow("8 top middle") << "8"
                                      << ".X. ... ...";
        QTest::newRow("9 top right") << "9"
                                     << "..X ... ...";
        QTest::newRow("4 middle left") << "4"
                                       << "... X.. ...";
        QTest::newRow("5 centre") << "5"
                                  << "... .X. ...";
        QTest::newRow("6 middle right") << "6"
                                        << "... ..X ...";
        QTest::newRow("1 bottom left") << "1"
                                       << "... ... X..";
        QTest::newRow("2 bottom middle") << "2"
                                         << "... ... .X.";
        QTest::newRow("3 bottom right") << "3"
                                        << "... ... ..X";
        // The keypad modifier must be ignored, while Control in the last row must stop the digit
        // from placing a mark.
        QTest::newRow("on the number pad itself") << "Num+9"
                                                  << "..X ... ...";
        QTest::newRow("0 is no cell") << "0"
                                      << "... ... ...";
        QTest::newRow("Ctrl with a number places nothing") << "Ctrl+5"
                                                           << "... ... ...";
    }
    void number_keys_follow_the_number_pad() {
        QFETCH(QString, key);
        QFETCH(QString, grid);
        Gridmark w;
        start_game(w, "Local");
        run_steps(w, key);
        QCOMPARE(grid_of(w), grid);
        QVERIFY(!w.key_cursor()); // only the arrows bring up the outline
    }

    // Each row gives the grid and the cursor after its steps, and then the grid after one more
    // reply. In a Local game that last step must change nothing.
    void keys_play_as_presses_do_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("answered"); // the grid once the next reply has come

        // The first arrow only brings up the outline on the centre, whatever its direction: Left
        // gives (1,1) and not (1,0). The step counts in the rows below include this extra press.
        QTest::newRow("first arrow shows the outline on the centre") << "Local"
                                                                     << "... ... ..."
                                                                     << "Left"
                                                                     << "... ... ..."
                                                                     << "(1,1)"
                                                                     << "... ... ...";
        // Left shows (1,1), the first Right moves to (1,2), the second stays there at the edge,
        // and Return places the cross.
        QTest::newRow("arrows then Return") << "Local"
                                            << "... ... ..."
                                            << "Left Right Right Return"
                                            << "... ..X ..."
                                            << "(1,2)"
                                            << "... ..X ...";
        // Up shows the centre, the next Up reaches (0,1) and two more stay there. The first Left
        // reaches (0,0), where the other two are held, so the outline does not wrap round.
        QTest::newRow("the outline stops at the edges") << "Local"
                                                        << "... ... ..."
                                                        << "Up Up Up Up Left Left Left Space"
                                                        << "X.. ... ..."
                                                        << "(0,0)"
                                                        << "X.. ... ...";
        // Return and Enter are two different keys in Qt, and both have to place a mark.
        QTest::newRow("Enter places too") << "Local"
                                          << "... ... ..."
                                          << "Down Down Down Enter"
                                          << "... ... .X."
                                          << "(2,1)"
                                          << "... ... .X.";
        // Without an outline there is no cell to place in, and the placing keys must not bring one
        // up either.
        QTest::newRow("Return before any arrow places nothing") << "Local"
                                                                << "... ... ..."
                                                                << "Return Space Enter"
                                                                << "... ... ..."
                                                                << "none"
                                                                << "... ... ...";
        // After 5 and 7 the Up key shows the outline on the centre, which already holds a cross,
        // so Return is refused there.
        QTest::newRow("marks alternate between two people") << "Local"
                                                            << "... ... ..."
                                                            << "5 7 Up Return"
                                                            << "O.. .X. ..."
                                                            << "(1,1)"
                                                            << "O.. .X. ...";
        // The 7 is refused on O's turn and must not pass the turn on: the next accepted mark, at
        // the centre, is still a nought.
        QTest::newRow("taken cell: refused") << "Local"
                                             << "X.. ... ..."
                                             << "7 Right Space"
                                             << "X.. .O. ..."
                                             << "(1,1)"
                                             << "X.. .O. ...";
        // The arrows still work once the game is won, so the outline appears, but neither the
        // digit nor Space adds a mark.
        QTest::newRow("after a win: refused") << "Local"
                                              << "XXX OO. ..."
                                              << "9 Up Space"
                                              << "XXX OO. ..."
                                              << "(1,1)"
                                              << "XXX OO. ...";
        QTest::newRow("computer level: a mark asks for the reply") << "Hard"
                                                                   << "... ... ..."
                                                                   << "5"
                                                                   << "... .X. ..."
                                                                   << "none"
                                                                   << "O.. .X. ...";
        // While the bot owes a reply, both ways of placing are refused: the digit for a free cell,
        // and Return, here on the taken centre. The outline may still be shown, and the reply then
        // comes as usual.
        QTest::newRow("computer level: no mark for O") << "Hard"
                                                       << "... ... ..."
                                                       << "5 7 Left Return"
                                                       << "... .X. ..."
                                                       << "(1,1)"
                                                       << "O.. .X. ...";
        // It is X's turn and each of the three tries hits a taken cell. Refused keys must not ask
        // the bot to move, so the extra reply leaves the grid as it was.
        QTest::newRow("computer level: a refused key places nothing") << "Hard"
                                                                      << "X.. .O. ..."
                                                                      << "7 5 Left Space"
                                                                      << "X.. .O. ..."
                                                                      << "(1,1)"
                                                                      << "X.. .O. ...";
        // The reply to the first cross takes the centre, which makes 3 a legal move for X. The
        // next reply then lands in the corner (0,2).
        QTest::newRow("computer level: the reply comes, then the next mark") << "Hard"
                                                                             << "... ... ..."
                                                                             << "7 reply 3"
                                                                             << "X.. .O. ..X"
                                                                             << "none"
                                                                             << "X.O .O. ..X";
        // The cross wins, so the timer firing afterwards finds the game over and may not add a
        // nought.
        QTest::newRow("computer level: a reply after a winning cross") << "Hard"
                                                                       << "XX. OO. ..."
                                                                       << "9"
                                                                       << "XXX OO. ..."
                                                                       << "none"
                                                                       << "XXX OO. ...";
    }
    void keys_play_as_presses_do() {
        QFETCH(QString, level);
        QFETCH(QString, start);
        QFETCH(QString, steps);
        QFETCH(QString, grid);
        QFETCH(QString, cursor);
        QFETCH(QString, answered);
        Gridmark w;
        start_game(w, level);
        // The position is set after the level, so a start such as the bot's turn is judged by the
        // level already in force.
        set_grid(w, start);
        run_steps(w, steps);
        QCOMPARE(grid_of(w), grid);
        // The cursor is read before the extra reply below, so it shows the effect of the keys
        // alone.
        QCOMPARE(cell_text(w.key_cursor()), cursor);
        run_steps(w, "reply");
        QCOMPARE(grid_of(w), answered);
    }

    // Space and Return belong to the game even when the button clicked last has the focus.
    void keys_reach_the_game_past_a_focused_button() {
        Gridmark w;
        start_game(w, "Local");
        // The click restarts an empty game, and the focus is then set explicitly so that the test
        // does not depend on a click giving it.
        QTest::mouseClick(w.reset_button(), Qt::LeftButton);
        w.reset_button()->setFocus();
        // Right shows the outline on the centre and Space places a cross there; Down moves to
        // (2,1) and Return places a nought. A focused push button normally takes Space as a click,
        // which would have restarted the game and left no cross.
        run_steps(w, "Right Space Down Return", w.reset_button());
        QCOMPARE(grid_of(w), QString("... .X. .O."));
        QCOMPARE(w.reset_button()->text(), QString("Restart"));
    }

    // No start_game call is made, so the start menu still covers the window. A digit, an arrow, a
    // placing key, the hint key and undo must all do nothing, and the menu must stay up.
    void keys_under_the_start_menu_leave_the_game_alone() {
        Gridmark w;
        run_steps(w, "5 Left Return H Ctrl+Z");
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QVERIFY(!w.key_cursor());
        QVERIFY(!w.hint());
        QVERIFY(w.menu()->screen()->isVisible());
    }

    // The result column also decides the button's text in undo(): an empty result goes with
    // "Restart", any other with "Play Again". Rows with "reply" show what becomes of a timer whose
    // cross has been taken back.
    void undo_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("answered"); // the grid once the next reply has come

        QTest::newRow("two people: one mark back") << "Local"
                                                   << "... ... ..."
                                                   << "7 5 Ctrl+Z"
                                                   << "X.. ... ..."
                                                   << ""
                                                   << "X.. ... ...";
        // Two marks and three undos: the last one finds an empty grid and must leave it as it is.
        QTest::newRow("two people: back to the start") << "Local"
                                                       << "... ... ..."
                                                       << "7 5 Ctrl+Z Ctrl+Z Ctrl+Z"
                                                       << "... ... ..."
                                                       << ""
                                                       << "... ... ...";
        QTest::newRow("nothing to undo") << "Local"
                                         << "... ... ..."
                                         << "Ctrl+Z"
                                         << "... ... ..."
                                         << ""
                                         << "... ... ...";
        QTest::newRow("two people: a win is taken back") << "Local"
                                                         << "XX. OO. ..."
                                                         << "9 Ctrl+Z"
                                                         << "XX. OO. ..."
                                                         << ""
                                                         << "XX. OO. ...";
        QTest::newRow("two people: a draw is taken back") << "Local"
                                                          << "XOX XOO OX."
                                                          << "3 Ctrl+Z"
                                                          << "XOX XOO OX."
                                                          << ""
                                                          << "XOX XOO OX.";
        QTest::newRow("computer: the reply and the mark before it") << "Hard"
                                                                    << "... ... ..."
                                                                    << "7 reply Ctrl+Z"
                                                                    << "... ... ..."
                                                                    << ""
                                                                    << "... ... ...";
        // The reply's timer was started by a cross that is gone by the time it fires. X is to move
        // on an empty grid, so nothing may be placed.
        QTest::newRow("computer: a pending reply is dropped") << "Hard"
                                                              << "... ... ..."
                                                              << "7 Ctrl+Z reply"
                                                              << "... ... ..."
                                                              << ""
                                                              << "... ... ...";
        // The dropped reply must not answer the new cross early; the new cross's own reply does.
        QTest::newRow("computer: a dropped reply does not answer the next mark") << "Hard"
                                                                                 << "... ... ..."
                                                                                 << "7 Ctrl+Z 3 reply"
                                                                                 << "... ... ..X"
                                                                                 << ""
                                                                                 << "... .O. ..X";
        // The first reply belongs to the undone cross and places nothing; the second belongs to
        // the cross at (2,2) and takes the centre. The further reply that undo() fires finds X to
        // move.
        QTest::newRow("computer: the next mark gets its own reply") << "Hard"
                                                                    << "... ... ..."
                                                                    << "7 Ctrl+Z 3 reply reply"
                                                                    << "... .O. ..X"
                                                                    << ""
                                                                    << "... .O. ..X";
        // A winning cross has no answer, so a single mark comes off and the person can move again
        // at once. The later reply must not put a nought on the reopened grid.
        QTest::newRow("computer: a winning cross alone") << "Hard"
                                                         << "XX. OO. ..."
                                                         << "9 Ctrl+Z reply"
                                                         << "XX. OO. ..."
                                                         << ""
                                                         << "XX. OO. ...";
        // The start has three crosses against two noughts, so the reply is due without any key and
        // wins at (1,2). Undo then removes that nought and the cross at (2,0).
        QTest::newRow("computer: the bot's win and the cross before it") << "Medium"
                                                                         << "XX. OO. X.."
                                                                         << "reply Ctrl+Z"
                                                                         << "XX. OO. ..."
                                                                         << ""
                                                                         << "XX. OO. ...";
        // The same start without an undo: the result text and the finished grid have to outlast a
        // further reply.
        QTest::newRow("computer: a result stays without undo") << "Medium"
                                                               << "XX. OO. X.."
                                                               << "reply"
                                                               << "XX. OOO X.."
                                                               << "O Wins!"
                                                               << "XX. OOO X..";
    }
    void undo() {
        QFETCH(QString, level);
        QFETCH(QString, start);
        QFETCH(QString, steps);
        QFETCH(QString, grid);
        QFETCH(QString, result);
        QFETCH(QString, answered);
        Gridmark w;
        start_game(w, level);
        set_grid(w, start);
        run_steps(w, steps);
        QCOMPARE(grid_of(w), grid);
        // Text and grid are checked together because an undone win has to clear the announcement
        // as well as the mark.
        QCOMPARE(w.result_label()->text(), result);
        QCOMPARE(w.reset_button()->text(), result.isEmpty() ? QString("Restart") : QString("Play Again"));
        // Against the computer an undo always hands the move back to the person.
        if (level != "Local" && steps.endsWith("Ctrl+Z"))
            QCOMPARE(w.game().turn(), gridmark::CROSS);
        // One more firing after the checks brings out a reply that is still pending, or shows that
        // none is left to change the grid.
        run_steps(w, "reply");
        QCOMPARE(grid_of(w), answered);
    }

    // The 9 wins the game and Ctrl+Z reopens it. A mouse press must then be accepted, which it
    // would not be if the window still took the game as won.
    void undo_leaves_the_game_playable() {
        Gridmark w;
        start_game(w, "Hard");
        set_grid(w, "XX. OO. ...");
        run_steps(w, "9 Ctrl+Z");
        QVERIFY(!won(w));
        press_at(w, centre_of(2, 2)); // the mouse plays on where the keys left off
        QCOMPARE(grid_of(w), QString("XX. OO. ..X"));
        // Two firings, so a timer left from the undone cross cannot stand in for the new one's. O
        // completes row 1 at (1,2) instead of blocking row 0 at (0,2).
        run_steps(w, "reply reply");
        QCOMPARE(grid_of(w), QString("XX. OOO ..X"));
        QCOMPARE(w.result_label()->text(), QString("O Wins!"));
    }

    // The hint serves the side to move, a cross or, between two people, a nought. The level does
    // not weaken it: the Easy row still expects the block.
    void hint_is_the_engines_choice_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("hint");
        QTest::newRow("X opens: the centre") << "Hard"
                                             << "... ... ..."
                                             << "(1,1)";
        // X could block O's row 1 at (1,2) but completes row 0 at (0,2), so winning ranks above
        // blocking.
        QTest::newRow("X to move: win before block") << "Medium"
                                                     << "XX. OO. ..."
                                                     << "(0,2)";
        // X's diagonal is already stopped by the nought in the centre, while O threatens column 1
        // through (0,1) and (1,1). The hint is therefore the block at (2,1).
        QTest::newRow("X to move: block") << "Easy"
                                          << "XO. .O. ..X"
                                          << "(2,1)";
        QTest::newRow("X to move: first free corner") << "Hard"
                                                      << "X.. .O. ..."
                                                      << "(0,2)";
        QTest::newRow("O to move between two people: O's win") << "Local"
                                                               << "XX. OO. X.."
                                                               << "(1,2)";
        QTest::newRow("O to move between two people: centre") << "Local"
                                                              << "X.. ... ..."
                                                              << "(1,1)";
        // The position is the one above with the level changed to Hard. There O belongs to the
        // bot, so the person gets no hint.
        QTest::newRow("the bot's turn: no hint") << "Hard"
                                                 << "X.. ... ..."
                                                 << "none";
        QTest::newRow("after a win: no hint") << "Local"
                                              << "XXX OO. ..."
                                              << "none";
        QTest::newRow("after a draw: no hint") << "Local"
                                               << "XOX XOO OXX"
                                               << "none";
    }
    void hint_is_the_engines_choice() {
        QFETCH(QString, level);
        QFETCH(QString, start);
        QFETCH(QString, hint);
        Gridmark w;
        start_game(w, level);
        set_grid(w, start);
        run_steps(w, "H");
        QCOMPARE(cell_text(w.hint()), hint);
        // Where the bot is not to move, the window must show just what perfect_cell gives, which
        // for the finished games is no cell. The bot's turn is left out because the window
        // withholds the hint there by its own rule.
        if (!w.game().bot_to_move(w.level()))
            QCOMPARE(cell_text(w.hint()), cell_text(gridmark::perfect_cell(w.game())));
        // A hint places nothing.
        QCOMPARE(grid_of(w), start);
    }

    // The hint goes when the game changes through a mark, an undo or a new game. Input that
    // changes nothing leaves it standing.
    void hint_lasts_until_the_next_move_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("hint");
        // X holds the centre, so the hint for O is the corner (0,0). The second 5 is refused, and
        // Left only shows the outline, so neither removes it.
        QTest::newRow("a refused key keeps it") << "Local"
                                                << "5 H 5 Left"
                                                << "(0,0)";
        QTest::newRow("a mark clears it") << "Local"
                                          << "5 H 7"
                                          << "none";
        // The first reply answers the cross at the centre by taking (0,0), which makes the hint
        // for X the next corner, (0,2). The second reply finds X to move, and its firing alone
        // must not clear the hint.
        QTest::newRow("a reply with nothing to do keeps it") << "Hard"
                                                             << "5 reply H reply"
                                                             << "(0,2)";
        QTest::newRow("an undo clears it") << "Local"
                                           << "5 H Ctrl+Z"
                                           << "none";
        QTest::newRow("a new game clears it") << "Local"
                                              << "5 H Ctrl+N"
                                              << "none";
    }
    void hint_lasts_until_the_next_move() {
        QFETCH(QString, level);
        QFETCH(QString, steps);
        QFETCH(QString, hint);
        Gridmark w;
        start_game(w, level);
        run_steps(w, steps);
        QCOMPARE(cell_text(w.hint()), hint);
    }

    // Against the computer a hint is the person's: none while the bot is to move.
    void hints_follow_the_turns() {
        Gridmark w;
        start_game(w, "Hard");
        // X takes (0,0) and the reply takes the centre, so X is to move with (0,2) as the first
        // free corner.
        run_steps(w, "7 reply H");
        QCOMPARE(cell_text(w.hint()), QString("(0,2)"));
        run_steps(w, "3");
        QVERIFY(!w.hint());
        run_steps(w, "H"); // the bot's turn: no hint
        QVERIFY(!w.hint());
        run_steps(w, "reply");
        run_steps(w, "H");
        // Only the presence of a hint is checked here: X is to move again after the reply. It also
        // gives start_from below a hint to clear.
        QVERIFY(w.hint());
        w.start_from(game_from("X.. .O. ..."));
        QVERIFY(!w.hint());
    }

    // The shortcut has to do what the button does: empty the grid, clear the result and turn "Play
    // Again" back into "Restart".
    void ctrl_n_is_the_new_game_button() {
        Gridmark w;
        start_game(w, "Local");
        set_grid(w, "XX. OO. ...");
        run_steps(w, "9");
        QCOMPARE(w.reset_button()->text(), QString("Play Again"));
        run_steps(w, "Ctrl+N");
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QCOMPARE(w.result_label()->text(), QString());
        QCOMPARE(w.reset_button()->text(), QString("Restart"));

        // A mark is placed first so that the grid would visibly change if the shortcut still
        // worked with the button hidden.
        run_steps(w, "5");
        w.reset_button()->hide();
        run_steps(w, "Ctrl+N"); // only while the button shows
        QCOMPARE(grid_of(w), QString("... .X. ..."));
    }

    // While the help is shown, digits and arrows must not reach the game. Escape closes it, and
    // the single cross at the end shows that the held-back keys were dropped and not played later.
    void f1_lists_the_keys_and_holds_them_back() {
        Gridmark w;
        start_game(w, "Local");
        QVERIFY(!w.keys()->help_shown());
        run_steps(w, "F1");
        QVERIFY(w.keys()->help_shown());
        run_steps(w, "5 Left");
        QCOMPARE(grid_of(w), QString("... ... ..."));
        QVERIFY(!w.key_cursor());
        run_steps(w, "Escape");
        QVERIFY(!w.keys()->help_shown());
        run_steps(w, "5");
        QCOMPARE(grid_of(w), QString("... .X. ..."));
    }

    void ctrl_q_closes_the_window() {
        Gridmark w;
        start_game(w, "Local");
        run_steps(w, "Ctrl+Q");
        QVERIFY(!w.isVisible());
    }

    void outlines_are_painted_in_their_cells() {
        Gridmark w;
        start_game(w, "Local");
        const QColor cursor(255, 214, 0), hint(0, 170, 255);
        // Takes a fresh picture of the window on every call, so a count shows the state after the
        // latest steps.
        const auto count = [&](const QColor& colour, int row, int col) {
            return pixels_of(w.grab().toImage(), cell_rect(row, col), colour);
        };
        QCOMPARE(count(cursor, 1, 1), 0); // nothing until an arrow is pressed

        // Left shows the outline on the centre, Up moves it to (0,1), and the hint for an empty
        // grid is the centre. The two outlines thus lie in different cells and can be told apart.
        run_steps(w, "Left Up H"); // the cursor on (0,1), the hint on the centre
        const QImage image = w.grab().toImage();
        // Checking all nine cells against one picture shows that each colour appears in its own
        // cell and nowhere else on the grid.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(pixels_of(image, cell_rect(r, c), cursor) > 0, r == 0 && c == 1);
                QCOMPARE(pixels_of(image, cell_rect(r, c), hint) > 0, r == 1 && c == 1);
            }
        // The cursor's outline runs 16 pixels inside the cell, clear of the grid lines.
        QCOMPARE(QColor(image.pixel(412 + 16, 200)), cursor);
        QCOMPARE(QColor(image.pixel(412 + 200 - 16, 200)), cursor);
        QCOMPARE(QColor(image.pixel(412 + 12, 200)), common::look::BACKGROUND);

        run_steps(w, "5");
        QCOMPARE(count(hint, 1, 1), 0); // gone with the next mark
    }
};

// QTEST_MAIN creates the application object that the widgets need before any of them is built,
// unlike the APPLESS form used for the plain game tests.
QTEST_MAIN(TestGridmarkKeys)
#include "test_gridmark_keys.moc"
