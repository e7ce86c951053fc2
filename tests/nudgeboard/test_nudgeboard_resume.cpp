// A game left unfinished is kept when the window closes and taken up again with Ctrl+R: the board
// and its deal, the move count and the clock.
#include "nudgeboard_window_fixtures.h"

#include "common/kept_game.h"
#include "common/random.h"

#include <QFile>
#include <QtTest>

using namespace nudgeboard_test;

// Lets the fault serve as a column type in the table of files that cannot be resumed.
Q_DECLARE_METATYPE(common::KeptFault)

namespace {

// Slides by arrow until one moves a tile; gives whether one did.
bool slide_once(Nudgeboard& w) {
    const int before = w.game().moves();
    // Even in a corner the blank has two neighbours, so one of the four arrows should find a tile
    // to move. Returning at the first success keeps it to one slide per call.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(&w, key);
        if (w.game().moves() > before)
            return true;
    }
    return false;
}

// The deal line of a kept game with the blank in cell 13, counted from 0; sliding 14 and then 15
// to the left solves it.
const QByteArray TWO_AWAY = "deal 1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 0 14 15\n";

} // namespace

// Each test gets a data directory of its own, where closing a window writes the kept game and
// resuming looks for it. Tests either play a window and close it, or write the file's text
// themselves to reach states that play would not.
class TestNudgeboardResume : public QObject {
    Q_OBJECT

    std::unique_ptr<fixtures::ScratchDataHome> home;

private slots:
    // Runs before each test and each table row. The fixed seed makes the deals repeatable, and the
    // directory has to be in place before a window is opened.
    void init() {
        common::rng().seed(35);
        home = std::make_unique<fixtures::ScratchDataHome>(QStringLiteral("Nudgeboard"));
        QVERIFY(home->ok());
    }
    void cleanup() { home.reset(); }

    void a_closed_game_goes_on_where_it_stood() {
        nudgeboard::Game closed_on;
        {
            Nudgeboard w;
            for (int i = 0; i < 3; ++i)
                QVERIFY(slide_once(w));
            clock_ticks(w, 123);
            // The copy is taken before closing, because the window is gone at the end of this
            // block.
            closed_on = w.game();
            w.close();
        }
        QVERIFY(QFile::exists(common::kept_game_path()));

        Nudgeboard w; // a new deal, as the next run starts
        // The new deal must differ from the kept board, or the comparisons after resuming would
        // prove nothing.
        QVERIFY(w.game().board() != closed_on.board());
        fixtures::press_resume(w);
        QCOMPARE(w.game().board(), closed_on.board());
        QCOMPARE(w.game().deal(), closed_on.deal());
        QCOMPARE(w.game().moves(), 3);
        QVERIFY(w.game().moves_played() == closed_on.moves_played());
        // 123 ticks of 100 ms each.
        QCOMPARE(w.elapsed_time(), 12300);
        QVERIFY(w.clock_running());
        // Resuming uses the file up, so the same game cannot be taken up twice.
        QVERIFY(!QFile::exists(common::kept_game_path()));
        clock_ticks(w, 1);
        QCOMPARE(w.elapsed_time(), 12400);
        QVERIFY(slide_once(w));
        QCOMPARE(w.game().moves(), 4);
    }

    // Resumed two moves from the goal, the game is won by the rules as any other.
    void a_resumed_game_is_won_as_any_other() {
        // An empty list of played moves beside a count of 40 is accepted: the count may be higher
        // than the list is long, but not lower.
        QVERIFY(fixtures::keep_text("nudgeboard-kept 1\n" + TWO_AWAY + "moves 40\nplayed\nclock 5000\n"));
        Nudgeboard w;
        fixtures::press_resume(w);
        QCOMPARE(w.game().moves(), 40);
        // The blank is in column 1 of this row, so one click slides both 14 and 15 and counts as
        // two moves, 40 + 2.
        click(w, centre_of(3, 3));
        QVERIFY(w.game().won());
        QCOMPARE(w.game().moves(), 42);
        // Won, it is finished: closing keeps nothing.
        w.close();
        QVERIFY(!QFile::exists(common::kept_game_path()));
    }

    void a_game_not_begun_leaves_the_kept_one() {
        const QByteArray kept = "nudgeboard-kept 1\n" + TWO_AWAY + "moves 1\nplayed\nclock 0\n";
        QVERIFY(fixtures::keep_text(kept));
        {
            Nudgeboard w;
            // Time passing does not begin a game; without a slide, closing must leave the file
            // byte for byte as it was.
            clock_ticks(w, 5);
            w.close();
        }
        QFile file(common::kept_game_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
    }

    void a_file_that_cannot_be_resumed_is_left_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<common::KeptFault>("fault");
        QTest::newRow("missing") << QByteArray() << common::KeptFault::Missing;
        QTest::newRow("other version")
            << QByteArray("nudgeboard-kept 2\n") << common::KeptFault::OtherVersion;
        QTest::newRow("tile twice")
            << QByteArray("nudgeboard-kept 1\ndeal 1 1 3 4 / 5 6 7 8 / 9 10 11 12 / 13 0 14 15\n"
                          "moves 1\nplayed\nclock 0\n")
            << common::KeptFault::Damaged;
        // The played list holds the cells the blank moves into, counted from 0. From cell 13 it
        // can reach 9, 12 or 14, but not 0.
        QTest::newRow("a move the blank cannot make")
            << "nudgeboard-kept 1\n" + TWO_AWAY + "moves 1\nplayed 0\nclock 0\n"
            << common::KeptFault::Damaged;
        // Both steps are legal, 13 to 14 and back, but two moves cannot fit in a count of 1.
        QTest::newRow("more moves played than counted")
            << "nudgeboard-kept 1\n" + TWO_AWAY + "moves 1\nplayed 14 13\nclock 0\n"
            << common::KeptFault::Damaged;
        // These two steps reach the goal, and a finished game is not one to resume.
        QTest::newRow("solved") << "nudgeboard-kept 1\n" + TWO_AWAY + "moves 2\nplayed 14 15\nclock 0\n"
                                << common::KeptFault::Damaged;
        QTest::newRow("clock run backwards")
            << "nudgeboard-kept 1\n" + TWO_AWAY + "moves 1\nplayed\nclock -100\n"
            << common::KeptFault::Damaged;
    }
    void a_file_that_cannot_be_resumed_is_left() {
        QFETCH(QByteArray, text);
        QFETCH(common::KeptFault, fault);
        // The missing case writes no file at all; an empty one would be a different fault to test.
        if (fault != common::KeptFault::Missing)
            QVERIFY(fixtures::keep_text(text));
        Nudgeboard w;
        // One slide sets this game apart from a fresh deal, so a failed resume that dealt again or
        // reset the count would show.
        QVERIFY(slide_once(w));
        const nudgeboard::Board before = w.game().board();
        fixtures::press_resume(w);
        QCOMPARE(w.kept_note(), common::kept_fault_text(fault));
        QCOMPARE(w.game().board(), before);
        QCOMPARE(w.game().moves(), 1);
        QCOMPARE(QFile::exists(common::kept_game_path()), fault != common::KeptFault::Missing);
        // The note goes with the next move.
        QVERIFY(slide_once(w));
        QCOMPARE(w.kept_note(), QString());
    }
};

// Unlike the puzzle tests, these open windows and send key presses, so they need an application
// object.
QTEST_MAIN(TestNudgeboardResume)
#include "test_nudgeboard_resume.moc"
