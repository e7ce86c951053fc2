#pragma once

// What the Gridmark window tests share: where the cells are, a position set up from a grid literal,
// and the way from the start menu into a game. Presses come from the fixtures of every game.

#include "gridmark/Gridmark.h"
#include "gridmark_fixtures.h"
#include "tests/fixtures.h"

#include "common/start_menu.h"

#include <QPushButton>
#include <QtTest>

// What only a test does to the window.
struct GridmarkTestAccess {
    // The oldest reply on its way comes now, as its timer would make it come 600 ms after a press.
    static void bot_replies(Gridmark& window) { window.make_bot_move(); }
};

// Window coordinates of a cell's centre.
inline QPoint centre_of(int row, int col) {
    return {312 + 200 * col, 200 + 200 * row};
}

using fixtures::press_at;

inline QString grid_of(const Gridmark& w) {
    return QString::fromStdString(w.game().board().to_string());
}

// Sets up a position; the counts of marks say whose turn it is.
inline void set_grid(Gridmark& w, const QString& text) {
    w.start_from(game_from(text));
}

inline bool won(const Gridmark& w) {
    return w.game().outcome() == gridmark::Outcome::CrossWins ||
           w.game().outcome() == gridmark::Outcome::NoughtWins;
}

inline QString level_of(const Gridmark& w) {
    return QString::fromUtf8(gridmark::level_name(w.level()));
}

inline QPushButton* menu_entry(Gridmark& w, const QString& text) {
    for (auto* button : w.menu()->screen()->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Leaves the start menu for the game, at the given level.
inline void start_game(Gridmark& w, const QString& level) {
    w.menu()->choose(level);
    QTest::mouseClick(menu_entry(w, "Play"), Qt::LeftButton);
    QVERIFY(w.menu()->screen()->isHidden());
}
