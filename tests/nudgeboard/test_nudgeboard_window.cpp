#include "common/random.h"
#include "nudgeboard/Nudgeboard.h"
#include "nudgeboard_window_fixtures.h"
#include "tests/fixtures.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace nudgeboard;
using namespace nudgeboard_test;

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { common::rng().seed(11); }

    void starts_with_a_solvable_deal_and_a_running_clock() {
        Nudgeboard w;
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Nudgeboard"));
        QCOMPARE(w.size(), QSize(1024, 768));
        QVERIFY(is_solvable(w.game().deal()));
        QCOMPARE(flatten(w.game().board()), w.game().deal());
        QCOMPARE(w.game().moves(), 0);
        QCOMPARE(w.elapsed_time(), 0);
        QVERIFY(w.clock_running());
        QVERIFY(!w.solution_path().has_value());
        QCOMPARE(w.reset_button()->geometry(), QRect(756, 14, 78, 39));
        QCOMPARE(w.solve_button()->geometry(), QRect(670, 14, 78, 39));
        QCOMPARE(w.reset_button()->text(), QString("Reset"));
        QCOMPARE(w.solve_button()->text(), QString("Solve"));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w.pos(), QPoint(int(std::floor((available.width() - 1024) / 2.0)),
                                 int(std::floor((available.height() - 768) / 2.0))));

        // The deal comes from the shared random source.
        common::rng().seed(11);
        Nudgeboard again;
        QCOMPARE(again.game().deal(), w.game().deal());
    }

    void clicks_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("added");
        QTest::addColumn<Order>("after");
        QTest::newRow("three left of the blank")
            << 3 << 0 << 3 << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15};
        QTest::newRow("two above the blank")
            << 1 << 3 << 2 << Order{1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 8, 13, 14, 15, 12};
        QTest::newRow("neither row nor column") << 1 << 1 << 0 << GOAL;
    }
    void clicks() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, added);
        QFETCH(Order, after);
        Nudgeboard w;
        w.start_from(Game(board_from_order(GOAL), 5));
        click(w, centre_of(row, col));
        QCOMPARE(flatten(w.game().board()), after);
        QCOMPARE(w.game().moves(), 5 + added);
        QVERIFY(!w.game().won()); // the goal was there before, but only a slide or the blank runs the test
    }

    void presses_off_the_grid_and_the_cell_edges() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(GOAL)));
        click(w, {191, 690}); // one pixel left of the bottom row
        click(w, {500, 700}); // one pixel below the grid
        QCOMPARE(flatten(w.game().board()), GOAL);
        click(w, {192, 699}); // the bottom-left pixel of the grid
        QCOMPARE(w.game().board()[3][0], 0);
        QCOMPARE(w.game().moves(), 3);
        click(w, {831, 699}); // the bottom-right pixel
        QCOMPARE(flatten(w.game().board()), GOAL);
        QCOMPARE(w.game().moves(), 6);
    }

    // A position between pixels lies in the pixel it is in: a fraction left of or above the grid is
    // off it, a fraction inside its last column or row is on it.
    void fractional_positions_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("added");
        QTest::addColumn<Order>("after");
        QTest::addColumn<bool>("hand");
        QTest::newRow("a fraction left of the bottom row")
            << QPointF(191.6, 690.0) << 0 << TWO_FROM_GOAL << false;
        QTest::newRow("a fraction above the blank's column")
            << QPointF(400.0, 59.6) << 0 << TWO_FROM_GOAL << false;
        QTest::newRow("in the last pixel column of the grid") << QPointF(831.6, 690.0) << 2 << GOAL << true;
        QTest::newRow("in the last pixel row of the grid")
            << QPointF(400.0, 699.6) << 0 << TWO_FROM_GOAL << true; // the blank's own cell
    }
    void fractional_positions() {
        QFETCH(QPointF, at);
        QFETCH(int, added);
        QFETCH(Order, after);
        QFETCH(bool, hand);
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL)));
        hover(w, at);
        QCOMPARE(w.cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        press(w, at);
        QCOMPARE(flatten(w.game().board()), after);
        QCOMPARE(w.game().moves(), added);
    }

    void click_on_the_blank_runs_the_win_test() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL)));
        click(w, centre_of(3, 1));
        QCOMPARE(flatten(w.game().board()), TWO_FROM_GOAL);
        QCOMPARE(w.game().moves(), 0);
        QVERIFY(!w.game().won());

        w.start_from(Game(board_from_order(GOAL)));
        click(w, centre_of(3, 3));
        QCOMPARE(w.game().moves(), 0);
        QVERIFY(w.game().won());
    }

    // The player's language reaches every text of the window; without a catalogue, English as written.
    void texts_follow_the_players_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // Reset, Solve, the first line of the win text
        QTest::newRow("English") << "en" << QStringList{"Reset", "Solve", "CONGRATULATIONS "};
        QTest::newRow("German") << "de" << QStringList{"Mischen", "Lösen", "GLÜCKWUNSCH "};
        QTest::newRow("French") << "fr" << QStringList{"Mélanger", "Résoudre", "FÉLICITATIONS "};
        QTest::newRow("Spanish") << "es" << QStringList{"Mezclar", "Resolver", "¡ENHORABUENA! "};
    }
    void texts_follow_the_players_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Nudgeboard w;
        QCOMPARE(w.reset_button()->text(), texts[0]);
        QCOMPARE(w.solve_button()->text(), texts[1]);
        QCOMPARE(w.win_text().section(QLatin1Char('\n'), 0, 0), texts[2]);
        QVERIFY(w.win_text().contains(QString::number(w.game().moves())));
        // No text is cut off by its button.
        for (QPushButton* button : {w.reset_button(), w.solve_button()})
            QVERIFY2(fixtures::text_fits(button, button->text(), 4), qPrintable(button->text()));
    }

    void win_shows_the_overlay_and_freezes_the_clock() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL), 40));
        clock_ticks(w, 123);
        click(w, centre_of(3, 3));
        QVERIFY(w.game().won());
        QVERIFY(!w.clock_running()); // stopped by the winning move, before anything is painted
        QCOMPARE(w.game().moves(), 42);
        QVERIFY(w.reset_button()->isHidden());
        QVERIFY(w.solve_button()->isHidden());
        QCOMPARE(w.win_text(), QString("CONGRATULATIONS \n\n You solved the puzzle in 12 seconds \n using 42 "
                                       "moves! \n\n Click anywhere to play again."));

        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.pixelColor(5, 5), QColor(128, 128, 128));
        QCOMPARE(shot.pixelColor(1000, 740), QColor(128, 128, 128));
        QVERIFY(!w.clock_running());
        QCOMPARE(w.elapsed_time(), 12300);
    }

    void click_after_a_win_starts_a_new_game() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(GOAL)));
        clock_ticks(w, 50);
        click(w, centre_of(3, 3));
        w.grab();
        QVERIFY(w.game().won());
        QCOMPARE(w.elapsed_time(), 5000);

        click(w, {790, 30}); // where Reset was
        QVERIFY(!w.game().won());
        QCOMPARE(w.game().moves(), 0);
        QCOMPARE(w.elapsed_time(), 0);
        QVERIFY(w.clock_running());
        QVERIFY(is_solvable(w.game().deal()));
        QCOMPARE(flatten(w.game().board()), w.game().deal());
        QVERIFY(w.reset_button()->isVisible());
        QVERIFY(w.solve_button()->isVisible());
        QCOMPARE(w.solution_path(), std::optional<Path>(Path{}));
    }

    void reset_deals_again() {
        Nudgeboard w;
        w.start_from(Game(w.game().board(), 7));
        clock_ticks(w, 25);
        QCOMPARE(w.elapsed_time(), 2500);
        QTest::mouseClick(w.reset_button(), Qt::LeftButton);
        QCOMPARE(w.game().moves(), 0);
        QCOMPARE(w.elapsed_time(), 0);
        QCOMPARE(flatten(w.game().board()), w.game().deal());
        QVERIFY(is_solvable(w.game().deal()));
    }

    void clock_counts_ticks() {
        Nudgeboard w;
        clock_ticks(w, 2);
        QCOMPARE(w.elapsed_time(), 200);
    }

    // Left alone, the clock counts by itself, and never ahead of the time that has passed (Qt may
    // fire a timer a little early, up to 5 %, which the margin allows for).
    void the_clock_runs_by_itself() {
        QElapsedTimer passed;
        passed.start();
        Nudgeboard w;
        QTRY_VERIFY_WITH_TIMEOUT(w.elapsed_time() >= 300, 10000);
        QVERIFY2(w.elapsed_time() * 9 / 10 <= passed.elapsed(),
                 qPrintable(QString("%1 ms counted in %2 ms").arg(w.elapsed_time()).arg(passed.elapsed())));
    }

    // Left alone, Solve plays its path out and wins, one move per tick and never faster.
    void solve_plays_by_itself() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL)));
        w.display_solution();
        NudgeboardTestAccess::wait_for_search(w);
        QElapsedTimer passed;
        passed.start();
        QTRY_VERIFY_WITH_TIMEOUT(w.game().won(), 20000);
        QCOMPARE(w.game().moves(), 2);
        // Two moves, and the win test a tick after the last one: three ticks of 600 ms.
        QVERIFY2(passed.elapsed() >= 3 * 600 * 9 / 10, qPrintable(QString::number(passed.elapsed())));
    }

    // Solve in one game after another: every playback tick makes exactly one move, clicks and
    // buttons are dead meanwhile, and the clock keeps going.
    void solve_plays_one_move_per_tick() {
        Nudgeboard w;
        for (int round = 0; round < 3; ++round) {
            w.start_from(Game(board_from_order(TWO_FROM_GOAL)));
            QTest::mouseClick(w.solve_button(), Qt::LeftButton);
            QVERIFY(w.solving());
            QVERIFY(!w.solve_button()->isEnabled());
            QVERIFY(!w.reset_button()->isEnabled());
            NudgeboardTestAccess::wait_for_search(w);
            QCOMPARE(w.solution_path(), std::optional<Path>(Path{14, 15}));
            QVERIFY(w.playing_back());

            click(w, centre_of(3, 0)); // would slide a tile if play were on
            QCOMPARE(flatten(w.game().board()), TWO_FROM_GOAL);
            const int clock = w.elapsed_time();
            clock_ticks(w, 1);
            QCOMPARE(w.elapsed_time(), clock + 100);

            // Each round's first tick plays the path's first move: a new game starts it over.
            playback_tick(w);
            QCOMPARE(w.game().moves(), 1);
            QCOMPARE(flatten(w.game().board()), ONE_FROM_GOAL);
            playback_tick(w);
            QCOMPARE(w.game().moves(), 2);
            QVERIFY(is_goal(w.game().board()));
            QVERIFY(!w.game().won()); // the win test comes one tick after the last move
            playback_tick(w);
            QVERIFY(w.game().won());
            QVERIFY(!w.clock_running());
            QVERIFY(!w.solving());
            QVERIFY(!w.playing_back());
            QVERIFY(w.solve_button()->isEnabled());

            click(w, {10, 10});
            QVERIFY(!w.game().won());
        }
    }

    void solve_on_the_goal_wins_after_one_tick() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(GOAL)));
        w.display_solution();
        NudgeboardTestAccess::wait_for_search(w);
        QCOMPARE(w.solution_path(), std::optional<Path>(Path{}));
        playback_tick(w);
        QVERIFY(w.game().won());
        QCOMPARE(w.game().moves(), 0);
    }

    // A game taken up during Solve ends it: the path found for the game left is dropped, nothing
    // plays, and the buttons work again.
    void taking_up_a_game_during_solve_drops_its_path() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL)));
        w.display_solution();
        QVERIFY(w.solving());
        w.start_from(Game(board_from_order(ONE_FROM_GOAL)));
        NudgeboardTestAccess::wait_for_search(w);
        QVERIFY(!w.solving());
        QVERIFY(!w.playing_back());
        QVERIFY(w.solve_button()->isEnabled());
        QVERIFY(w.reset_button()->isEnabled());
        click(w, centre_of(3, 3));
        QVERIFY(w.game().won());
        QCOMPARE(w.game().moves(), 1);
    }

    void cursor_follows_the_blank_row_and_column() {
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL)));
        hover(w, centre_of(3, 3));
        QCOMPARE(w.cursor().shape(), Qt::PointingHandCursor);
        hover(w, centre_of(0, 1));
        QCOMPARE(w.cursor().shape(), Qt::PointingHandCursor);
        hover(w, centre_of(3, 1)); // the blank itself
        QCOMPARE(w.cursor().shape(), Qt::PointingHandCursor);
        hover(w, centre_of(1, 2));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        hover(w, {100, 100});
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(w.reset_button()->cursor().shape(), Qt::PointingHandCursor);
    }

    // A window closed while a long search runs, and kept alive (a parent may hold it), stops the
    // search: the thread ends within moments, not the seconds (under the sanitizers minutes) the
    // search would take, and it hands back no path, so nothing is played.
    void closing_during_a_search() {
        common::rng().seed(1); // a deal whose search takes millions of entries
        auto w = std::make_unique<Nudgeboard>();
        w->display_solution();
        QVERIFY(w->solving());
        QVERIFY(NudgeboardTestAccess::search_running(*w));
        QVERIFY(!w->solution_path().has_value());
        w->close();
        QTRY_VERIFY_WITH_TIMEOUT(!NudgeboardTestAccess::search_running(*w), 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the answers waiting
        QCOMPARE(w->solution_path(), std::optional<Path>(Path{}));
        QCOMPARE(flatten(w->game().board()), w->game().deal());
        w.reset();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestWindow)
#include "test_nudgeboard_window.moc"
