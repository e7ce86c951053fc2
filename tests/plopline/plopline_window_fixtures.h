#pragma once

// What the Plopline window tests share: the way a test reaches what only a test does to the window.

#include "plopline/Plopline.h"

#include <cstdint>

// What only a test does to the window: let the fall and the replies come without waiting for their
// timers, wait for the hint's searches, which the window itself never does, and give the hint a
// budget of its own.
struct PloplineTestAccess {
    // The falling disc moves a row down, or lands, as the fall's timer makes it every 50 ms.
    static void fall_one_row(Plopline& window) { window.animate_piece(); }
    // The oldest reply on its way comes now, as its timer would make it come 500 ms after a drop.
    static void reply_comes(Plopline& window) { window.handle_ai_turn(); }
    // Blocks until every hint search has ended, its answer (if any) waiting in the event queue.
    static void wait_for_hint_searches(Plopline& window) { window.hint_search_.wait(); }
    // The solver may visit about `nodes` positions, whatever the time they take.
    static void set_hint_budget(Plopline& window, std::int64_t nodes) {
        window.hint_budget_ = {};
        window.hint_budget_.max_nodes = nodes;
    }
};
