#include "common/game_keys.h"
#include "common/random.h"
#include "nudgeboard/Nudgeboard.h"
#include "nudgeboard/optimal_solver.h"
#include "nudgeboard_window_fixtures.h"

#include <QPushButton>
#include <QtTest>

using namespace nudgeboard;
using namespace nudgeboard_test;

namespace {

// Tile 10 one cell below its place, the blank where it belongs.
const Order TEN_BELOW{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 10, 14, 15};
// The worked case where Solve's weighted search takes 15 moves and 13 suffice.
const Order FIFTEEN_MOVES{1, 2, 3, 4, 13, 5, 7, 8, 6, 9, 11, 12, 10, 14, 0, 15};
// 46 moves from the goal: over the quick tables a search of about a million positions, long
// enough that a second search started beside it is still seen running.
const Order FORTY_SIX_MOVES{0, 4, 3, 8, 1, 7, 5, 10, 6, 14, 9, 11, 2, 15, 12, 13};
// One of the positions farthest from the goal: a search over the quick tables runs for many minutes.
const Order EIGHTY_MOVES{0, 12, 9, 13, 15, 11, 10, 14, 3, 7, 2, 5, 4, 8, 6, 1};

const QColor HINT_COLOUR(255, 217, 102);

// Brings a window to the state a row names, from `start` after `moves` moves: "playing", "solving"
// (the path found and not yet played), "won" (start must be the goal), "help" (the key list shows)
// or "focus on Solve".
void prepare(Nudgeboard& w, const Order& start, const QString& state, int moves = 0) {
    NudgeboardTestAccess::set_partition(w, QUICK_PARTITION);
    w.start_from(Game(board_from_order(start), moves));
    if (state == "solving") {
        w.display_solution();
        NudgeboardTestAccess::wait_for_search(w);
        QVERIFY(w.solving());
    } else if (state == "won") {
        const Cell blank = find_empty_cell(w.game().board());
        click(w, centre_of(blank.row, blank.col));
        QVERIFY(w.game().won());
    } else if (state == "help") {
        QTest::keyClick(&w, Qt::Key_F1);
        QVERIFY(w.keys()->help_shown());
    } else if (state == "focus on Solve") {
        w.solve_button()->setFocus();
    }
}

QWidget* key_target(Nudgeboard& w, const QString& state) {
    return state == "focus on Solve" ? static_cast<QWidget*>(w.solve_button()) : &w;
}

// The colour in the middle of the left edge of a cell's hint mark.
QColor mark_pixel(Nudgeboard& w, Cell cell) {
    return w.grab().toImage().pixelColor(192 + 160 * cell.col + 10, 60 + 160 * cell.row + 80);
}

// Lets the search for H and B come to its end without taking its answer in: the answer waits in
// the window's queue, as it does when a key press comes just before it. False after a minute.
bool search_ends_unanswered(const Nudgeboard& w) {
    QDeadlineTimer deadline(60000);
    while (NudgeboardTestAccess::shortest_running(w) && !deadline.hasExpired())
        QThread::msleep(1);
    return !NudgeboardTestAccess::shortest_running(w);
}

// Where par may show: the margin left of the grid, above its top edge, clear of all text.
const QRect PAR_SPACE(0, 0, 192, 60);

// The pixels of two pictures that differ, as the rectangle around them (empty when none do).
QRect difference(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void init() { common::rng().seed(11); }

    void arrows_data() {
        QTest::addColumn<Order>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("state");
        QTest::addColumn<Order>("after");
        QTest::addColumn<bool>("won");
        const int none = Qt::NoModifier;
        QTest::newRow("Left moves the tile right of the gap left")
            << TWO_FROM_GOAL << int(Qt::Key_Left) << none << "playing" << ONE_FROM_GOAL << false;
        QTest::newRow("Right moves the tile left of the gap right")
            << TWO_FROM_GOAL << int(Qt::Key_Right) << none << "playing"
            << Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15} << false;
        QTest::newRow("Down moves the tile above the gap down")
            << TWO_FROM_GOAL << int(Qt::Key_Down) << none << "playing" << TEN_BELOW << false;
        QTest::newRow("Up moves the tile below the gap up")
            << TEN_BELOW << int(Qt::Key_Up) << none << "playing" << TWO_FROM_GOAL << false;
        QTest::newRow("the arrow of the number pad")
            << TWO_FROM_GOAL << int(Qt::Key_Left) << int(Qt::KeypadModifier) << "playing" << ONE_FROM_GOAL
            << false;
        QTest::newRow("Left onto the goal wins")
            << ONE_FROM_GOAL << int(Qt::Key_Left) << none << "playing" << GOAL << true;
        QTest::newRow("with the focus on Solve")
            << TWO_FROM_GOAL << int(Qt::Key_Left) << none << "focus on Solve" << ONE_FROM_GOAL << false;
        // Refused: nothing moves and nothing is counted.
        QTest::newRow("Up with the gap in the bottom row")
            << TWO_FROM_GOAL << int(Qt::Key_Up) << none << "playing" << TWO_FROM_GOAL << false;
        QTest::newRow("Left with the gap in the right column")
            << GOAL << int(Qt::Key_Left) << none << "playing" << GOAL << false;
        QTest::newRow("during Solve")
            << TWO_FROM_GOAL << int(Qt::Key_Left) << none << "solving" << TWO_FROM_GOAL << false;
        QTest::newRow("after a win") << GOAL << int(Qt::Key_Right) << none << "won" << GOAL << true;
        QTest::newRow("while the key list shows")
            << TWO_FROM_GOAL << int(Qt::Key_Left) << none << "help" << TWO_FROM_GOAL << false;
        QTest::newRow("with Shift") << TWO_FROM_GOAL << int(Qt::Key_Left) << int(Qt::ShiftModifier)
                                    << "playing" << TWO_FROM_GOAL << false;
    }
    void arrows() {
        QFETCH(Order, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, state);
        QFETCH(Order, after);
        QFETCH(bool, won);
        Nudgeboard w;
        prepare(w, start, state);
        const bool was_solving = w.solving();
        QTest::keyClick(key_target(w, state), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(flatten(w.game().board()), after);
        QCOMPARE(w.game().moves(), after == start ? 0 : 1);
        QCOMPARE(w.game().won(), won);
        QCOMPARE(w.reset_button()->isHidden(), won);
        QCOMPARE(w.solving(), was_solving);
    }

    void hint_data() {
        QTest::addColumn<Order>("start");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("two from the goal") << TWO_FROM_GOAL << 3 << 2;
        QTest::newRow("ten below its place") << TEN_BELOW << 3 << 1;
        QTest::newRow("13 moves, where Solve takes 15") << FIFTEEN_MOVES << 3 << 1;
    }
    // H marks the tile that a shortest solution moves first, and moves and counts nothing.
    void hint() {
        QFETCH(Order, start);
        QFETCH(int, row);
        QFETCH(int, col);
        Nudgeboard w;
        prepare(w, start, "playing");
        QCOMPARE(mark_pixel(w, {row, col}), QColor(100, 100, 100));
        QTest::keyClick(&w, Qt::Key_H);
        NudgeboardTestAccess::wait_for_shortest(w);
        QCOMPARE(w.hint_cell(), std::optional<Cell>(Cell{row, col}));
        const std::optional<Path> path =
            optimal_search(board_from_order(start), *shared_databases(QUICK_PARTITION));
        QVERIFY(path && !path->empty());
        QCOMPARE(path->front(), row * CELL_COUNT + col);
        QCOMPARE(flatten(w.game().board()), start);
        QCOMPARE(w.game().moves(), 0);
        QCOMPARE(mark_pixel(w, {row, col}), HINT_COLOUR);
    }

    void hint_goes_at_the_next_move_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("clears");
        QTest::newRow("an arrow") << "Left" << true;
        QTest::newRow("a press that slides") << "press (3, 0)" << true;
        QTest::newRow("a playback step") << "Solve and one step" << true;
        QTest::newRow("Ctrl+N") << "Ctrl+N" << true;
        QTest::newRow("a press on the gap") << "press (3, 1)" << false;
        QTest::newRow("a refused arrow") << "Up" << false;
        QTest::newRow("Solve before its first step") << "Solve" << false;
    }
    void hint_goes_at_the_next_move() {
        QFETCH(QString, action);
        QFETCH(bool, clears);
        Nudgeboard w;
        prepare(w, TWO_FROM_GOAL, "playing");
        QTest::keyClick(&w, Qt::Key_H);
        NudgeboardTestAccess::wait_for_shortest(w);
        QVERIFY(w.hint_cell().has_value());
        if (action == "Left")
            QTest::keyClick(&w, Qt::Key_Left);
        else if (action == "Up")
            QTest::keyClick(&w, Qt::Key_Up);
        else if (action == "press (3, 0)")
            click(w, centre_of(3, 0));
        else if (action == "press (3, 1)")
            click(w, centre_of(3, 1));
        else if (action == "Ctrl+N")
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        else if (action.startsWith("Solve")) {
            QTest::mouseClick(w.solve_button(), Qt::LeftButton);
            NudgeboardTestAccess::wait_for_search(w);
            if (action == "Solve and one step")
                playback_tick(w);
        }
        QCOMPARE(!w.hint_cell().has_value(), clears);
        QCOMPARE(mark_pixel(w, {3, 2}) == HINT_COLOUR, !clears);
    }

    // An answer that arrives after a move is for a position that is gone.
    void hint_after_a_move_is_dropped() {
        Nudgeboard w;
        prepare(w, TWO_FROM_GOAL, "playing");
        QTest::keyClick(&w, Qt::Key_H);
        QTest::keyClick(&w, Qt::Key_Left);
        NudgeboardTestAccess::wait_for_shortest(w);
        QVERIFY(!w.hint_cell().has_value());
        QCOMPARE(flatten(w.game().board()), ONE_FROM_GOAL);
    }

    // H and B are refused where a move is, and with Ctrl: no search starts, nothing shows.
    void hint_and_par_refused_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Order>("start");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("modifiers");
        for (const auto& [key, name] : {std::pair{int(Qt::Key_H), "H"}, std::pair{int(Qt::Key_B), "B"}}) {
            const auto row = [name = name](const char* when) {
                return QString("%1 %2").arg(name, when).toUtf8();
            };
            QTest::newRow(row("during Solve").constData())
                << key << TWO_FROM_GOAL << "solving" << int(Qt::NoModifier);
            QTest::newRow(row("after a win").constData()) << key << GOAL << "won" << int(Qt::NoModifier);
            QTest::newRow(row("while the key list shows").constData())
                << key << TWO_FROM_GOAL << "help" << int(Qt::NoModifier);
            QTest::newRow(row("with Ctrl").constData())
                << key << TWO_FROM_GOAL << "playing" << int(Qt::ControlModifier);
        }
    }
    void hint_and_par_refused() {
        QFETCH(int, key);
        QFETCH(Order, start);
        QFETCH(QString, state);
        QFETCH(int, modifiers);
        Nudgeboard w;
        prepare(w, start, state);
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!NudgeboardTestAccess::shortest_running(w));
        NudgeboardTestAccess::wait_for_shortest(w);
        QVERIFY(!w.hint_cell().has_value());
        QVERIFY(!w.par().has_value());
        QCOMPARE(flatten(w.game().board()), start);
    }

    void par_data() {
        QTest::addColumn<Order>("start");
        QTest::addColumn<int>("par");
        QTest::newRow("two from the goal") << TWO_FROM_GOAL << 2;
        QTest::newRow("13 moves, where Solve takes 15") << FIFTEEN_MOVES << 13;
        QTest::newRow("dealt as the goal") << GOAL << 0;
    }
    // B shows the fewest moves that solve the position, in the margin and nowhere else, and
    // changes nothing of the game.
    void par() {
        QFETCH(Order, start);
        QFETCH(int, par);
        Nudgeboard w;
        prepare(w, start, "playing");
        const QImage before = w.grab().toImage();
        QTest::keyClick(&w, Qt::Key_B);
        NudgeboardTestAccess::wait_for_shortest(w);
        QCOMPARE(w.par(), std::optional<int>(par));
        const QRect changed = difference(before, w.grab().toImage());
        QVERIFY(!changed.isEmpty());
        QVERIFY2(PAR_SPACE.contains(changed), qPrintable(QString("par drawn over %1,%2 %3x%4")
                                                             .arg(changed.x())
                                                             .arg(changed.y())
                                                             .arg(changed.width())
                                                             .arg(changed.height())));
        QCOMPARE(flatten(w.game().board()), start);
        QCOMPARE(w.game().moves(), 0);
        QVERIFY(!w.hint_cell().has_value()); // B shows par alone
    }

    void par_goes_at_the_next_move() {
        Nudgeboard w;
        prepare(w, TWO_FROM_GOAL, "playing");
        const QImage before = w.grab().toImage();
        QTest::keyClick(&w, Qt::Key_B);
        NudgeboardTestAccess::wait_for_shortest(w);
        QCOMPARE(w.par(), std::optional<int>(2));
        QTest::keyClick(&w, Qt::Key_Left);
        QVERIFY(!w.par().has_value());
        QVERIFY(!PAR_SPACE.intersects(difference(before, w.grab().toImage())));
        // Asked again, it is the new position's.
        QTest::keyClick(&w, Qt::Key_B);
        NudgeboardTestAccess::wait_for_shortest(w);
        QCOMPARE(w.par(), std::optional<int>(1));
    }

    // A shortest solution may take a while: H and B say at once, in par's place, that it is being
    // worked out, until the answer comes or the position is left.
    void keys_show_at_once_that_they_are_working_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("answer"); // the note once the answer is in
        QTest::newRow("H") << int(Qt::Key_H) << QString("Hint: \u2026") << QString();
        QTest::newRow("B") << int(Qt::Key_B) << QString("Par: \u2026") << QString("Par: 2");
    }
    void keys_show_at_once_that_they_are_working() {
        QFETCH(int, key);
        QFETCH(QString, note);
        QFETCH(QString, answer);
        Nudgeboard w;
        prepare(w, EIGHTY_MOVES, "playing");
        const QImage before = w.grab().toImage();
        QTest::keyClick(&w, Qt::Key(key));
        QCOMPARE(w.note_text(), note);
        const QRect changed = difference(before, w.grab().toImage());
        QVERIFY(!changed.isEmpty());
        QVERIFY(PAR_SPACE.contains(changed));
        // Left before the answer came: the note goes with the position.
        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(w.note_text(), QString());

        prepare(w, TWO_FROM_GOAL, "playing");
        QTest::keyClick(&w, Qt::Key(key));
        QCOMPARE(w.note_text(), note);
        NudgeboardTestAccess::wait_for_shortest(w);
        QCOMPARE(w.note_text(), answer);
    }

    // H and B read one shortest solution: the second key needs no search of its own.
    void hint_and_par_share_a_search() {
        Nudgeboard w;
        prepare(w, FIFTEEN_MOVES, "playing");
        QTest::keyClick(&w, Qt::Key_H);
        NudgeboardTestAccess::wait_for_shortest(w);
        QTest::keyClick(&w, Qt::Key_B);
        QVERIFY(!NudgeboardTestAccess::shortest_running(w));
        QCOMPARE(w.par(), std::optional<int>(13));
        QCOMPARE(w.hint_cell(), std::optional<Cell>(Cell{3, 1}));
    }

    // The second of H and B, pressed as the first one's search ends and before its answer is in,
    // takes that answer: no second search of the position starts, and both show once it is in.
    void second_key_as_the_search_ends_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("H, then B") << int(Qt::Key_H) << int(Qt::Key_B);
        QTest::newRow("B, then H") << int(Qt::Key_B) << int(Qt::Key_H);
    }
    void second_key_as_the_search_ends() {
        QFETCH(int, first);
        QFETCH(int, second);
        Nudgeboard w;
        prepare(w, FORTY_SIX_MOVES, "playing");
        QTest::keyClick(&w, Qt::Key(first));
        QVERIFY(search_ends_unanswered(w));
        QTest::keyClick(&w, Qt::Key(second));
        QVERIFY(!NudgeboardTestAccess::shortest_running(w));
        QVERIFY(!w.hint_cell().has_value());
        QVERIFY(!w.par().has_value());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the answers waiting
        const std::optional<Path> path =
            optimal_search(board_from_order(FORTY_SIX_MOVES), *shared_databases(QUICK_PARTITION));
        QVERIFY(path && path->size() == 46);
        QCOMPARE(w.par(), std::optional<int>(46));
        QCOMPARE(w.hint_cell(),
                 std::optional<Cell>(Cell{path->front() / CELL_COUNT, path->front() % CELL_COUNT}));
        QVERIFY(!NudgeboardTestAccess::shortest_running(w));
    }

    // The answer for a position already left is dropped the moment it comes in, even while the
    // search for the next position runs: the window never waits for a search.
    void an_answer_for_a_position_left_waits_for_nothing() {
        Nudgeboard w;
        prepare(w, TWO_FROM_GOAL, "playing");
        QTest::keyClick(&w, Qt::Key_B);
        QVERIFY(search_ends_unanswered(w));
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        w.start_from(Game(board_from_order(EIGHTY_MOVES)));
        QTest::keyClick(&w, Qt::Key_B);
        QVERIFY(NudgeboardTestAccess::shortest_running(w));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the answers waiting
        QVERIFY(NudgeboardTestAccess::shortest_running(w));
        QVERIFY(!w.par().has_value());
        w.close();
        QTRY_VERIFY_WITH_TIMEOUT(!NudgeboardTestAccess::shortest_running(w), 10000);
    }

    void closing_stops_the_shortest_search_data() {
        QTest::addColumn<bool>("full_tables");
        // The full tables take seconds to build, the more so in a debug build: closing stops that.
        QTest::newRow("while the tables build") << true;
        QTest::newRow("while the search runs") << false;
    }
    void closing_stops_the_shortest_search() {
        QFETCH(bool, full_tables);
        Nudgeboard w;
        if (!full_tables)
            prepare(w, EIGHTY_MOVES, "playing");
        QTest::keyClick(&w, Qt::Key_B);
        QVERIFY(NudgeboardTestAccess::shortest_running(w));
        w.close();
        QTRY_VERIFY_WITH_TIMEOUT(!NudgeboardTestAccess::shortest_running(w), 10000);
        NudgeboardTestAccess::wait_for_shortest(w);
        QVERIFY(!w.par().has_value());
        QVERIFY(!NudgeboardTestAccess::shortest_running(w));
    }

    void ctrl_n_data() {
        QTest::addColumn<Order>("start");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("new_game");
        QTest::newRow("while playing") << TWO_FROM_GOAL << "playing" << true;
        QTest::newRow("with the focus on Solve") << TWO_FROM_GOAL << "focus on Solve" << true;
        QTest::newRow("during Solve: Reset is disabled") << TWO_FROM_GOAL << "solving" << false;
        QTest::newRow("after a win: Reset is hidden") << GOAL << "won" << false;
        QTest::newRow("while the key list shows") << TWO_FROM_GOAL << "help" << false;
    }
    // Ctrl+N is Reset, only where Reset can be clicked.
    void ctrl_n() {
        QFETCH(Order, start);
        QFETCH(QString, state);
        QFETCH(bool, new_game);
        Nudgeboard w;
        // Time and moves, so that a new game shows on the clock and in the counter.
        clock_ticks(w, 42);
        const int moves = 7;
        prepare(w, start, state, moves);
        QTest::keyClick(key_target(w, state), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.game().moves(), new_game ? 0 : moves);
        QCOMPARE(w.elapsed_time(), new_game ? 0 : 4200);
        QCOMPARE(w.solving(), state == "solving");
        QCOMPARE(w.game().won(), state == "won");
        if (new_game)
            QCOMPARE(flatten(w.game().board()), w.game().deal());
    }

    void ctrl_q_closes_the_window() {
        Nudgeboard w;
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.isVisible());
    }

    void f1_lists_the_keys_data() {
        QTest::addColumn<QString>("closer");
        QTest::newRow("F1") << "F1";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("a click") << "click";
    }
    void f1_lists_the_keys() {
        QFETCH(QString, closer);
        Nudgeboard w;
        w.start_from(Game(board_from_order(TWO_FROM_GOAL)));
        QVERIFY(!w.keys()->help_shown());
        QTest::keyClick(&w, Qt::Key_F1);
        QVERIFY(w.keys()->help_shown());
        QVERIFY(w.keys()->help_overlay()->geometry().contains(centre_of(3, 0)));
        if (closer == "F1")
            QTest::keyClick(&w, Qt::Key_F1);
        else if (closer == "Escape")
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(w.keys()->help_overlay(), Qt::LeftButton, Qt::NoModifier, centre_of(3, 0));
        QVERIFY(!w.keys()->help_shown());
        // The click that closed the list played nothing.
        QCOMPARE(flatten(w.game().board()), TWO_FROM_GOAL);
    }
};

QTEST_MAIN(TestKeys)
#include "test_nudgeboard_keys.moc"
