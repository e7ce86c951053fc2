// A game left unfinished is kept when the window closes and taken up again with Ctrl+R: the grid,
// the level, the moves Ctrl+Z takes back, a disc still falling, and the computer's turn.
#include "plopline_fixtures.h"
#include "plopline_window_fixtures.h"

#include "tests/fixtures.h"

#include "common/kept_game.h"
#include "common/random.h"
#include "common/start_menu.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace plopline;

Q_DECLARE_METATYPE(common::KeptFault)

namespace {

// Leaves the start menu for a game at `level`.
void start_game(Plopline& w, const QString& level) {
    w.menu()->choose(level);
    w.menu()->toggle();
    QVERIFY(w.menu()->screen()->isHidden());
}

// A disc dropped by key into column `col` (0 to 6), landed.
void drop(Plopline& w, int col) {
    QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_1 + col));
    while (w.animating())
        PloplineTestAccess::fall_one_row(w);
}

} // namespace

class TestPloplineResume : public QObject {
    Q_OBJECT

    std::unique_ptr<fixtures::ScratchDataHome> home;

private slots:
    void init() {
        common::rng().seed(35);
        home = std::make_unique<fixtures::ScratchDataHome>(QStringLiteral("Plopline"));
        QVERIFY(home->ok());
    }
    void cleanup() { home.reset(); }

    // Closed with the person's disc in the air: it is part of the kept game, the computer is to
    // move when it is taken up and answers, and Ctrl+Z takes back its reply and that disc.
    void a_closed_game_goes_on_where_it_stood() {
        Board before_last_drop;
        {
            Plopline w;
            start_game(w, "Easy");
            drop(w, 3);
            PloplineTestAccess::reply_comes(w);
            while (w.animating())
                PloplineTestAccess::fall_one_row(w);
            QCOMPARE(w.game().move_count(), 2);
            before_last_drop = w.game().board();
            QTest::keyClick(&w, Qt::Key_5);
            QVERIFY(w.animating());
            w.close();
        }
        QVERIFY(QFile::exists(common::kept_game_path()));

        Plopline w; // as the next run starts: under the start menu, at Medium
        QVERIFY(!w.menu()->screen()->isHidden());
        fixtures::press_resume(w);
        QVERIFY(w.menu()->screen()->isHidden());
        QCOMPARE(w.level(), Level::Easy);
        QCOMPARE(w.game().move_count(), 3);
        QCOMPARE(w.game().moves().back().col, 4);
        QCOMPARE(w.game().current_player(), YELLOW);
        QVERIFY(!QFile::exists(common::kept_game_path()));
        PloplineTestAccess::reply_comes(w);
        while (w.animating())
            PloplineTestAccess::fall_one_row(w);
        QCOMPARE(w.game().move_count(), 4);
        QCOMPARE(w.game().current_player(), RED);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.game().board(), before_last_drop);
    }

    // A game over or not begun keeps nothing and leaves the game kept before; a newer unfinished
    // one replaces it.
    void only_an_unfinished_game_is_kept() {
        QVERIFY(fixtures::keep_text("plopline-kept 1\nlevel Local\nstart " +
                                    QByteArray(".......").repeated(6) + "\nfirst red\nmoves 0\ngrid " +
                                    QByteArray(".......").repeated(5) + "R......\n"));
        {
            Plopline w;
            w.close(); // not begun
        }
        {
            Plopline w;
            start_game(w, "Local");
            for (const int col : {0, 1, 0, 1, 0, 1, 0})
                drop(w, col);
            QVERIFY(w.game().is_over());
            w.close();
        }
        Plopline w;
        fixtures::press_resume(w);
        QCOMPARE(w.level(), Level::Local);
        QCOMPARE(w.game().move_count(), 1);
        drop(w, 6);
        w.close();
        Plopline again;
        fixtures::press_resume(again);
        QCOMPARE(again.game().move_count(), 2);
        QCOMPARE(again.game().board()[5][6], YELLOW);
    }

    void a_file_that_cannot_be_resumed_is_left_data() {
        const QByteArray empty = QByteArray("......./").repeated(6);
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<common::KeptFault>("fault");
        QTest::newRow("missing") << QByteArray() << common::KeptFault::Missing;
        QTest::newRow("other version")
            << QByteArray("plopline-kept 7\nlevel Hard\n") << common::KeptFault::OtherVersion;
        QTest::newRow("full column") << "plopline-kept 1\nlevel Local\nstart " + empty +
                                            "\nfirst red\nmoves 0 0 0 0 0 0 0\ngrid " + empty + "\n"
                                     << common::KeptFault::Damaged;
        QTest::newRow("grid not the moves'")
            << "plopline-kept 1\nlevel Local\nstart " + empty + "\nfirst red\nmoves 3\ngrid " + empty + "\n"
            << common::KeptFault::Damaged;
        QTest::newRow("yellow first on an empty grid")
            << "plopline-kept 1\nlevel Local\nstart " + empty + "\nfirst yellow\nmoves\ngrid " + empty + "\n"
            << common::KeptFault::Damaged;
        QTest::newRow("floating start") << "plopline-kept 1\nlevel Local\nstart R" + empty.mid(1) +
                                               "\nfirst yellow\nmoves\ngrid R" + empty.mid(1) + "\n"
                                        << common::KeptFault::Damaged;
        QTest::newRow("unknown level")
            << "plopline-kept 1\nlevel Wise\nstart " + empty + "\nfirst red\nmoves\ngrid " + empty + "\n"
            << common::KeptFault::Damaged;
    }
    void a_file_that_cannot_be_resumed_is_left() {
        QFETCH(QByteArray, text);
        QFETCH(common::KeptFault, fault);
        if (fault != common::KeptFault::Missing)
            QVERIFY(fixtures::keep_text(text));
        Plopline w;
        start_game(w, "Local");
        drop(w, 2);
        fixtures::press_resume(w);
        QCOMPARE(w.hint_label()->text(), common::kept_fault_text(fault));
        QCOMPARE(w.game().move_count(), 1);
        QCOMPARE(w.level(), Level::Local);
        QCOMPARE(QFile::exists(common::kept_game_path()), fault != common::KeptFault::Missing);
        QVERIFY(fixtures::text_flaws(w, "note").isEmpty());
        // The note goes with the next move.
        drop(w, 2);
        QCOMPARE(w.hint_label()->text(), QString());
    }

    // After a game ended, the note stands in for the result under the grid until the next game or
    // move taken back.
    void a_note_stands_in_for_the_result() {
        Plopline w;
        start_game(w, "Local");
        for (const int col : {0, 1, 0, 1, 0, 1, 0})
            drop(w, col);
        QVERIFY(w.game().is_over());
        QVERIFY(!w.result_label()->text().isEmpty());
        fixtures::press_resume(w);
        QCOMPARE(w.hint_label()->text(), common::kept_fault_text(common::KeptFault::Missing));
        QVERIFY(w.result_label()->isHidden());
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!w.result_label()->isHidden());
        QCOMPARE(w.hint_label()->text(), QString());
    }

    // A game taken up on a position (as tests and tools do) keeps its start, so that every move
    // Ctrl+Z takes back is there.
    void a_game_begun_on_a_position_reads_back() {
        Game game(grid("......./......./......./......./......./...R..Y"), RED);
        QVERIFY(game.play(3).placed);
        const auto reading = read_kept(kept_text(game, Level::Master));
        const auto* kept = std::get_if<KeptGame>(&reading);
        QVERIFY(kept);
        QCOMPARE(kept->level, Level::Master);
        QCOMPARE(kept->game.board(), game.board());
        QCOMPARE(kept->game.current_player(), YELLOW);
        QCOMPARE(kept->game.move_count(), 1);
    }
};

QTEST_MAIN(TestPloplineResume)
#include "test_plopline_resume.moc"
