/*
 * Sends key presses and square clicks to a chess window and checks the status line, the move list,
 * the FEN and the PGN that follow. Each test row gets a fresh window from init, sets up a position
 * or plays moves, and then acts on it. Two kinds of state in the session matter most: the pending
 * promotion choice, and how many moves are shown while browsing. The tests check when each is set
 * and what clears it, and that browsing or a refused claim leaves the game itself as it was.
 */
#include "chess/Chess.h"
#include "chess_window_fixtures.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

namespace {
// The press and release go to the main window, not to the board inside it. Within the body the
// parameter hides the function's name.
void key(ChessMainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window, key, modifiers);
}

// White's pawn is one step from promotion and the black king stands on h8, so a queen or a rook on
// a8 gives check along the eighth rank.
const char* const PAWN_ON_A7 = "7k/P7/8/8/8/8/8/K7 w - - 0 1";
// Four half-moves that bring both knights home. The start counts as the first occurrence, so one
// round makes the position occur twice and two rounds make it three times.
const QStringList KNIGHT_DANCE = {"g1f3", "g8f6", "f3g1", "f6g8"};

// What changes the game while a promotion piece is chosen.
enum class Change { UndoKey, UndoButton, NewGame, Paste, Open };
} // namespace

// Lets Change be stored in a QVariant, which addColumn and QFETCH need. The macro must stand
// outside any namespace and before the first such use.
Q_DECLARE_METATYPE(Change)

// The keys of play beyond the mouse: the promotion piece, draw claims, and browsing the game.
class TestChessPlayKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<ChessMainWindow> shown;
    // One directory serves the whole run and is removed when the test object is destroyed.
    QTemporaryDir scratch;

private slots:
    void init() {
        // Qt Test calls init before each row, so no choice, claim or browsing state carries over.
        // No test here creates a file named "no-engine", so the path leads to nothing.
        shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
    }
    // Runs after a failed row too, so the old window is gone before the next one is made.
    void cleanup() { shown.reset(); }

    void promotion_piece_is_chosen_by_key_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("san");
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("result");
        // Without a key the promotion gives a queen, and the status carries no note about it.
        QTest::newRow("no key: a queen") << QList<int>{} << ""
                                         << "a8=Q+"
                                         << "Q6k/8/8/8/8/8/8/K7 b - - 0 1"
                                         << "*";
        // A king with a knight or a bishop cannot mate: the game is drawn.
        QTest::newRow("N: a knight") << QList<int>{Qt::Key_N} << " (promote to knight)"
                                     << "a8=N"
                                     << "N6k/8/8/8/8/8/8/K7 b - - 0 1"
                                     << "1/2-1/2";
        QTest::newRow("R: a rook, with check") << QList<int>{Qt::Key_R} << " (promote to rook)"
                                               << "a8=R+"
                                               << "R6k/8/8/8/8/8/8/K7 b - - 0 1"
                                               << "*";
        QTest::newRow("B: a bishop") << QList<int>{Qt::Key_B} << " (promote to bishop)"
                                     << "a8=B"
                                     << "B6k/8/8/8/8/8/8/K7 b - - 0 1"
                                     << "1/2-1/2";
        // Pressing the key of the piece already chosen takes the choice back.
        QTest::newRow("N twice: back to the queen") << QList<int>{Qt::Key_N, Qt::Key_N} << ""
                                                    << "a8=Q+"
                                                    << "Q6k/8/8/8/8/8/8/K7 b - - 0 1"
                                                    << "*";
        // A different key replaces the choice; the keys do not add up.
        QTest::newRow("N, then B: the bishop") << QList<int>{Qt::Key_N, Qt::Key_B} << " (promote to bishop)"
                                               << "a8=B"
                                               << "B6k/8/8/8/8/8/8/K7 b - - 0 1"
                                               << "1/2-1/2";
    }
    void promotion_piece_is_chosen_by_key() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, note);
        QFETCH(QString, san);
        QFETCH(QString, fen);
        QFETCH(QString, result);
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen(PAWN_ON_A7).value());
        for (const int k : keys)
            key(window, Qt::Key(k));
        // The note appears before any piece is picked up: the choice can be made first and the
        // pawn taken afterwards.
        QCOMPARE(status(window), "White to Move" + note);
        click_in_window(window, "a7");
        QCOMPARE(status(window), "White to Move" + note); // the choice lasts while the pawn is held
        // The second click plays the move, with no further question about the piece.
        click_in_window(window, "a8");
        QCOMPARE(fen_of(window), fen);
        QCOMPARE(listed(window), "1. " + san);
        // The promotion uses the choice up, so a later pawn would become a queen again.
        QVERIFY(!window.session().promotion_choice());
        QVERIFY(!status(window).contains("promote"));
        // The result token follows the new position: "1. a8=N 1/2-1/2" for the knight, "1. a8=Q+
        // *" for the queen.
        QVERIFY(window.game_as_pgn().endsWith("\n1. " + san + " " + result + "\n"));
    }

    // A selection that ends without the promotion ends the choice too.
    void choice_ends_with_the_selection() {
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen(PAWN_ON_A7).value());
        key(window, Qt::Key_N);
        click_in_window(window, "a7");
        // The pawn cannot go from a7 to c5, so this click drops the selection instead of moving.
        click_in_window(window, "c5");
        QVERIFY(!window.session().promotion_choice());
        QCOMPARE(status(window), QString("White to Move"));
        click_in_window(window, "a7");
        click_in_window(window, "a8");
        // A choice that had survived would have given a8=N here.
        QCOMPARE(listed(window), QString("1. a8=Q+"));
    }

    // The chosen piece is for the next promotion of the game it was chosen in: anything that changes
    // that game ends the choice, with a piece in hand or not.
    void choice_ends_when_the_game_changes_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("state");
        // The two undo rows take back h8g8, which leaves Black to move. The other rows end in a
        // position where White moves.
        QTest::newRow("Ctrl+Z") << Change::UndoKey << "Black to Move";
        QTest::newRow("Undo Move") << Change::UndoButton << "Black to Move";
        QTest::newRow("new game") << Change::NewGame << "White to Move";
        QTest::newRow("paste") << Change::Paste << "White to Move";
        QTest::newRow("open") << Change::Open << "White to Move";
    }
    void choice_ends_when_the_game_changes() {
        QFETCH(Change, change);
        QFETCH(QString, state);
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen(PAWN_ON_A7).value());
        // Gives undo something to take back while the pawn stays on a7, with White to move again
        // when the piece is chosen.
        play_moves(window, {"a1b1", "h8g8"});
        key(window, Qt::Key_N);
        QCOMPARE(status(window), QString("White to Move (promote to knight)"));
        switch (change) {
        case Change::UndoKey:
            key(window, Qt::Key_Z, Qt::ControlModifier);
            break;
        case Change::UndoButton:
            press(window.control_panel()->undo_move_btn());
            break;
        case Change::NewGame:
            // The same key as the knight's: Ctrl makes it start a new game instead of choosing a
            // piece.
            key(window, Qt::Key_N, Qt::ControlModifier);
            break;
        case Change::Paste:
            window.paste_text(PAWN_ON_A7);
            break;
        case Change::Open: {
            const QString path = scratch.filePath("pawn.pgn");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A game file with a set-up position and no moves, so opening it ends at the same
            // position as pasting the FEN.
            file.write(QByteArray("[SetUp \"1\"]\n[FEN \"") + PAWN_ON_A7 + "\"]\n\n*\n");
            // Closing flushes the buffered text to disk before the window reads the file.
            file.close();
            window.open_game_from(path);
            break;
        }
        }
        // The whole status line is compared, so a leftover "(promote to knight)" would fail the
        // row.
        QCOMPARE(status(window), state);
        QCOMPARE(shown_message(window), QString());
    }

    void draw_is_claimed_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<QString>("list");
        // The start position stands on the board before move 1, after four half-moves and after
        // eight.
        QTest::newRow("threefold repetition")
            << QString() << KNIGHT_DANCE + KNIGHT_DANCE << "Draw by Repetition"
            << "1. Nf3 Nf6\n2. Ng1 Ng8\n3. Nf3 Nf6\n4. Ng1 Ng8";
        // The FEN's clock is at 99 half-moves; the quiet rook move makes it 100, which is fifty
        // moves by each side.
        QTest::newRow("fifty moves") << "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80" << QStringList{"a1a2"}
                                     << "Draw by Fifty-Move Rule"
                                     << "80. Ra2";
    }
    void draw_is_claimed() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(QString, claimed);
        QFETCH(QString, list);
        ChessMainWindow& window = *shown;
        // With no FEN the game stays the one that the new window opened with.
        if (!fen.isEmpty())
            window.start_from(Position::from_fen(fen.toStdString()).value());
        play_moves(window, moves);
        // Kept for the end of the test, where the same position must show the same status without
        // the claim.
        const QString before = status(window);
        key(window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(status(window), claimed);
        QCOMPARE(listed(window), list);
        QVERIFY(window.game_as_pgn().endsWith(" 1/2-1/2\n"));
        QVERIFY(window.game_as_pgn().contains("[Result \"1/2-1/2\"]"));
        // No further move, as after checkmate.
        const QString position = fen_of(window);
        // One of these would be legal in each row but for the claim: g1f3 after the repetition,
        // where White is to move, and e8d8 after 80. Ra2, where Black is.
        play_moves(window, {"e1d1", "e8d8", "g8f6", "g1f3"});
        QCOMPARE(fen_of(window), position);
        // Taking back the last move ends the claim with it.
        key(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window.session().claimed_draw());
        QVERIFY(status(window) != claimed);
        QVERIFY(!window.game_as_pgn().contains("1/2-1/2"));
        // Replays just the last move. The position can be claimed again, but the status goes back
        // to what it was before the claim, so a claim must be made anew.
        play_moves(window, moves.mid(moves.size() - 1));
        QCOMPARE(status(window), before);
    }

    void no_claim_says_so_and_changes_nothing_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<bool>("looking_back");
        QTest::addColumn<QString>("explained");
        const QString not_yet = "No draw can be claimed: the position has not come three times, "
                                "and fifty moves have not passed without a capture or a pawn move";
        QTest::newRow("start") << QString() << QStringList{} << false << not_yet;
        // One round of the knights brings the start position back once, which is its second
        // occurrence.
        QTest::newRow("twice is not three times") << QString() << KNIGHT_DANCE << false << not_yet;
        // The position of the fifty-move row above without its rook move, so the clock is one
        // half-move short.
        QTest::newRow("99 half-moves")
            << "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80" << QStringList{} << false << not_yet;
        // A finished game gets its own reason, whether it ended in mate or in stalemate.
        QTest::newRow("after checkmate") << QString() << QStringList{"f2f3", "e7e5", "g2g4", "d8h4"} << false
                                         << "No draw can be claimed: the game is over";
        QTest::newRow("after stalemate") << "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1" << QStringList{} << false
                                         << "No draw can be claimed: the game is over";
        // This draw stands by itself, so the answer says that no claim is needed instead of
        // refusing one.
        QTest::newRow("only the kings left")
            << "8/8/8/4k3/8/8/8/4K3 w - - 0 1" << QStringList{} << false
            << "No draw needs claiming: neither side has the material left to mate";
        // The claim is on the game as it stands, not on the repeated position looked back at.
        QTest::newRow("looking back at a repetition")
            << QString() << KNIGHT_DANCE + KNIGHT_DANCE + QStringList{"d2d4"} << true << not_yet;
    }
    void no_claim_says_so_and_changes_nothing() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(bool, looking_back);
        QFETCH(QString, explained);
        ChessMainWindow& window = *shown;
        if (!fen.isEmpty())
            window.start_from(Position::from_fen(fen.toStdString()).value());
        play_moves(window, moves);
        // Steps back from 5. d4 to the position that has come three times; the game itself is one
        // move further on.
        if (looking_back)
            key(window, Qt::Key_Left);
        const QString before = status(window);
        // The position on view is recorded, not the game's, so that a claim which jumped out of
        // browsing would be noticed.
        const QString position = shown_fen(window);
        key(window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(shown_message(window), explained);
        QVERIFY(!window.session().claimed_draw());
        QCOMPARE(status(window), before);
        QCOMPARE(shown_fen(window), position);
    }

    void browsing_steps_through_the_game() {
        ChessMainWindow& window = *shown;
        play_moves(window, {"e2e4", "e7e5", "g1f3"});
        const QString game = fen_of(window);

        // The status is the position's looked at, White's turn after 1... e5.
        key(window, Qt::Key_Left);
        QCOMPARE(shown_fen(window), QString("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"));
        // The number is that of the full move: the positions after 1. e4 and after 1... e5 both
        // say "viewing move 1", and the start says 0.
        QCOMPARE(status(window), QString("White to Move (viewing move 1)"));
        // The brackets mark the move that led to the position on view; later moves stay in the
        // list.
        QCOMPARE(listed(window), QString("1. e4 [e5]\n2. Nf3"));
        // The board draws that same move as an arrow from e7 to e5.
        QVERIFY(Shown(*window.board_widget()).arrow(sq("e7"), sq("e5"), QColor(DEFAULT_ARROW_COLOR.data())));

        key(window, Qt::Key_Left);
        QCOMPARE(status(window), QString("Black to Move (viewing move 1)"));
        QCOMPARE(listed(window), QString("1. [e4] e5\n2. Nf3"));
        key(window, Qt::Key_Left);
        QCOMPARE(shown_fen(window), QString::fromStdString(std::string(Position::START_FEN)));
        QCOMPARE(status(window), QString("White to Move (viewing move 0)"));
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        // No move led to the start position, so there is no arrow and the list has no brackets.
        QVERIFY(Shown(*window.board_widget()).bare());
        key(window, Qt::Key_Left); // nothing before the start
        // shown_moves counts half-moves. A held 0 means the start is being looked at, while an
        // empty optional means not browsing.
        QCOMPARE(window.session().shown_moves(), std::optional<std::size_t>(0));

        // Nothing in the game changes meanwhile: clicks are refused, and the status says the way back.
        click_in_window(window, "d2");
        click_in_window(window, "d4");
        QCOMPARE(fen_of(window), game);
        // The refused click must not leave a piece selected, or it would still be in hand after
        // returning to the game.
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("none"));
        QCOMPARE(status(window), QString("White to Move (viewing move 0) (press End to play on)"));

        // Leaves browsing at once, which also removes the hint from the status.
        key(window, Qt::Key_End);
        QVERIFY(!window.session().shown_moves());
        QCOMPARE(status(window), QString("Black to Move"));
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        key(window, Qt::Key_Home);
        QCOMPARE(window.session().shown_moves(), std::optional<std::size_t>(0));
        // From 0 the three presses reach 1, 2 and 3. Three is the length of the game, so browsing
        // ends there rather than showing move 3 as a past one.
        key(window, Qt::Key_Right);
        key(window, Qt::Key_Right);
        key(window, Qt::Key_Right); // the last move: the game itself again
        QVERIFY(!window.session().shown_moves());
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        // Play is accepted again, and the move joins the end of the game.
        play_moves(window, {"b8c6"});
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3 Nc6"));
    }

    // Escape lets go of a piece picked up, with the promotion chosen for it; with nothing picked
    // up it is left alone.
    void escape_lets_go_of_the_piece() {
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen(PAWN_ON_A7).value());
        click_in_window(window, "a7");
        // Here the pawn is already in hand when the piece is chosen, the reverse of the order in
        // the tests above.
        key(window, Qt::Key_N);
        QCOMPARE(status(window), QString("White to Move (promote to knight)"));
        key(window, Qt::Key_Escape);
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("none"));
        // Selected square, collected moves and board marks are checked one by one, as each could
        // be left behind on its own.
        QVERIFY(window.board_widget()->collected_moves().empty());
        QCOMPARE(status(window), QString("White to Move"));
        QVERIFY(Shown(*window.board_widget()).bare());
        // With nothing selected this press must not alter how the next click is taken.
        key(window, Qt::Key_Escape);
        // The next click picks a piece up again, rather than ending a selection.
        click_in_window(window, "a1");
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("a1"));
    }

    // The copies while browsing: the whole game as PGN, the position shown as FEN.
    void copies_while_browsing() {
        ChessMainWindow& window = *shown;
        play_moves(window, {"d2d4", "d7d5"});
        key(window, Qt::Key_Left);
        key(window, Qt::Key_C, Qt::ControlModifier);
        // The text still ends with 1... d5, although the board shows the position before it.
        QVERIFY(QGuiApplication::clipboard()->text().endsWith("\n1. d4 d5 *\n"));
        key(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Shift turns the copy into the FEN of the position on view, after 1. d4, with Black to
        // move and d3 as the en passant square.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1"));
    }

    void undo_and_new_game_return_to_the_game_data() {
        QTest::addColumn<bool>("undo");
        QTest::newRow("undo") << true;
        QTest::newRow("new game") << false;
    }
    void undo_and_new_game_return_to_the_game() {
        QFETCH(bool, undo);
        ChessMainWindow& window = *shown;
        play_moves(window, {"c2c4", "c7c5", "b1c3"});
        // Goes back to the start, as far from the end of the game as browsing can get.
        key(window, Qt::Key_Home);
        if (undo)
            press(window.control_panel()->undo_move_btn());
        else
            key(window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!window.session().shown_moves());
        // Undo removes 2. Nc3, the last move of the game, whatever position was on view; a new
        // game empties the list.
        QCOMPARE(listed(window), undo ? QString("1. c4 c5") : QString());
        // Both rows arrive at White's turn: after 1. c4 c5, or at the start.
        QCOMPARE(status(window), QString("White to Move"));
        // Nf3 is legal in both positions, and its being accepted shows that clicks are no longer
        // refused.
        play_moves(window, {"g1f3"});
        QCOMPARE(listed(window), undo ? QString("1. c4 c5\n2. Nf3") : QString("1. Nf3"));
    }
};

QTEST_MAIN(TestChessPlayKeys)
#include "test_chess_play_keys.moc"
