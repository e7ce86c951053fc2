#pragma once

// What the Nudgeboard window tests share: boards near the goal, the window's cells in pixels, and
// input the way a player gives it. Presses come from the fixtures of every game.

#include "nudgeboard/Nudgeboard.h"
#include "tests/fixtures.h"

#include <QtTest>

// What only a test does to the window: give H and B small tables, wait for a search the window
// itself never waits for, and let the clock's and the playback's timers tick without waiting.
struct NudgeboardTestAccess {
    static void set_partition(Nudgeboard& w, const nudgeboard::Partition& partition) {
        w.set_partition(partition);
    }
    static void wait_for_search(Nudgeboard& w) { w.wait_for_search(); }
    static void wait_for_shortest(Nudgeboard& w) { w.wait_for_shortest(); }
    static bool search_running(const Nudgeboard& w) { return w.search_running(); }
    static bool shortest_running(const Nudgeboard& w) { return w.shortest_running(); }
    static void clock_tick(Nudgeboard& w) { w.update_time(); }
    static void playback_step(Nudgeboard& w) { w.solution_step(); }
};

namespace nudgeboard_test {

inline const nudgeboard::Order GOAL{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
// One slide from the goal: the blank at position 14.
inline const nudgeboard::Order ONE_FROM_GOAL{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15};
// Two slides from the goal: the blank at position 13.
inline const nudgeboard::Order TWO_FROM_GOAL{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15};

// Pattern databases of four small groups, built in moments even in a sanitizer build: what the
// tests give the window for H and B, so that none of them waits for the full tables.
inline const nudgeboard::Partition QUICK_PARTITION = {
    {1, 2, 5, 6}, {3, 4, 7, 8}, {9, 10, 13, 14}, {11, 12, 15}};

inline QPoint centre_of(int row, int col) {
    return {192 + 160 * col + 80, 60 + 160 * row + 80};
}

inline void click(Nudgeboard& w, QPoint at) {
    fixtures::press_at(w, at);
}

// `count` ticks of the running clock, as its timer gives them.
inline void clock_ticks(Nudgeboard& w, int count) {
    QVERIFY(w.clock_running());
    for (int tick = 0; tick < count; ++tick)
        NudgeboardTestAccess::clock_tick(w);
}

// One tick of Solve's playback, which must be under way, as its timer gives it.
inline void playback_tick(Nudgeboard& w) {
    QVERIFY(w.playing_back());
    NudgeboardTestAccess::playback_step(w);
}

inline void hover(Nudgeboard& w, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
}

// A press at a position between pixels, as a tablet or a scaled screen reports it.
inline void press(Nudgeboard& w, QPointF at) {
    QMouseEvent down(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&w, &down);
}

} // namespace nudgeboard_test
