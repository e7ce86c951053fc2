#pragma once

// Driving the whole Chess window as a player does: clicks where the window shows a square, the
// buttons, and the texts beside the board.

#include "chess/Chess.h"
#include "test_chess_board_view_helpers.h"

#include <QPushButton>
#include <QtTest>

namespace chess_test {

// Clicks a square where the window shows it: the press goes to whatever widget lies under that
// window point, as a real click would.
inline void click_in_window(chess::ChessMainWindow& window, const char* square) {
    const QPoint at = window.board_widget->mapTo(&window, square_centre(*window.board_widget, square));
    QWidget* target = window.childAt(at);
    QVERIFY(target == window.board_widget);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
}

inline void play_in_window(chess::ChessMainWindow& window,
                           std::initializer_list<std::pair<const char*, const char*>> moves) {
    for (const auto& [from, to] : moves) {
        click_in_window(window, from);
        click_in_window(window, to);
    }
}

inline QString status(const chess::ChessMainWindow& window) {
    return window.game_info->status_label()->text();
}

inline QString listed(const chess::ChessMainWindow& window) {
    return window.game_info->move_history()->text();
}

inline void press(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace chess_test
