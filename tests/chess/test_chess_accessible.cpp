/*
 * Drives the whole Chess window with real clicks and keys, then reads it back through Qt's
 * accessibility interfaces as a screen reader would. Three helpers read the board node: its value
 * holds the latest announcement, its children the squares in painted order. A test opens its
 * window into a shared member, which is emptied after each test function. Tests that need no
 * opponent name an engine path with nothing at it; the others run a fake engine, whose replies one
 * test scripts through the environment. The wording of moves is also checked directly, with no
 * window.
 */
#include "chess/Chess.h"
#include "chess/spoken_text.h"
#include "chess_window_fixtures.h"
#include "common/accessible_board.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

namespace {
// The node is looked up anew at each call. The cast is there because a const window hands out a
// const board, while the lookup takes a mutable one.
QAccessibleInterface* board_of(const ChessMainWindow& window) {
    return common::board_node(const_cast<ChessGuiBoard*>(window.board_widget()));
}

// The value is replaced at each announcement, so a test must read it before the next action.
QString said(const ChessMainWindow& window) {
    return board_of(window)->text(QAccessible::Value);
}

// Indexes count row by row from the painted top left: unflipped, e4 is column 4 of row 4, so 4 * 8
// + 4 = 36. Turning the board changes which square an index names.
QString cell(const ChessMainWindow& window, int index) {
    return board_of(window)->child(index)->text(QAccessible::Name);
}

// Pieces run from king to pawns, and those of a kind go rank by rank from White's side, so a pawn
// moved to e4 is read after h2.
const QString START_PIECES = "White: Ke1, Qd1, Ra1, Rh1, Bc1, Bf1, Nb1, Ng1, a2, b2, c2, d2, e2, f2, g2, h2; "
                             "Black: Ke8, Qd8, Ra8, Rh8, Bc8, Bf8, Nb8, Ng8, a7, b7, c7, d7, e7, f7, g7, h7";
} // namespace

// What a screen reader finds in the Chess window: the squares as they are painted, the board in
// words, and each move, hint and take-back said as it happens.
class TestChessAccessible : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    // Held here and not in the test functions, so that a failed check, which returns early, still
    // leaves the window to cleanup().
    std::unique_ptr<ChessMainWindow> shown;

private slots:
    // Qt Test calls this after each test function and each data row, passed or failed, so no
    // window outlives its test and takes the next one's focus or keys.
    void cleanup() { shown.reset(); }

    // A window to a screen reader, as every game's is, though a child paints its board.
    void the_window_is_a_window() {
        // Nothing is ever written to the scratch directory, so this path names no program and the
        // window has no engine to run.
        shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(shown.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Chess"));
    }

    void squares_read_as_painted() {
        shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        QAccessibleInterface* board = board_of(window);
        QVERIFY(board != nullptr);
        QAccessibleInterface* view =
            QAccessible::queryAccessibleInterface(const_cast<ChessGuiBoard*>(window.board_widget()));
        // Parent and child must agree: the index the view reports for the board node has to lead
        // back to that same node, or a reader walking the tree gets lost.
        QCOMPARE(view->child(view->indexOfChild(board)), board);
        QCOMPARE(board->text(QAccessible::Name), QString("Board"));
        QCOMPARE(board->childCount(), 64);
        QCOMPARE(cell(window, 0), QString("a8, black rook"));
        QCOMPARE(cell(window, 4), QString("e8, black king"));
        QCOMPARE(cell(window, 36), QString("e4, empty"));
        QCOMPARE(cell(window, 52), QString("e2, white pawn"));
        QCOMPARE(cell(window, 63), QString("h1, white rook"));
        QCOMPARE(board->text(QAccessible::Description), START_PIECES + "; White to Move");
        // Each square lies where it is painted.
        const ChessGuiBoard& view_widget = *window.board_widget();
        // Accessible rectangles are in screen coordinates, so the square's centre is mapped from
        // the widget to the screen first.
        QVERIFY(board->child(36)->rect().contains(view_widget.mapToGlobal(square_centre(view_widget, "e4"))));

        play_moves(window, {"e2e4"});
        QCOMPARE(cell(window, 36), QString("e4, white pawn"));
        QCOMPARE(cell(window, 52), QString("e2, empty"));
        QCOMPARE(said(window), QString("White: pawn e2 to e4"));
        QVERIFY(board->text(QAccessible::Description).endsWith("; Black to Move"));
        // The moved pawn has left its place between d2 and f2 and closes White's list, just before
        // Black's begins.
        QVERIFY(board->text(QAccessible::Description).contains(", g2, h2, e4; Black:"));

        // Turned round, Black's side is at the top: h1 first.
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        // The node and its indexes stay; the squares behind them turn, so index 0 goes from a8 to
        // h1 and index 63 from h1 to a8.
        QCOMPARE(cell(window, 0), QString("h1, white rook"));
        QCOMPARE(cell(window, 63), QString("a8, black rook"));
        QVERIFY(board->child(0)->rect().contains(view_widget.mapToGlobal(square_centre(view_widget, "h1"))));
    }

    // A move typed, a move clicked, the computer's move and its mate, a hint and a take-back are
    // each said as they happen.
    void what_happens_is_said() {
        // Set before the window exists, because a process takes its environment when it starts.
        // The first reply serves as the computer's move, the second as the hint with its score.
        qputenv("FAKE_UCI_MOVES", "d8h4 g1h3/cp/35");
        shown = exposed_window(FAKE_ENGINE);
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        // Return on the window puts the focus in the move box; the keys after it go to whichever
        // widget has the focus by then.
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyClicks(window.focusWidget(), "f3");
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        QCOMPARE(said(window), QString("White: pawn f2 to f3"));
        QTest::keyClicks(window.focusWidget(), "Nf3");
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        // It is Black's turn and no black knight reaches f3. The refusal is announced too, so a
        // typing player learns that nothing was played.
        QCOMPARE(said(window), QString("Not played: \"Nf3\" is not a legal move here"));
        play_moves(window, {"e7e5", "g2g4"});
        QCOMPARE(said(window), QString("White: pawn g2 to g4"));
        // Switches the computer opponent on while Black is to move, so it has to answer at once
        // with d8h4.
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        // The reply comes from another process through the event loop, so the check is retried
        // until it arrives or times out. Move and result share one announcement, so neither
        // replaces the other.
        QTRY_COMPARE(said(window), QString("Black: queen d8 to h4. Checkmate! Black Wins"));

        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier); // people again
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        // With the opponent off, one take-back undoes one side's move: the queen returns to d8 and
        // Black is to move again.
        QCOMPARE(said(window), QString("Taken back: Black: queen d8 to h4. Black to Move"));
        // This takes back g2g4 as well. White is then to move after f3 and e5, where the scripted
        // hint g1h3 is legal.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        // Out of the move box, where H is a letter, to the game's keys.
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_H);
        // The score of 35 centipawns is 0.35 pawns, read out to one decimal as +0.4.
        QTRY_COMPARE(said(window), QString("Hint: White: knight g1 to h3, +0.4"));
    }

    // The move list is read move by move, each in words with its number, in a node of its own;
    // taking back takes the item away.
    void the_move_list_reads_move_by_move() {
        shown = exposed_window(FAKE_ENGINE);
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        play_moves(window, {"e2e4", "g8f6", "d2d4"});
        // The list is painted by the widget inside the scroll area, so the node hangs on that
        // inner widget and not on the scroll area.
        auto* list = const_cast<QWidget*>(window.game_info()->scroll_area()->widget());
        QAccessibleInterface* node = common::board_node(list);
        QVERIFY(node != nullptr);
        QCOMPARE(node->text(QAccessible::Name), QString("Move History"));
        QStringList items;
        for (int i = 0; i < node->childCount(); ++i)
            items << node->child(i)->text(QAccessible::Name);
        // Both sides' moves carry the full-move number, so 1 is read twice and 2 begins with
        // White's next move.
        QCOMPARE(items, (QStringList{"1. White: pawn e2 to e4", "1. Black: knight g8 to f6",
                                     "2. White: pawn d2 to d4"}));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        // The node fetched before the take-back is asked again: its count must follow the game,
        // from three items to two.
        QCOMPARE(node->childCount(), 2);
    }

    // Another game that begins with the same move from another position is read anew: the move's
    // number and what it takes are the new game's.
    void move_list_reads_another_game_anew() {
        shown = exposed_window(FAKE_ENGINE);
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        // Fetched once and kept through both games, as a screen reader may keep it, so old items
        // would show up here.
        QAccessibleInterface* node =
            common::board_node(const_cast<QWidget*>(window.game_info()->scroll_area()->widget()));
        QVERIFY(node != nullptr);
        // Reads the names afresh at each call, so the same lambda serves before and after the
        // change of game.
        const auto items = [node] {
            QStringList names;
            for (int i = 0; i < node->childCount(); ++i)
                names << node->child(i)->text(QAccessible::Name);
            return names;
        };
        window.start_from(Position::from_fen("4k3/8/8/8/3n4/8/8/3QK3 w - - 0 1").value());
        play_moves(window, {"d1d4"});
        QCOMPARE(items(), QStringList{"1. White: queen d1 takes knight d4"});
        // The move will again be d1d4, but it takes a bishop and the last FEN field starts the
        // count at 30. Items kept merely because the moves are equal would still read "1." and
        // "knight".
        window.start_from(Position::from_fen("4k3/8/8/8/3b4/8/8/3QK3 w - - 0 30").value());
        play_moves(window, {"d1d4"});
        QCOMPARE(items(), QStringList{"30. White: queen d1 takes bishop d4"});
        // The written list must have been renewed along with the spoken one.
        QCOMPARE(listed(window), QString("30. Qxd4"));
    }

    // Each kind of move in words.
    void moves_are_worded_data() {
        // Qt Test calls the function with the _data suffix first and then runs the test once per
        // row, so column names and types must match the QFETCH lines.
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("words");
        const QString castle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        QTest::newRow("capture") << "4k3/8/8/3p4/4N3/8/8/4K3 b - - 0 1"
                                 << "d5e4"
                                 << "Black: pawn d5 takes knight e4";
        // The pawn taken stands on d5 while d6 is empty, so the words name the square reached and
        // no piece on it.
        QTest::newRow("en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"
                                    << "e5d6"
                                    << "White: pawn e5 takes d6 en passant";
        QTest::newRow("king side") << castle << "e1g1"
                                   << "White: castles king side";
        // Keeps the piece placement up to the first space and gives Black the move, so both
        // castlings share one arrangement.
        QTest::newRow("queen side") << castle.left(castle.indexOf(' ')) + " b KQkq - 0 1"
                                    << "e8c8"
                                    << "Black: castles queen side";
        QTest::newRow("under-promotion") << "4k3/P7/8/8/8/8/8/4K3 w - - 0 1"
                                         << "a7a8n"
                                         << "White: pawn a7 to a8, becomes a knight";
        QTest::newRow("promotion taking") << "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1"
                                          << "a7b8q"
                                          << "White: pawn a7 takes rook b8, becomes a queen";
    }
    void moves_are_worded() {
        QFETCH(QString, fen);
        QFETCH(QString, move);
        QFETCH(QString, words);
        const auto position = Position::from_fen(fen.toStdString());
        QVERIFY(position);
        const auto played = position->parse_uci(move.toStdString());
        QVERIFY(played);
        // The position is the one before the move: the mover is still on its origin and the piece
        // taken still on the board, which the words need.
        QCOMPARE(SpokenText::move(*position, *played), words);
    }

    // Buttons say what they do; the move box is named.
    void controls_are_described() {
        shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
        const ChessControlPanel& panel = *shown->control_panel();
        // The name must equal the visible label, and the description must add something for those
        // who cannot see the button's place or tooltip.
        for (QPushButton* button : {panel.new_game_btn(), panel.undo_move_btn(), panel.flip_board_btn()}) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(node->text(QAccessible::Name), button->text());
            QVERIFY(!node->text(QAccessible::Description).isEmpty());
        }
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(
            const_cast<QLineEdit*>(shown->game_info()->move_box()->line()));
        QCOMPARE(box->text(QAccessible::Name), QString("Move"));
    }
};

// Supplies a main() that makes the QApplication, which widgets need, and runs the private slots in
// the order they are declared.
QTEST_MAIN(TestChessAccessible)
#include "test_chess_accessible.moc"
