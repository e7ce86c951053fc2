#pragma once

// What the Snake window tests share: what only a test reads of the window.

#include "snake/SnakeGame.h"

#include <QGraphicsView>

// The view that draws the field, and the timer and the pause behind the crawl a player sees:
// mechanism, read where nothing a player sees would tell it without waiting for ticks.
struct SnakeGameTestAccess {
    static const QGraphicsView& view(const SnakeGame& game) { return *game.view_; }
    // The snake moves by itself: neither over nor paused.
    static bool running(const SnakeGame& game) { return game.running(); }
    // How often it moves now, in milliseconds.
    static int tick_interval(const SnakeGame& game) { return game.tick_interval(); }
    static bool paused(const SnakeGame& game) { return game.paused(); }
};
