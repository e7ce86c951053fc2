#include "chess/Chess.h"
#include "chess_window_fixtures.h"
#include "common/game_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

namespace {
// A key where the keyboard sends it: to the widget with the focus, else to the window.
void press_key(ChessMainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = window.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, key, modifiers);
}

void type_text(ChessMainWindow& window, const QString& text) {
    QWidget* focused = window.focusWidget();
    QTest::keyClicks(focused != nullptr ? focused : &window, text);
}

// Types `text` into the move box and presses Return, as a player does with the box open.
void type_move(ChessMainWindow& window, const QString& text) {
    type_text(window, text);
    press_key(window, Qt::Key_Return);
}

const ChessMoveBox& box_of(const ChessMainWindow& window) {
    return *window.game_info()->move_box();
}

QString box_text(const ChessMainWindow& window) {
    return box_of(window).line()->text();
}

// Why the box refused its text; empty while it says nothing.
QString refusal(const ChessMainWindow& window) {
    const QLabel* reply = box_of(window).reply();
    return reply->isVisible() ? reply->text() : QString();
}
} // namespace

// Moves typed into the box under the move list: a whole game without the mouse, and every reason
// a typed move is refused.
class TestChessTypedMoves : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    std::unique_ptr<ChessMainWindow> shown;

private slots:
    void cleanup() { shown.reset(); }

    // En passant, an under-promotion, castling and a mate, typed in SAN and in coordinates; the
    // refusals keep the text for mending. The computer takes Black for one move and is told to stop.
    void a_whole_game_is_typed() {
        qputenv("FAKE_UCI_MOVES", "wait:f6e4");
        shown = exposed_window(FAKE_ENGINE);
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        QVERIFY(box_of(window).isHidden());
        press_key(window, Qt::Key_Return);
        QVERIFY(box_of(window).isVisible());
        QVERIFY(box_of(window).typing());

        for (const char* move : {"b2b4", "Nf6", "b5", "c5", "bxc6", "d5", "cxb7"})
            type_move(window, move);
        QCOMPARE(listed(window), QString("1. b4 Nf6\n2. b5 c5\n3. bxc6 d5\n4. cxb7"));
        QVERIFY(box_text(window).isEmpty());

        // Both knights reach d7; the king may not step onto its own pawn.
        type_move(window, "Nd7");
        QCOMPARE(refusal(window), QString("Not played: \"Nd7\" is ambiguous here"));
        QCOMPARE(box_text(window), QString("Nd7"));
        press_key(window, Qt::Key_Backspace);
        press_key(window, Qt::Key_Backspace);
        press_key(window, Qt::Key_Backspace);
        QVERIFY(refusal(window).isEmpty()); // the text it spoke of is gone
        type_move(window, "Ke7");
        QCOMPARE(refusal(window), QString("Not played: \"Ke7\" is not a legal move here"));
        press_key(window, Qt::Key_Escape); // clears the text, the box stays
        QVERIFY(box_text(window).isEmpty() && refusal(window).isEmpty());
        QVERIFY(box_of(window).typing());

        for (const char* move : {"e6", "bxa8=N", "Bd6", "f3", "O-O", "g4"})
            type_move(window, move);
        QCOMPARE(window.board_widget()->position().piece_at(sq("a8")),
                 std::optional(Piece{PieceType::Knight}));
        QCOMPARE(window.board_widget()->position().piece_at(sq("g8")),
                 std::optional(Piece{PieceType::King, Color::Black}));

        // While the computer thinks, the person's move waits; Ctrl+E, typed in the box, stops it.
        press_key(window, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(window.computer_thinking());
        type_move(window, "Ne4");
        QCOMPARE(refusal(window), QString("Not played: the computer is to move; wait for its move"));
        press_key(window, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!window.session().computer_side());
        press_key(window, Qt::Key_Return);
        QCOMPARE(listed(window),
                 QString("1. b4 Nf6\n2. b5 c5\n3. bxc6 d5\n4. cxb7 e6\n5. bxa8=N Bd6\n6. f3 O-O\n7. "
                         "g4 Ne4"));

        type_move(window, "a2a3");
        type_move(window, "qh4");
        QCOMPARE(status(window), QString("Checkmate! Black Wins"));
        QCOMPARE(listed(window).section('\n', -1), QString("8. a3 Qh4#"));
        type_move(window, "Kd2");
        QCOMPARE(refusal(window), QString("Not played: the game is over: Checkmate! Black Wins"));
        QCOMPARE(window.board_widget()->position().move_stack().size(), std::size_t(16));

        // Escape clears, then closes; the keys are the game's again.
        press_key(window, Qt::Key_Escape);
        press_key(window, Qt::Key_Escape);
        QVERIFY(box_of(window).isHidden());
        press_key(window, Qt::Key_Left);
        QCOMPARE(window.session().shown_moves(), std::optional<std::size_t>(15));
    }

    // The session's rules hold for typed moves as for clicks: no move while an earlier position
    // shows or a claimed draw stands; a letter in the box is text, not the promotion piece or a hint.
    void typed_moves_keep_the_sessions_rules_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");
        QTest::newRow("browsing")
            << QString() << QStringList{"e2e4"} << "e5"
            << "Not played: an earlier position is shown; close the box with Escape, then "
               "End shows the game";
        QTest::newRow("claimed draw")
            << QString() << QStringList{"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}
            << "e4"
            << "Not played: the game was drawn by a claim; take back a move to play on";
        QTest::newRow("unreadable") << QString() << QStringList{} << "hello"
                                    << "Not played: cannot read \"hello\" as a move in algebraic notation";
        QTest::newRow("empty") << QString() << QStringList{} << ""
                               << "Not played: empty move text";
    }
    void typed_moves_keep_the_sessions_rules() {
        QFETCH(QString, fen);
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        play_moves(window, before);
        if (QTest::currentDataTag() == QLatin1String("browsing"))
            press_key(window, Qt::Key_Left);
        if (QTest::currentDataTag() == QLatin1String("claimed draw"))
            press_key(window, Qt::Key_D, Qt::ControlModifier);
        const QString fen_before = fen_of(window);
        press_key(window, Qt::Key_Return);
        type_move(window, typed);
        QCOMPARE(refusal(window), refused);
        QCOMPARE(box_text(window), typed);
        QCOMPARE(fen_of(window), fen_before);
    }

    void letters_in_the_box_are_a_move() {
        shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen("7k/P7/8/8/8/8/8/K7 w - - 0 1").value());
        press_key(window, Qt::Key_Return);
        type_text(window, "a8=N");
        QVERIFY(!window.session().promotion_choice());
        QCOMPARE(status(window), QString("White to Move"));
        press_key(window, Qt::Key_Return);
        QCOMPARE(listed(window), QString("1. a8=N"));
        // Ctrl keys keep their meaning in the box.
        press_key(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(listed(window), QString());
        QVERIFY(box_of(window).typing());
    }

    // Return opens the box on a screen otherwise unchanged; F1 says so.
    void f1_lists_the_move_box() {
        shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        press_key(window, Qt::Key_F1);
        QStringList texts;
        for (const QLabel* label : window.keys()->help_overlay()->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains("Return"));
        QVERIFY(texts.contains("type a move (Nf3, exd5, O-O, e8=N, g1f3) and play it; Escape clears it"));
        press_key(window, Qt::Key_F1);
        QVERIFY(box_of(window).isHidden());
    }
};

QTEST_MAIN(TestChessTypedMoves)
#include "test_chess_typed_moves.moc"
