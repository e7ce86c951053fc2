// A game left unfinished is kept when the window closes and taken up again with Ctrl+R: the whole
// game with its tags, the draw claimed, the board's turn, the computer's side and strength; the
// computer moves when it is to move. Its opponent is the stand-in engine (fake_uci_engine.sh).
#include "chess/Chess.h"
#include "chess_window_fixtures.h"

#include "common/accessible_board.h"
#include "common/kept_game.h"
#include "tests/fixtures.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

Q_DECLARE_METATYPE(common::KeptFault)

namespace {

const char* const REPEATED = "[Event \"Club night\"]\n[White \"Ann\"]\n[Black \"Bo\"]\n\n"
                             "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 *\n";

void ctrl(ChessMainWindow& window, Qt::Key key) {
    QTest::keyClick(&window, key, Qt::ControlModifier);
}

std::size_t played(const ChessMainWindow& window) {
    return window.session().game().move_stack().size();
}

int strength_of(const ChessMainWindow& window) {
    return window.findChild<UciEngine*>()->strength();
}

} // namespace

class TestChessResume : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    std::unique_ptr<fixtures::ScratchDataHome> home;

    std::unique_ptr<ChessMainWindow> open_window(const char* moves) {
        qputenv("FAKE_UCI_MOVES", moves);
        return exposed_window(FAKE_ENGINE);
    }

private slots:
    void init() {
        QVERIFY(scratch.isValid());
        qputenv("FAKE_UCI_LOG", scratch.filePath("engine.log").toLocal8Bit());
        home = std::make_unique<fixtures::ScratchDataHome>(QStringLiteral("Chess"));
        QVERIFY(home->ok());
    }
    void cleanup() { home.reset(); }

    // A game read with its tags, the board turned and a draw claimed: all of it comes back, and a
    // move taken back plays on as it would have.
    void a_closed_game_comes_back_whole() {
        {
            auto window = open_window("");
            QVERIFY(window);
            window->paste_text(REPEATED);
            ctrl(*window, Qt::Key_D);
            QVERIFY(window->session().claimed_draw());
            ctrl(*window, Qt::Key_F);
            ctrl(*window, Qt::Key_2);
            window->close();
        }
        QVERIFY(QFile::exists(common::kept_game_path()));

        auto window = open_window("");
        QVERIFY(window);
        QCOMPARE(played(*window), std::size_t(0));
        fixtures::press_resume(*window);
        QCOMPARE(played(*window), std::size_t(8));
        QVERIFY(window->session().claimed_draw());
        QVERIFY(window->board_widget()->flipped());
        QCOMPARE(strength_of(*window), 2);
        QVERIFY(window->game_as_pgn().contains("[Event \"Club night\"]"));
        QVERIFY(window->game_as_pgn().contains("[White \"Ann\"]"));
        QVERIFY(!QFile::exists(common::kept_game_path()));
        ctrl(*window, Qt::Key_Z);
        QVERIFY(!window->session().claimed_draw());
        QCOMPARE(played(*window), std::size_t(7));
    }

    // Closed while the person was to move against the computer: taken up, the person's move is
    // answered as before the close.
    void the_computer_plays_on() {
        {
            auto window = open_window("e2e4");
            QVERIFY(window);
            ctrl(*window, Qt::Key_E);
            QTRY_COMPARE(played(*window), std::size_t(1));
            window->close();
        }
        auto window = open_window("g1f3");
        QVERIFY(window);
        fixtures::press_resume(*window);
        QCOMPARE(window->session().computer_side(), std::optional(Color::White));
        QCOMPARE(listed(*window), QStringLiteral("1. e4"));
        play_moves(*window, {"e7e5"});
        QTRY_COMPARE(played(*window), std::size_t(3));
        QCOMPARE(listed(*window), QStringLiteral("1. e4 e5\n2. Nf3"));
    }

    // Kept with the computer to move: it moves as soon as the game is taken up.
    void a_computer_to_move_answers() {
        QVERIFY(
            fixtures::keep_text("chess-kept 1\ncomputer black\nstrength 4\nflipped no\nclaim no\n1. e4 *\n"));
        auto window = open_window("e7e5");
        QVERIFY(window);
        fixtures::press_resume(*window);
        QCOMPARE(strength_of(*window), 4);
        QTRY_COMPARE(played(*window), std::size_t(2));
        QCOMPARE(listed(*window), QStringLiteral("1. e4 e5"));
    }

    // A listener hears the game taken up as a whole: every piece, and the status as the panel shows it.
    void the_game_taken_up_is_said_whole() {
        QVERIFY(
            fixtures::keep_text("chess-kept 1\ncomputer none\nstrength 3\nflipped no\nclaim no\n1. e4 *\n"));
        auto window = open_window("");
        QVERIFY(window);
        fixtures::press_resume(*window);
        QAccessibleInterface* board = common::board_node(const_cast<ChessGuiBoard*>(window->board_widget()));
        const QString whole = board->text(QAccessible::Description);
        QVERIFY(whole.contains(", h2, e4; Black:"));
        QVERIFY(whole.endsWith("; Black to Move"));
        QCOMPARE(board->text(QAccessible::Value), "Game resumed. " + whole);
    }

    // A game not begun or ended on the board keeps nothing and leaves the game kept before.
    void only_an_unfinished_game_is_kept() {
        const QByteArray kept = "chess-kept 1\ncomputer none\nstrength 3\nflipped no\nclaim no\n1. d4 *\n";
        QVERIFY(fixtures::keep_text(kept));
        {
            auto window = open_window("");
            QVERIFY(window);
            window->close();
        }
        {
            auto window = open_window("");
            QVERIFY(window);
            play_moves(*window, {"f2f3", "e7e5", "g2g4", "d8h4"});
            QCOMPARE(played(*window), std::size_t(4));
            window->close();
        }
        QFile file(common::kept_game_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
    }

    void a_file_that_cannot_be_resumed_is_left_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<common::KeptFault>("fault");
        QTest::newRow("missing") << QByteArray() << common::KeptFault::Missing;
        QTest::newRow("other version") << QByteArray("chess-kept 2\n") << common::KeptFault::OtherVersion;
        QTest::newRow("strength beyond full")
            << QByteArray("chess-kept 1\ncomputer none\nstrength 6\nflipped no\nclaim no\n1. e4 *\n")
            << common::KeptFault::Damaged;
        QTest::newRow("illegal move")
            << QByteArray("chess-kept 1\ncomputer none\nstrength 3\nflipped no\nclaim no\n1. e5 *\n")
            << common::KeptFault::Damaged;
        QTest::newRow("claim not allowed")
            << QByteArray("chess-kept 1\ncomputer none\nstrength 3\nflipped no\nclaim yes\n1. e4 *\n")
            << common::KeptFault::Damaged;
        QTest::newRow("mated") << QByteArray("chess-kept 1\ncomputer none\nstrength 3\nflipped no\nclaim no\n"
                                             "1. f3 e5 2. g4 Qh4# 0-1\n")
                               << common::KeptFault::Damaged;
        QTest::newRow("no game") << QByteArray(
                                        "chess-kept 1\ncomputer none\nstrength 3\nflipped no\nclaim no\n")
                                 << common::KeptFault::Damaged;
        QTest::newRow("unknown side")
            << QByteArray("chess-kept 1\ncomputer red\nstrength 3\nflipped no\nclaim no\n1. e4 *\n")
            << common::KeptFault::Damaged;
    }
    void a_file_that_cannot_be_resumed_is_left() {
        QFETCH(QByteArray, text);
        QFETCH(common::KeptFault, fault);
        if (fault != common::KeptFault::Missing)
            QVERIFY(fixtures::keep_text(text));
        auto window = open_window("");
        QVERIFY(window);
        play_moves(*window, {"d2d4"});
        fixtures::press_resume(*window);
        QCOMPARE(status(*window), QStringLiteral("Black to Move (%1)").arg(common::kept_fault_text(fault)));
        QCOMPARE(played(*window), std::size_t(1));
        QCOMPARE(QFile::exists(common::kept_game_path()), fault != common::KeptFault::Missing);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(fixtures::text_flaws(*window, "note"), QStringList());
        // The note goes with the next move.
        play_moves(*window, {"d7d5"});
        QCOMPARE(status(*window), QStringLiteral("White to Move"));
    }
};

QTEST_MAIN(TestChessResume)
#include "test_chess_resume.moc"
