// A game left unfinished is kept when the window closes and taken up again with Ctrl+R: the board,
// the level, the marks Ctrl+Z takes back, and the bot's turn when it was the bot's.
#include "common/kept_game.h"
#include "common/random.h"
#include "common/terminate.h"
#include "gridmark_window_fixtures.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

#include <csignal>

Q_DECLARE_METATYPE(common::KeptFault)

namespace {} // namespace

class TestGridmarkResume : public QObject {
    Q_OBJECT

    std::unique_ptr<fixtures::ScratchDataHome> home;

private slots:
    void init() {
        common::rng().seed(35);
        home = std::make_unique<fixtures::ScratchDataHome>(QStringLiteral("Gridmark"));
        QVERIFY(home->ok());
    }
    void cleanup() { home.reset(); }

    // Closed on the bot's turn: the resumed game is the same, at the same level, the start menu
    // left, and the bot answers; Ctrl+Z then takes back as it would have.
    void a_closed_game_goes_on_where_it_stood() {
        QString closed_on;
        QString before_the_cross;
        {
            Gridmark w;
            start_game(w, "Hard");
            press_at(w, centre_of(1, 1));
            GridmarkTestAccess::bot_replies(w);
            before_the_cross = grid_of(w);
            // A corner the bot left free.
            const int col = w.game().at({0, 0}) == gridmark::EMPTY ? 0 : 2;
            press_at(w, centre_of(0, col));
            QCOMPARE(w.game().move_count(), 3);
            closed_on = grid_of(w);
            w.close();
        }
        QVERIFY(QFile::exists(common::kept_game_path()));

        Gridmark w; // a new window, as the next run starts it: under the start menu, at Medium
        QVERIFY(!w.menu()->screen()->isHidden());
        QCOMPARE(w.game().move_count(), 0);
        fixtures::press_resume(w);
        QVERIFY(w.menu()->screen()->isHidden());
        QCOMPARE(level_of(w), QStringLiteral("Hard"));
        QCOMPARE(grid_of(w), closed_on);
        QCOMPARE(w.game().turn(), gridmark::NOUGHT);
        QVERIFY(!QFile::exists(common::kept_game_path()));
        GridmarkTestAccess::bot_replies(w);
        QCOMPARE(w.game().move_count(), 4);
        QCOMPARE(w.game().turn(), gridmark::CROSS);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid_of(w), before_the_cross);
    }

    // A game over or not begun keeps nothing and leaves the game kept before; a newer unfinished
    // one replaces it.
    void only_an_unfinished_game_is_kept() {
        QVERIFY(fixtures::keep_text("gridmark-kept 1\nlevel Local\nmoves 0\nboard X.. ... ...\n"));
        {
            Gridmark w;
            w.close(); // not begun
        }
        {
            Gridmark w;
            start_game(w, "Local");
            set_grid(w, "XXX OO. ...");
            QVERIFY(won(w));
            w.close();
        }
        Gridmark w;
        fixtures::press_resume(w);
        QCOMPARE(grid_of(w), QStringLiteral("X.. ... ..."));
        press_at(w, centre_of(2, 2));
        w.close();
        Gridmark again;
        fixtures::press_resume(again);
        QCOMPARE(grid_of(again), QStringLiteral("X.. ... ..O"));
        QCOMPARE(level_of(again), QStringLiteral("Local"));
    }

    // Two windows of one game: the one closed last is the one kept.
    void the_window_closed_last_is_kept() {
        Gridmark first;
        Gridmark second;
        start_game(first, "Local");
        start_game(second, "Local");
        press_at(first, centre_of(0, 0));
        press_at(second, centre_of(2, 2));
        second.close();
        first.close();
        Gridmark w;
        fixtures::press_resume(w);
        QCOMPARE(grid_of(w), QStringLiteral("X.. ... ..."));
    }

    // The program told to end (a session logging out, kill) closes its window, which keeps the game.
    void sigterm_keeps_the_game() {
        Gridmark w;
        start_game(w, "Local");
        press_at(w, centre_of(1, 1));
        common::close_windows_on_terminate();
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_VERIFY(QFile::exists(common::kept_game_path()));
        QVERIFY(!w.isVisible());
        Gridmark again;
        fixtures::press_resume(again);
        QCOMPARE(grid_of(again), QStringLiteral("... .X. ..."));
    }

    // On the start menu, which covers the result line, the menu says it; the menu stays.
    void nothing_kept_is_said_on_the_start_menu() {
        Gridmark w;
        QVERIFY(!w.menu()->note_label());
        fixtures::press_resume(w);
        QVERIFY(!w.menu()->screen()->isHidden());
        QVERIFY(w.menu()->note_label() && !w.menu()->note_label()->isHidden());
        QCOMPARE(w.menu()->note_label()->text(), common::kept_fault_text(common::KeptFault::Missing));
        QTest::mouseClick(menu_entry(w, "Play"), Qt::LeftButton);
        QVERIFY(w.menu()->note_label()->isHidden());
    }

    void a_file_that_cannot_be_resumed_is_left_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<common::KeptFault>("fault");
        QTest::newRow("missing") << QByteArray() << common::KeptFault::Missing;
        QTest::newRow("other version")
            << QByteArray("gridmark-kept 2\nlevel Hard\nmoves 4\nboard ... .X. ...\n")
            << common::KeptFault::OtherVersion;
        QTest::newRow("cell taken twice")
            << QByteArray("gridmark-kept 1\nlevel Hard\nmoves 4 4\nboard ... .X. ...\n")
            << common::KeptFault::Damaged;
        QTest::newRow("board not the moves'")
            << QByteArray("gridmark-kept 1\nlevel Hard\nmoves 4\nboard X.. ... ...\n")
            << common::KeptFault::Damaged;
        QTest::newRow("game over")
            << QByteArray("gridmark-kept 1\nlevel Local\nmoves 0 3 1 4 2\nboard XXX OO. ...\n")
            << common::KeptFault::Damaged;
        QTest::newRow("unknown level")
            << QByteArray("gridmark-kept 1\nlevel Wise\nmoves 4\nboard ... .X. ...\n")
            << common::KeptFault::Damaged;
        QTest::newRow("cell off the grid")
            << QByteArray("gridmark-kept 1\nlevel Hard\nmoves 9\nboard ... ... ...\n")
            << common::KeptFault::Damaged;
        QTest::newRow("another game's")
            << QByteArray("plopline-kept 1\nlevel Hard\n") << common::KeptFault::Damaged;
    }
    void a_file_that_cannot_be_resumed_is_left() {
        QFETCH(QByteArray, text);
        QFETCH(common::KeptFault, fault);
        if (fault != common::KeptFault::Missing)
            QVERIFY(fixtures::keep_text(text));
        Gridmark w;
        start_game(w, "Easy");
        press_at(w, centre_of(0, 2));
        const QString before = grid_of(w);
        fixtures::press_resume(w);
        QCOMPARE(w.result_label()->text(), common::kept_fault_text(fault));
        QCOMPARE(grid_of(w), before);
        QCOMPARE(level_of(w), QStringLiteral("Easy"));
        QCOMPARE(QFile::exists(common::kept_game_path()), fault != common::KeptFault::Missing);
        QVERIFY(fixtures::text_flaws(w, "note").isEmpty());
        // The note goes with the next mark.
        GridmarkTestAccess::bot_replies(w);
        press_at(w, centre_of(2, 0));
        QCOMPARE(w.result_label()->text(), QString());
    }

    void the_kept_text_reads_back() {
        auto game = gridmark::Game::from_board(board_from("XO. .X. ..O"));
        QVERIFY(game);
        const std::string text = gridmark::kept_text(*game, gridmark::Level::Easy);
        const auto reading = gridmark::read_kept(text);
        const auto* kept = std::get_if<gridmark::KeptGame>(&reading);
        QVERIFY(kept);
        QCOMPARE(kept->level, gridmark::Level::Easy);
        QCOMPARE(kept->game.board(), game->board());
        QVERIFY(kept->game.moves() == game->moves());
        QCOMPARE(kept->game.turn(), game->turn());
    }
};

QTEST_MAIN(TestGridmarkResume)
#include "test_gridmark_resume.moc"
