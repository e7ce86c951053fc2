#pragma once

// Driving the whole Chess window as a player does: clicks where the window shows a square, the
// buttons, and the texts beside the board.

#include "chess/Chess.h"
#include "chess_board_view_fixtures.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <memory>

namespace chess_test {

// A window shown until the platform reports it exposed, so that its layouts have placed the
// children; its computer opponent runs `engine`. None if it never came up.
inline std::unique_ptr<chess::ChessMainWindow> exposed_window(const QString& engine) {
    auto window = std::make_unique<chess::ChessMainWindow>(nullptr, engine);
    window->show();
    return QTest::qWaitForWindowExposed(window.get()) ? std::move(window) : nullptr;
}

// Clicks a square where the window shows it: the press goes to whatever widget lies under that
// window point, as a real click would.
inline void click_in_window(chess::ChessMainWindow& window, const char* square) {
    const QPoint at = window.board_widget()->mapTo(&window, square_centre(*window.board_widget(), square));
    QWidget* target = window.childAt(at);
    QVERIFY(target == window.board_widget());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
}

inline void play_in_window(chess::ChessMainWindow& window,
                           std::initializer_list<std::pair<const char*, const char*>> moves) {
    for (const auto& [from, to] : moves) {
        click_in_window(window, from);
        click_in_window(window, to);
    }
}

// The status as it reads, whatever lines the panel's width broke it into.
inline QString status(const chess::ChessMainWindow& window) {
    return window.game_info()->status_label()->text().replace('\n', ' ');
}

// What the panel says of the computer's side and strength; empty while it is hidden.
inline QString computer_note(const chess::ChessMainWindow& window) {
    const QLabel* label = window.game_info()->computer_label();
    return label->isVisible() ? label->text().replace('\n', ' ') : QString();
}

// The move list as a player reads it: an entry a line, the move marked while browsing in brackets.
inline QString listed(const chess::ChessMainWindow& window) {
    return window.game_info()->move_history()->text();
}

inline void press(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Plays coordinate moves ("e2e4") through the window's board, two clicks each.
inline void play_moves(chess::ChessMainWindow& window, const QStringList& moves) {
    for (const QString& move : moves) {
        click_in_window(window, move.left(2).toLatin1().constData());
        click_in_window(window, move.mid(2, 2).toLatin1().constData());
    }
}

// The game's position, and the one the board shows (an earlier one while the game is browsed).
inline QString fen_of(const chess::ChessMainWindow& window) {
    return QString::fromStdString(window.board_widget()->position().fen());
}
inline QString shown_fen(const chess::ChessMainWindow& window) {
    return QString::fromStdString(window.board_widget()->shown_position().fen());
}

// The text of the message the window shows, empty while none shows.
inline QString shown_message(const chess::ChessMainWindow& window) {
    return window.message_box() && window.message_box()->isVisible() ? window.message_box()->text()
                                                                     : QString();
}

} // namespace chess_test
