// A game left unfinished is kept when the window closes and taken up again with Ctrl+R: the board,
// the counters and the move history, and whether it is in the score file, so that it is recorded
// once whatever happens between.
#include "doublix_fixtures.h"

#include "common/kept_game.h"
#include "common/random.h"
#include "common/scores.h"
#include "doublix/Doublix.h"
#include "tests/fixtures.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Registers the enum with Qt's meta-type system so that addColumn and QFETCH below can carry it in
// a test table. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(common::KeptFault)

namespace {

// The board is full and each tile is half or double its neighbours, so no slide moves or merges
// anything. A move key pressed on it finds the game over.
const QString STUCK = "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128";

// Slides until one changes the board; gives whether one did.
bool slide_once(Doublix& w) {
    // The move counter serves as the sign of a change. On a board with no move left the four
    // presses are not neutral: they are move keys, so they can put the finished game in the score
    // file.
    const int before = w.game().moves();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(&w, key);
        if (w.game().moves() > before)
            return true;
    }
    return false;
}

} // namespace

// QtTest runs the private slots as tests, with init before and cleanup after, once per row where a
// slot of the same name ending in _data fills a table. Two runs of the program are played by two
// windows in one process, and the kept file is what links them.
class TestDoublixResume : public QObject {
    Q_OBJECT

    std::unique_ptr<fixtures::ScratchDataHome> home;
    std::unique_ptr<fixtures::ScratchDirectory> work; // scores.txt

private slots:
    void init() {
        // The fixed seed makes starting boards and new tiles repeat from run to run, so comparing
        // boards does not turn on chance.
        common::rng().seed(35);
        home = std::make_unique<fixtures::ScratchDataHome>(QStringLiteral("Doublix"));
        work = std::make_unique<fixtures::ScratchDirectory>();
        QVERIFY(home->ok());
        QVERIFY(work->ok());
    }
    void cleanup() {
        // Released in reverse order of creation. Without this, the assignments in init would build
        // the next fixture while the previous one still existed.
        work.reset();
        home.reset();
    }

    void a_closed_game_goes_on_where_it_stood() {
        doublix::GameState closed_on;
        {
            Doublix w;
            for (int i = 0; i < 5; ++i)
                QVERIFY(slide_once(w));
            // A copy, because this window and its game are gone by the time the second window is
            // compared with it.
            closed_on = w.game();
            w.close();
        }
        QVERIFY(QFile::exists(common::kept_game_path()));

        Doublix w; // a new game, as the next run starts
        // Opening a window does not take the kept game up by itself; without this check the
        // comparisons after the resume would prove little.
        QVERIFY(w.game().board() != closed_on.board());
        fixtures::press_resume(w);
        QCOMPARE(w.game().board(), closed_on.board());
        QCOMPARE(w.game().moves(), 5);
        QCOMPARE(w.game().points(), closed_on.points());
        QVERIFY(w.game().move_history() == closed_on.move_history());
        QCOMPARE(w.moves_label()->text(), QStringLiteral("Moves: 5"));
        // Taking the game up consumes the file, so the same game cannot be taken up a second time
        // from it.
        QVERIFY(!QFile::exists(common::kept_game_path()));
        QVERIFY(slide_once(w));
        QCOMPARE(w.game().moves(), 6);
    }

    // Played out by the AI Solver and closed before a move key recorded it: kept, and recorded once
    // when the resumed game's next move key finds it over.
    void a_played_out_game_is_recorded_once() {
        {
            Doublix w;
            w.greedy_ai();
            QVERIFY(doublix::is_game_over(w.game().board()));
            QCOMPARE(fixtures::recorded_games(common::RecordKind::Doublix), 0);
            w.close();
        }
        Doublix w;
        fixtures::press_resume(w);
        QVERIFY(!w.result_label()->isHidden()); // the game over shows as it did
        QTest::keyClick(&w, Qt::Key_Left);
        // The second key would add a second line if the first had not marked the game as recorded.
        QTest::keyClick(&w, Qt::Key_Up);
        QCOMPARE(fixtures::recorded_games(common::RecordKind::Doublix), 1);
        // Recorded, it is finished: closing keeps nothing more.
        w.close();
        QVERIFY(!QFile::exists(common::kept_game_path()));
    }

    // A game that ends after it was taken up is recorded once, as any other.
    void a_resumed_game_ends_and_is_recorded_once() {
        // The kept text is one item per line: format and version, the board by rows, the two
        // counters, the history as move:points pairs, and the recorded flag. The board is already
        // stuck, so the first move key after the resume ends the game.
        QVERIFY(fixtures::keep_text("doublix-kept 1\nboard " + STUCK.toLatin1() +
                                    "\nmoves 40\npoints 300\nhistory 40:300\n" + "recorded no\n"));
        Doublix w;
        fixtures::press_resume(w);
        QCOMPARE(w.game().points(), 300);
        QTest::keyClick(&w, Qt::Key_Down);
        QTest::keyClick(&w, Qt::Key_Down);
        const QStringList lines = fixtures::score_lines();
        QCOMPARE(fixtures::recorded_games(common::RecordKind::Doublix), 1);
        QVERIFY(lines.join('\n').contains(QStringLiteral("300")));
    }

    void already_recorded_stays_recorded() {
        QVERIFY(fixtures::keep_text("doublix-kept 1\nboard " + STUCK.toLatin1() +
                                    "\nmoves 40\npoints 300\nhistory\nrecorded yes\n"));
        Doublix w;
        fixtures::press_resume(w);
        // Shows that the kept game really was taken up. A fresh game would also leave the score
        // file without a record, and the last check would then pass for the wrong reason.
        QCOMPARE(w.game().points(), 300);
        QTest::keyClick(&w, Qt::Key_Down);
        QCOMPARE(fixtures::recorded_games(common::RecordKind::Doublix), 0);
    }

    // A game not begun keeps nothing and leaves the game kept before.
    void a_game_not_begun_leaves_the_kept_one() {
        const QByteArray kept =
            "doublix-kept 1\nboard 2 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 2\nmoves 3\npoints 4\n"
            "history 1:0 2:4 3:4\nrecorded no\n";
        QVERIFY(fixtures::keep_text(kept));
        {
            // No move is made before closing, so this game is not worth keeping and must not
            // overwrite the three-move game on disk.
            Doublix w;
            w.close();
        }
        QFile file(common::kept_game_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
    }

    void a_file_that_cannot_be_resumed_is_left_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<common::KeptFault>("fault");
        // A valid board shared by the rows below, so that each of them is rejected for its one
        // named defect and not for its tiles.
        const QByteArray board = "board 2 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 2\n";
        // The empty text is only a filler; the test writes no file for this row.
        QTest::newRow("missing") << QByteArray() << common::KeptFault::Missing;
        QTest::newRow("other version") << QByteArray("doublix-kept 0\n") << common::KeptFault::OtherVersion;
        QTest::newRow("tile of 3") << QByteArray(
                                          "doublix-kept 1\nboard 3 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 2\n"
                                          "moves 1\npoints 0\nhistory 1:0\nrecorded no\n")
                                   << common::KeptFault::Damaged;
        QTest::newRow("history longer than the moves")
            << "doublix-kept 1\n" + board + "moves 1\npoints 4\nhistory 1:0 1:4\nrecorded no\n"
            << common::KeptFault::Damaged;
        QTest::newRow("history beyond the points")
            << "doublix-kept 1\n" + board + "moves 1\npoints 4\nhistory 1:8\nrecorded no\n"
            << common::KeptFault::Damaged;
        QTest::newRow("negative points")
            << "doublix-kept 1\n" + board + "moves 1\npoints -4\nhistory\nrecorded no\n"
            << common::KeptFault::Damaged;
        // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0 and pass for a
        // valid count, so the reader has to notice the overflow.
        QTest::newRow("moves beyond an int")
            << "doublix-kept 1\n" + board + "moves 4294967296\npoints 4\nhistory\nrecorded no\n"
            << common::KeptFault::Damaged;
        QTest::newRow("no recorded flag") << "doublix-kept 1\n" + board + "moves 1\npoints 4\nhistory\n"
                                          << common::KeptFault::Damaged;
    }
    void a_file_that_cannot_be_resumed_is_left() {
        QFETCH(QByteArray, text);
        QFETCH(common::KeptFault, fault);
        if (fault != common::KeptFault::Missing)
            QVERIFY(fixtures::keep_text(text));
        Doublix w;
        // One real move gives the running game a state of its own, so a failed resume that reset
        // or replaced it would show in the board or in the count of 1.
        QVERIFY(slide_once(w));
        const doublix::Board before = w.game().board();
        QVERIFY(w.note_label()->isHidden());
        fixtures::press_resume(w);
        QVERIFY(!w.note_label()->isHidden());
        QCOMPARE(w.note_label()->text(), common::kept_fault_text(fault));
        QCOMPARE(w.game().board(), before);
        QCOMPARE(w.game().moves(), 1);
        QCOMPARE(QFile::exists(common::kept_game_path()), fault != common::KeptFault::Missing);
        w.show();
        QVERIFY(fixtures::text_flaws(w, "note").isEmpty());
        // The note goes with the next move.
        QVERIFY(slide_once(w));
        QVERIFY(w.note_label()->isHidden());
    }

    void the_kept_text_reads_back() {
        doublix::GameState game;
        // 131072 is 2 to the power 17, a tile that would not survive being stored in 16 bits.
        game.set_board(board_from("2 4 0 0 / 0 0 0 0 / 0 0 8 0 / 0 0 0 131072"));
        // The history may skip moves: entries for 1, 2 and 7 are enough for a game of 7 moves, as
        // long as they stay within the counters.
        game.set_counters(7, 20, {{1, 0}, {2, 4}, {7, 20}});
        const auto reading = doublix::read_kept(doublix::kept_text(game, true));
        // get_if gives null when the reading holds a fault instead of a game. The pointer leads
        // into reading, which therefore has to be a named variable that outlives it.
        const auto* kept = std::get_if<doublix::KeptGame>(&reading);
        QVERIFY(kept);
        QVERIFY(kept->recorded);
        QCOMPARE(kept->game.board(), game.board());
        QCOMPARE(kept->game.moves(), 7);
        QCOMPARE(kept->game.points(), 20);
        QVERIFY(kept->game.move_history() == game.move_history());
    }
};

QTEST_MAIN(TestDoublixResume)
#include "test_doublix_resume.moc"
