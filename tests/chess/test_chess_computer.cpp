#include "chess/Chess.h"
#include "test_chess_window_helpers.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

namespace {
const QString NO_ENGINE = "No chess engine found: install the stockfish package";

void ctrl(ChessMainWindow& window, Qt::Key key) {
    QTest::keyClick(&window, key, Qt::ControlModifier);
}

std::size_t played(const ChessMainWindow& window) {
    return window.board_widget->position().move_stack().size();
}

} // namespace

// The computer opponent against a stand-in engine (tests/chess/fake_uci_engine.sh), whose answers
// each test scripts in FAKE_UCI_MOVES and whose input it reads back from FAKE_UCI_LOG.
class TestChessComputer : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    std::unique_ptr<ChessMainWindow> shown;

    ChessMainWindow& window_answering(const char* moves, const QString& engine = FAKE_ENGINE) {
        qputenv("FAKE_UCI_MOVES", moves);
        shown = exposed_window(engine);
        if (!shown)
            qFatal("the Chess window never came up");
        return *shown;
    }

    int searches_sent() const { return sent_to_engine().count("go movetime 1000"); }

    QStringList sent_to_engine() const {
        QFile log(scratch.filePath("engine.log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void init() {
        QVERIFY(scratch.isValid());
        QFile::remove(scratch.filePath("engine.log"));
        qputenv("FAKE_UCI_LOG", scratch.filePath("engine.log").toLocal8Bit());
    }
    void cleanup() { shown.reset(); }

    // Ctrl+E at the start: the computer plays White now, and answers every Black move after.
    void computer_takes_the_side_to_move_and_answers() {
        ChessMainWindow& window = window_answering("e2e4 g1f3");
        ctrl(window, Qt::Key_E);
        QCOMPARE(window.computer_side(), std::optional(Color::White));
        QTRY_COMPARE(played(window), std::size_t(1));
        QCOMPARE(listed(window), QString("1. e4"));
        QCOMPARE(status(window), QString("Black to Move"));
        QVERIFY(!window.computer_thinking());

        play_in_window(window, {{"e7", "e5"}});
        QTRY_COMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        QCOMPARE(status(window), QString("Black to Move"));
        // The engine hears the game from its start, at the middle strength, a second a move.
        const QStringList sent = sent_to_engine();
        QCOMPARE(sent.value(0), QString("uci"));
        QVERIFY(sent.contains("setoption name Skill Level value 10"));
        QVERIFY(sent.contains("position startpos"));
        QVERIFY(sent.contains("position startpos moves e2e4 e7e5"));
        QCOMPARE(sent.count("go movetime 1000"), 2);
    }

    void thinking_refuses_clicks_and_says_so() {
        ChessMainWindow& window = window_answering("e7e5 wait:g8f6");
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QVERIFY(window.computer_thinking());
        QCOMPARE(status(window), QString("Black to Move (computer thinking…)"));
        // Black's pieces are the computer's, and nothing else moves while it thinks either.
        click_in_window(window, "b8");
        QCOMPARE(name_of(window.board_widget->selected_square()), QString("none"));
        click_in_window(window, "d2");
        QCOMPARE(name_of(window.board_widget->selected_square()), QString("none"));
        // The board stays where it was and whole beside the longer status.
        QCOMPARE(window.board_widget->mapTo(&window, QPoint(0, 0)).x(), 49);
        QCOMPARE(window.board_widget->visibleRegion().boundingRect().size(), QSize(670, 670));
    }

    // Ctrl+E again hands the side back; the stopped search's answer plays nowhere.
    void stopped_search_is_ignored() {
        ChessMainWindow& window = window_answering("wait:e2e4 d2d4");
        ctrl(window, Qt::Key_E);
        QVERIFY(window.computer_thinking());
        // Stopped only once the engine has it: one asked for may still wait for the engine to start.
        QTRY_COMPARE(searches_sent(), 1);
        ctrl(window, Qt::Key_E);
        QVERIFY(!window.computer_side());
        QVERIFY(!window.computer_thinking());
        QCOMPARE(status(window), QString("White to Move"));
        QVERIFY(window.board_widget->accepting_clicks());
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(1));
        QCOMPARE(listed(window), QString("1. d4"));
        QCOMPARE(window.board_widget->position().move_stack().back().uci(), std::string("d2d4"));
    }

    void undo_takes_back_the_reply_and_the_move_before_it() {
        ChessMainWindow& window = window_answering("e7e5 b8c6");
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QTRY_COMPARE(played(window), std::size_t(4));

        press(window.control_panel->undo_move_btn);
        QCOMPARE(listed(window), QString("1. e4 e5"));
        QCOMPARE(status(window), QString("White to Move"));
        ctrl(window, Qt::Key_Z);
        QCOMPARE(listed(window), QString());
        QCOMPARE(status(window), QString("White to Move"));
        QVERIFY(!window.computer_thinking());
        // Nothing left: nothing happens, and a selection stays.
        click_in_window(window, "d2");
        ctrl(window, Qt::Key_Z);
        QCOMPARE(name_of(window.board_widget->selected_square()), QString("d2"));
        QCOMPARE(window.computer_side(), std::optional(Color::Black));
    }

    // Undo while the computer thinks takes back the person's move; the search's answer is dropped.
    void undo_while_thinking_stops_the_search() {
        ChessMainWindow& window = window_answering("wait:e7e5 c7c5");
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QVERIFY(window.computer_thinking());
        // Stopped only once the engine has it: one asked for may still wait for the engine to start.
        QTRY_COMPARE(searches_sent(), 1);
        ctrl(window, Qt::Key_Z);
        QVERIFY(!window.computer_thinking());
        QCOMPARE(played(window), std::size_t(0));
        QCOMPARE(status(window), QString("White to Move"));
        play_in_window(window, {{"e2", "e4"}});
        QTRY_COMPARE(listed(window), QString("1. e4 c5"));
    }

    // When the computer opened the game, taking back its first move lets it play anew.
    void undo_of_the_computers_opening_lets_it_play_again() {
        ChessMainWindow& window = window_answering("e2e4 d2d4 c2c4");
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(1));
        play_in_window(window, {{"e7", "e5"}});
        QTRY_COMPARE(played(window), std::size_t(3));
        ctrl(window, Qt::Key_Z);
        QCOMPARE(listed(window), QString("1. e4"));
        QCOMPARE(status(window), QString("Black to Move"));
        ctrl(window, Qt::Key_Z);
        QTRY_COMPARE(listed(window), QString("1. c4"));
    }

    void new_game_and_paste_hand_the_side_back_data() {
        QTest::addColumn<bool>("paste");
        QTest::newRow("new game") << false;
        QTest::newRow("paste") << true;
    }
    void new_game_and_paste_hand_the_side_back() {
        QFETCH(bool, paste);
        ChessMainWindow& window = window_answering("wait:e2e4");
        ctrl(window, Qt::Key_E);
        QVERIFY(window.computer_thinking());
        if (paste)
            window.paste_text("1. d4 d5");
        else
            press(window.control_panel->new_game_btn);
        QVERIFY(!window.computer_side());
        QVERIFY(!window.computer_thinking());
        QCOMPARE(listed(window), paste ? QString("1. d4 d5") : QString());
        QCOMPARE(status(window), QString("White to Move"));
        play_in_window(window, {{"g1", "f3"}});
        QCOMPARE(played(window), paste ? std::size_t(3) : std::size_t(1));
    }

    void strength_keys_set_the_skill_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sent");
        QTest::newRow("no key: the middle") << 0 << "setoption name Skill Level value 10";
        QTest::newRow("Ctrl+1: the weakest") << int(Qt::Key_1) << "setoption name Skill Level value 0";
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << "setoption name Skill Level value 5";
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << "setoption name Skill Level value 15";
        QTest::newRow("Ctrl+5: full") << int(Qt::Key_5) << "setoption name Skill Level value 20";
    }
    void strength_keys_set_the_skill() {
        QFETCH(int, key);
        QFETCH(QString, sent);
        ChessMainWindow& window = window_answering("e2e4");
        if (key)
            ctrl(window, Qt::Key(key));
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(1));
        QVERIFY(sent_to_engine().contains(sent));
        QCOMPARE(sent_to_engine().filter("Skill Level").size(), 1);
    }

    // The piece chosen by key is the person's: the engine promotes to what it names.
    void engine_promotes_as_it_chooses() {
        ChessMainWindow& window = window_answering("a2a1n");
        window.start_game(Position::from_fen("k7/8/8/8/8/8/p7/7K b - - 0 1").value());
        QTest::keyClick(&window, Qt::Key_R);
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(1));
        QCOMPARE(listed(window), QString("1... a1=N"));
    }

    // A reply that arrives while the person looks back through the game brings the game back.
    void reply_ends_browsing() {
        ChessMainWindow& window = window_answering("e7e5 b8c6");
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QTest::keyClick(&window, Qt::Key_Home);
        QCOMPARE(window.board_widget->shown_moves(), std::optional<std::size_t>(0));
        QTRY_COMPARE(played(window), std::size_t(4));
        QVERIFY(!window.board_widget->shown_moves());
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3 Nc6"));
        QCOMPARE(status(window), QString("White to Move"));
    }

    void missing_engine_says_so_and_people_play_on() {
        ChessMainWindow& window = window_answering("", scratch.filePath("no-such-engine"));
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(shown_message(window), NO_ENGINE);
        QVERIFY(!window.computer_side());
        QVERIFY(!window.computer_thinking());
        QCOMPARE(status(window), QString("Black to Move"));
        window.message_box()->close();
        play_in_window(window, {{"e7", "e5"}});
        QCOMPARE(listed(window), QString("1. e4 e5"));
    }

    // An engine that dies mid-game loses no move and is not started again until asked.
    void dying_engine_is_not_restarted() {
        ChessMainWindow& window = window_answering("e7e5 die");
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QTRY_COMPARE(shown_message(window), NO_ENGINE);
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        QCOMPARE(status(window), QString("Black to Move"));
        QVERIFY(!window.computer_side());
        window.message_box()->close();
        play_in_window(window, {{"b8", "c6"}});
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3 Nc6"));
        QCOMPARE(sent_to_engine().count("uci"), 1);
        // Asked again, it starts again; this one answers with no legal move, and is dropped too.
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(shown_message(window), NO_ENGINE);
        QCOMPARE(sent_to_engine().count("uci"), 2);
        QCOMPARE(played(window), std::size_t(4));
    }
};

QTEST_MAIN(TestChessComputer)
#include "test_chess_computer.moc"
