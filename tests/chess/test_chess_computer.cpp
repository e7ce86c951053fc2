#include "chess/Chess.h"
#include "chess_window_fixtures.h"
#include "common/look.h"
#include "tests/fixtures.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

namespace {
const QString NO_ENGINE = "No chess engine found: install the stockfish package";
const QString ENGINE_EXITED = "The chess engine stopped (exit status 3)";
const QString ENGINE_CRASHED = "The chess engine stopped: it crashed";
const QString ENGINE_ILLEGAL = "The chess engine answered with a move that is not legal here";
const QString FOOLS_MATE = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";

void ctrl(ChessMainWindow& window, Qt::Key key) {
    QTest::keyClick(&window, key, Qt::ControlModifier);
}

std::size_t played(const ChessMainWindow& window) {
    return window.board_widget()->position().move_stack().size();
}

// The hint's arrow from `from` to `to` is on the board.
bool hint_arrow(const ChessMainWindow& window, const char* from, const char* to) {
    return Shown(*window.board_widget())
        .arrow(sq(from), sq(to), QColor(common::look::chess::HINT_ARROW.data()));
}

const UciEngine& engine_of(const ChessMainWindow& window) {
    return *window.findChild<UciEngine*>();
}

} // namespace

// The computer opponent against a stand-in engine (tests/chess/fake_uci_engine.sh), whose answers
// each test scripts in FAKE_UCI_MOVES and whose input it reads back from FAKE_UCI_LOG.
class TestChessComputer : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    std::unique_ptr<ChessMainWindow> shown;

    // Brings up a window whose engine answers with `moves`; false, for the test to fail on, if it
    // never came up.
    bool open_window(const char* moves, const QString& engine = FAKE_ENGINE) {
        qputenv("FAKE_UCI_MOVES", moves);
        shown = exposed_window(engine);
        return shown != nullptr;
    }

    int searches_sent() const { return sent_to_engine().count("go movetime 1000"); }
    int hints_asked() const { return sent_to_engine().count("go movetime 300"); }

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
        QVERIFY(open_window("e2e4 g1f3"));
        ChessMainWindow& window = *shown;
        ctrl(window, Qt::Key_E);
        QCOMPARE(window.session().computer_side(), std::optional(Color::White));
        QTRY_COMPARE(played(window), std::size_t(1));
        QCOMPARE(listed(window), QString("1. e4"));
        QCOMPARE(status(window), QString("Black to Move"));
        QVERIFY(!window.computer_thinking());
        // Its side and strength stay in the panel after its reply.
        QCOMPARE(computer_note(window), QString("Computer plays White (strength 3 of 5)"));

        play_in_window(window, {{"e7", "e5"}});
        QTRY_COMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        QCOMPARE(status(window), QString("Black to Move"));
        QCOMPARE(computer_note(window), QString("Computer plays White (strength 3 of 5)"));
        // The engine hears the game from its start, at the middle strength, a second a move.
        const QStringList sent = sent_to_engine();
        QCOMPARE(sent.value(0), QString("uci"));
        QVERIFY(sent.contains("setoption name Skill Level value 10"));
        QVERIFY(sent.contains("position startpos"));
        QVERIFY(sent.contains("position startpos moves e2e4 e7e5"));
        QCOMPARE(sent.count("go movetime 1000"), 2);
    }

    void thinking_refuses_clicks_and_says_so() {
        QVERIFY(open_window("e7e5 wait:g8f6"));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QVERIFY(window.computer_thinking());
        QCOMPARE(status(window), QString("Black to Move (computer thinking…)"));
        // Black's pieces are the computer's, and nothing else moves while it thinks either.
        click_in_window(window, "b8");
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("none"));
        click_in_window(window, "d2");
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("none"));
        // The board stays where it was and whole beside the longer status.
        QCOMPARE(window.board_widget()->mapTo(&window, QPoint(0, 0)).x(), 49);
        QCOMPARE(window.board_widget()->visibleRegion().boundingRect().size(), QSize(670, 670));
    }

    // Ctrl+E again hands the side back; the stopped search's answer plays nowhere.
    void stopped_search_is_ignored() {
        QVERIFY(open_window("wait:e2e4 d2d4"));
        ChessMainWindow& window = *shown;
        ctrl(window, Qt::Key_E);
        QVERIFY(window.computer_thinking());
        // Stopped only once the engine has it: one asked for may still wait for the engine to start.
        QTRY_COMPARE(searches_sent(), 1);
        ctrl(window, Qt::Key_E);
        QVERIFY(!window.session().computer_side());
        QVERIFY(!window.computer_thinking());
        QCOMPARE(status(window), QString("White to Move"));
        QCOMPARE(computer_note(window), QString());
        QVERIFY(window.board_widget()->accepting_clicks());
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(1));
        QCOMPARE(listed(window), QString("1. d4"));
        QCOMPARE(window.board_widget()->position().move_stack().back().uci(), std::string("d2d4"));
    }

    void undo_takes_back_the_reply_and_the_move_before_it() {
        QVERIFY(open_window("e7e5 b8c6"));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QTRY_COMPARE(played(window), std::size_t(4));

        press(window.control_panel()->undo_move_btn());
        QCOMPARE(listed(window), QString("1. e4 e5"));
        QCOMPARE(status(window), QString("White to Move"));
        ctrl(window, Qt::Key_Z);
        QCOMPARE(listed(window), QString());
        QCOMPARE(status(window), QString("White to Move"));
        QVERIFY(!window.computer_thinking());
        // Nothing left: nothing happens, and a selection stays.
        click_in_window(window, "d2");
        ctrl(window, Qt::Key_Z);
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("d2"));
        QCOMPARE(window.session().computer_side(), std::optional(Color::Black));
    }

    // Undo while the computer thinks takes back the person's move; the search's answer is dropped.
    void undo_while_thinking_stops_the_search() {
        QVERIFY(open_window("wait:e7e5 c7c5"));
        ChessMainWindow& window = *shown;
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

    // The engine answers each search in turn, and an answer may be on its way before the search is
    // dropped: here it answers at once, and the move is taken back and played again before that
    // answer is read. The answer belongs to the dropped search and plays nowhere; the next answer
    // is the reply to the move played again.
    void answer_on_its_way_belongs_to_the_dropped_search() {
        QVERIFY(open_window("e7e5 c7c5 d7d5"));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        ctrl(window, Qt::Key_Z);
        QCOMPARE(listed(window), QString("1. e4 e5"));
        play_in_window(window, {{"g1", "f3"}});
        QTRY_COMPARE(played(window), std::size_t(4));
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3 d5"));
        QCOMPARE(shown_message(window), QString());
        // The move was taken back while the engine had the search.
        QTRY_COMPARE(sent_to_engine().count("stop"), 1);
        QCOMPARE(searches_sent(), 3);
    }

    // When the computer opened the game, taking back its first move lets it play anew.
    void undo_of_the_computers_opening_lets_it_play_again() {
        QVERIFY(open_window("e2e4 d2d4 c2c4"));
        ChessMainWindow& window = *shown;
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
        QVERIFY(open_window("wait:e2e4"));
        ChessMainWindow& window = *shown;
        ctrl(window, Qt::Key_E);
        QVERIFY(window.computer_thinking());
        if (paste)
            window.paste_text("1. d4 d5");
        else
            press(window.control_panel()->new_game_btn());
        QVERIFY(!window.session().computer_side());
        QVERIFY(!window.computer_thinking());
        QCOMPARE(listed(window), paste ? QString("1. d4 d5") : QString());
        QCOMPARE(status(window), QString("White to Move"));
        play_in_window(window, {{"g1", "f3"}});
        QCOMPARE(played(window), paste ? std::size_t(3) : std::size_t(1));
    }

    void strength_keys_set_the_skill_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("strength");
        QTest::newRow("no key: the middle") << 0 << "setoption name Skill Level value 10" << 3;
        QTest::newRow("Ctrl+1: the weakest") << int(Qt::Key_1) << "setoption name Skill Level value 0" << 1;
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << "setoption name Skill Level value 5" << 2;
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << "setoption name Skill Level value 15" << 4;
        QTest::newRow("Ctrl+5: full") << int(Qt::Key_5) << "setoption name Skill Level value 20" << 5;
    }
    void strength_keys_set_the_skill() {
        QFETCH(int, key);
        QFETCH(QString, sent);
        QFETCH(int, strength);
        QVERIFY(open_window("e2e4"));
        ChessMainWindow& window = *shown;
        if (key)
            ctrl(window, Qt::Key(key));
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(1));
        QVERIFY(sent_to_engine().contains(sent));
        QCOMPARE(sent_to_engine().filter("Skill Level").size(), 1);
        QCOMPARE(computer_note(window), QString("Computer plays White (strength %1 of 5)").arg(strength));
        // A strength chosen while it plays shows at once.
        ctrl(window, Qt::Key_1);
        QCOMPARE(computer_note(window), QString("Computer plays White (strength 1 of 5)"));
    }

    // The piece chosen by key is the person's: the engine promotes to what it names.
    void engine_promotes_as_it_chooses() {
        QVERIFY(open_window("a2a1n"));
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen("k7/8/8/8/8/8/p7/7K b - - 0 1").value());
        QTest::keyClick(&window, Qt::Key_R);
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(1));
        QCOMPARE(listed(window), QString("1... a1=N"));
    }

    // A reply that arrives while the person looks back through the game brings the game back.
    void reply_ends_browsing() {
        QVERIFY(open_window("e7e5 b8c6"));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QTest::keyClick(&window, Qt::Key_Home);
        QCOMPARE(window.session().shown_moves(), std::optional<std::size_t>(0));
        QTRY_COMPARE(played(window), std::size_t(4));
        QVERIFY(!window.session().shown_moves());
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3 Nc6"));
        QCOMPARE(status(window), QString("White to Move"));
    }

    // H shows the engine's best move as a second arrow beside the last move's, and its judgement
    // in the panel from White's side: in pawns, or who mates in how many moves.
    void hint_shows_the_best_move_and_evaluation_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("before"); // moves played first
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("status");
        QTest::newRow("White ahead") << QByteArray("g1f3/cp/35") << QStringList() << "g1"
                                     << "f3"
                                     << "White to Move (hint: Nf3, +0.4)";
        QTest::newRow("Black to move and ahead") << QByteArray("e7e5/cp/123") << QStringList{"e2e4"} << "e7"
                                                 << "e5"
                                                 << "Black to Move (hint: e5, -1.2)";
        QTest::newRow("level") << QByteArray("e2e4/cp/-4") << QStringList() << "e2"
                               << "e4"
                               << "White to Move (hint: e4, 0.0)";
        QTest::newRow("Black to move mates") << QByteArray("e7e5/mate/3") << QStringList{"e2e4"} << "e7"
                                             << "e5"
                                             << "Black to Move (hint: e5, Black mates in 3)";
        QTest::newRow("White to move is mated") << QByteArray("e2e4/mate/-2") << QStringList() << "e2"
                                                << "e4"
                                                << "White to Move (hint: e4, Black mates in 2)";
        QTest::newRow("no score") << QByteArray("d2d4") << QStringList() << "d2"
                                  << "d4"
                                  << "White to Move (hint: d4)";
    }
    void hint_shows_the_best_move_and_evaluation() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, before);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, status);
        QVERIFY(open_window(answer.constData()));
        ChessMainWindow& window = *shown;
        play_moves(window, before);
        const QString without = chess_test::status(window);
        QTest::keyClick(&window, Qt::Key_H);
        QCOMPARE(chess_test::status(window), without); // nothing shows until the answer
        QTRY_COMPARE(chess_test::status(window), status);
        QVERIFY(hint_arrow(window, from.toLatin1().constData(), to.toLatin1().constData()));
        if (!before.isEmpty())
            QVERIFY(
                Shown(*window.board_widget()).arrow(sq("e2"), sq("e4"), QColor(DEFAULT_ARROW_COLOR.data())));
        // The best move at full strength, in a short search; the computer's strength is its own.
        QVERIFY(sent_to_engine().contains("setoption name Skill Level value 20"));
        QCOMPARE(hints_asked(), 1);
        // Pressed again, the hint stands and is not asked for anew.
        QTest::keyClick(&window, Qt::Key_H);
        QCOMPARE(chess_test::status(window), status);
        QVERIFY(!engine_of(window).hinting());
    }

    // The evaluation's decimal separator is the one of the language the panel speaks.
    void evaluation_follows_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("evaluation");
        QTest::newRow("en") << "en"
                            << "+0.4";
        QTest::newRow("de") << "de"
                            << "+0,4";
        QTest::newRow("fr") << "fr"
                            << "+0,4";
        QTest::newRow("es") << "es"
                            << "+0,4";
    }
    void evaluation_follows_the_language() {
        QFETCH(QString, language);
        QFETCH(QString, evaluation);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        QVERIFY(open_window("g1f3/cp/35"));
        QTest::keyClick(shown.get(), Qt::Key_H);
        QTRY_VERIFY2(status(*shown).endsWith(QStringLiteral("Nf3, %1)").arg(evaluation)),
                     qPrintable(status(*shown)));
    }

    // The hint is for the position as it stands: anything that changes the game or the position
    // shown takes the arrow and the evaluation away.
    void hint_vanishes_when_the_game_changes_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("status");
        QTest::newRow("a move") << "move"
                                << "Black to Move";
        QTest::newRow("undo") << "undo"
                              << "Black to Move";
        QTest::newRow("new game") << "new"
                                  << "White to Move";
        QTest::newRow("paste") << "paste"
                               << "Black to Move";
        QTest::newRow("a step back") << "browse"
                                     << "Black to Move (viewing move 1)";
        QTest::newRow("the computer takes White") << "computer"
                                                  << "White to Move (computer thinking…)";
    }
    void hint_vanishes_when_the_game_changes() {
        QFETCH(QString, change);
        QFETCH(QString, status);
        QVERIFY(open_window("g1f3/cp/20 wait:d2d4"));
        ChessMainWindow& window = *shown;
        play_moves(window, {"e2e4", "e7e5"});
        QTest::keyClick(&window, Qt::Key_H);
        QTRY_COMPARE(chess_test::status(window), QString("White to Move (hint: Nf3, +0.2)"));
        QVERIFY(hint_arrow(window, "g1", "f3"));
        if (change == "move")
            play_moves(window, {"d2d4"});
        else if (change == "undo")
            ctrl(window, Qt::Key_Z);
        else if (change == "new")
            press(window.control_panel()->new_game_btn());
        else if (change == "paste")
            window.paste_text("1. c4");
        else if (change == "browse")
            QTest::keyClick(&window, Qt::Key_Left);
        else
            ctrl(window, Qt::Key_E);
        QCOMPARE(chess_test::status(window), status);
        QVERIFY(!hint_arrow(window, "g1", "f3"));
    }

    // H waits for the person's turn in a game still going on, in the game as it stands: it never
    // stops the computer's search.
    void hint_only_on_the_persons_turn_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("keys"); // pressed before H
        QTest::addColumn<QString>("status");
        QTest::newRow("the computer thinks")
            << QString() << QStringList{"Ctrl+E"} << "White to Move (computer thinking…)";
        QTest::newRow("checkmate") << FOOLS_MATE << QStringList() << "Checkmate! Black Wins";
        QTest::newRow("a claimed draw")
            << QString() << QStringList{"dance", "Ctrl+D"} << "Draw by Repetition";
        QTest::newRow("an earlier position shown")
            << QString() << QStringList{"Left"} << "White to Move (viewing move 0)";
    }
    void hint_only_on_the_persons_turn() {
        QFETCH(QString, fen);
        QFETCH(QStringList, keys);
        QFETCH(QString, status);
        QVERIFY(open_window("wait:e2e4"));
        ChessMainWindow& window = *shown;
        if (!fen.isEmpty())
            window.start_from(Position::from_fen(fen.toStdString()).value());
        for (const QString& key : keys) {
            if (key == "Ctrl+E")
                ctrl(window, Qt::Key_E);
            else if (key == "Ctrl+D")
                ctrl(window, Qt::Key_D);
            else if (key == "Left") {
                play_moves(window, {"e2e4"});
                QTest::keyClick(&window, Qt::Key_Left);
            } else
                play_moves(window, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"});
        }
        const bool thinking = window.computer_thinking();
        QTest::keyClick(&window, Qt::Key_H);
        QVERIFY(!engine_of(window).hinting());
        QCOMPARE(window.computer_thinking(), thinking);
        QCOMPARE(chess_test::status(window), status);
        if (thinking) {
            QTRY_COMPARE(searches_sent(), 1);
            ctrl(window, Qt::Key_E);
            QTRY_VERIFY(sent_to_engine().contains("stop"));
        }
        QCOMPARE(hints_asked(), 0);
    }

    // A hint asked for in a position that changes before the answer is dropped: the move played
    // stops the search, and the answer it then gives shows nowhere.
    void hint_for_a_changed_position_is_dropped() {
        QVERIFY(open_window("wait:e2e4/cp/35 e7e5/cp/10"));
        ChessMainWindow& window = *shown;
        QTest::keyClick(&window, Qt::Key_H);
        QTRY_COMPARE(hints_asked(), 1);
        play_moves(window, {"d2d4"});
        QTRY_VERIFY(sent_to_engine().contains("stop"));
        QTest::keyClick(&window, Qt::Key_H);
        QTRY_COMPARE(chess_test::status(window), QString("Black to Move (hint: e5, -0.1)"));
        QVERIFY(!hint_arrow(window, "e2", "e4"));
    }

    // The engine reads each answer against the question it belongs to: a hint's answer after it
    // was stopped is dropped, whether it was given when told to stop or was on its way already,
    // and the search asked next gets its own.
    void engine_drops_a_stopped_hints_answer_data() {
        QTest::addColumn<QByteArray>("answers");
        QTest::newRow("answered when stopped") << QByteArray("e2e4/cp/5 wait:g1f3 d2d4");
        QTest::newRow("answer on its way") << QByteArray("e2e4/cp/5 g1f3 d2d4");
    }
    void engine_drops_a_stopped_hints_answer() {
        QFETCH(QByteArray, answers);
        qputenv("FAKE_UCI_MOVES", answers);
        UciEngine engine(FAKE_ENGINE);
        QSignalSpy hints(&engine, &UciEngine::hint_found);
        QSignalSpy moves(&engine, &UciEngine::move_found);
        // The first hint is answered, so the engine runs and hears the next one at once.
        engine.hint(Position());
        QVERIFY(engine.hinting());
        QVERIFY(!engine.searching());
        QTRY_COMPARE(hints.size(), 1);
        QVERIFY(!engine.hinting());
        engine.hint(Position());
        QVERIFY(engine.hinting());
        engine.stop();
        QVERIFY(!engine.hinting());
        engine.search(Position());
        QVERIFY(engine.searching());
        QTRY_COMPARE(moves.size(), 1);
        QCOMPARE(moves.at(0).at(0).value<Move>().uci(), std::string("d2d4"));
        QCOMPARE(hints.size(), 1);
        QCOMPARE(sent_to_engine().count("stop"), 1);
    }

    // Without an engine H says so as Ctrl+E does, and the board shows no hint.
    void hint_without_an_engine_says_so() {
        QVERIFY(open_window("", scratch.filePath("no-such-engine")));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        QTest::keyClick(&window, Qt::Key_H);
        QTRY_COMPARE(shown_message(window), NO_ENGINE);
        QVERIFY(!engine_of(window).hinting());
        QCOMPARE(status(window), QString("Black to Move"));
        window.message_box()->close();
        play_in_window(window, {{"e7", "e5"}});
        QCOMPARE(listed(window), QString("1. e4 e5"));
    }

    void missing_engine_says_so_and_people_play_on() {
        QVERIFY(open_window("", scratch.filePath("no-such-engine")));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(shown_message(window), NO_ENGINE);
        QVERIFY(!window.session().computer_side());
        QVERIFY(!window.computer_thinking());
        QCOMPARE(status(window), QString("Black to Move"));
        window.message_box()->close();
        play_in_window(window, {{"e7", "e5"}});
        QCOMPARE(listed(window), QString("1. e4 e5"));
    }

    // What went wrong with the engine is said as it happened: an engine that is missing, one that
    // stopped or crashed while thinking, one that answered nonsense.
    void engine_failures_are_told_apart_data() {
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("message");
        QTest::newRow("not installed") << QByteArray() << false << NO_ENGINE;
        QTest::newRow("exits while thinking") << QByteArray("e7e5 die") << true << ENGINE_EXITED;
        QTest::newRow("crashes while thinking") << QByteArray("e7e5 crash") << true << ENGINE_CRASHED;
        QTest::newRow("answers an illegal move") << QByteArray("e7e5 a1a1") << true << ENGINE_ILLEGAL;
    }
    void engine_failures_are_told_apart() {
        QFETCH(QByteArray, answers);
        QFETCH(bool, installed);
        QFETCH(QString, message);
        QVERIFY(
            open_window(answers.constData(), installed ? FAKE_ENGINE : scratch.filePath("no-such-engine")));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        if (installed) {
            QTRY_COMPARE(played(window), std::size_t(2));
            play_in_window(window, {{"g1", "f3"}});
        }
        QTRY_COMPARE(shown_message(window), message);
        QVERIFY(!window.session().computer_side());
        QVERIFY(!window.computer_thinking());
        QCOMPARE(status(window), QString("Black to Move"));
        window.message_box()->close();
        // People play on with every move made so far.
        const std::size_t before = played(window);
        play_in_window(window, {{"b8", "c6"}});
        QCOMPARE(played(window), before + 1);
    }

    // A claimed draw ends the game whatever the computer switch or the engine does afterwards:
    // nothing is played on, and the game is written as drawn with no move after the claim.
    void claimed_draw_holds_data() {
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<QList<int>>("keys_after");
        QTest::addColumn<QString>("message");
        // Empty answers: people play both sides, the engine is never asked.
        QTest::newRow("Ctrl+E twice") << QByteArray() << QList<int>{Qt::Key_E, Qt::Key_E} << QString();
        QTest::newRow("Ctrl+E while the computer thinks")
            << QByteArray("g1f3 f3g1 g1f3 f3g1 wait:e2e4") << QList<int>{Qt::Key_E} << QString();
        QTest::newRow("the engine dies after the claim")
            << QByteArray("g1f3 f3g1 g1f3 f3g1 die") << QList<int>{} << ENGINE_EXITED;
    }
    void claimed_draw_holds() {
        QFETCH(QByteArray, answers);
        QFETCH(QList<int>, keys_after);
        QFETCH(QString, message);
        QVERIFY(open_window(answers.constData()));
        ChessMainWindow& window = *shown;
        const QStringList dance = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"};
        if (answers.isEmpty()) {
            play_moves(window, dance);
        } else {
            // The computer plays White; the last of Black's moves brings the start back a third time.
            ctrl(window, Qt::Key_E);
            for (qsizetype i = 1; i < dance.size(); i += 2) {
                QTRY_COMPARE(played(window), std::size_t(i));
                play_moves(window, {dance[i]});
            }
        }
        ctrl(window, Qt::Key_D);
        QCOMPARE(status(window), QString("Draw by Repetition"));
        for (const int key : keys_after)
            ctrl(window, Qt::Key(key));
        if (!message.isEmpty()) {
            QTRY_COMPARE(shown_message(window), message);
            window.message_box()->close();
        }
        const QString position = fen_of(window);
        play_moves(window, {"e2e4", "e7e5", "b8c6", "g1f3"});
        QCOMPARE(fen_of(window), position);
        QCOMPARE(status(window), QString("Draw by Repetition"));
        QVERIFY(window.session().claimed_draw());
        QVERIFY(window.game_as_pgn().endsWith("\n1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 1/2-1/2\n"));
    }

    // The piece chosen for the person's next promotion is chosen anew after the computer's move.
    void computers_move_ends_the_promotion_choice() {
        QVERIFY(open_window("e7e5"));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTest::keyClick(&window, Qt::Key_N);
        QCOMPARE(status(window), QString("Black to Move (computer thinking…) (promote to knight)"));
        QTRY_COMPARE(played(window), std::size_t(2));
        QCOMPARE(status(window), QString("White to Move"));
    }

    // An engine that dies mid-game loses no move and is not started again until asked.
    void dying_engine_is_not_restarted() {
        QVERIFY(open_window("e7e5 die"));
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(played(window), std::size_t(2));
        play_in_window(window, {{"g1", "f3"}});
        QTRY_COMPARE(shown_message(window), ENGINE_EXITED);
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        QCOMPARE(status(window), QString("Black to Move"));
        QVERIFY(!window.session().computer_side());
        window.message_box()->close();
        play_in_window(window, {{"b8", "c6"}});
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3 Nc6"));
        QCOMPARE(sent_to_engine().count("uci"), 1);
        // Asked again, it starts again; this one answers with no legal move, and is dropped too.
        ctrl(window, Qt::Key_E);
        QTRY_COMPARE(shown_message(window), ENGINE_ILLEGAL);
        QCOMPARE(sent_to_engine().count("uci"), 2);
        QCOMPARE(played(window), std::size_t(4));
    }
};

QTEST_MAIN(TestChessComputer)
#include "test_chess_computer.moc"
