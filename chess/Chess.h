#pragma once

#include "chess/control_panel.h"
#include "chess/game_info.h"
#include "chess/gui_board.h"

#include <QMainWindow>

namespace chess {

// The Chess window: the board with its buttons on the left, status and move list on the right.
// The game lives in the board's position; the panel shows what the board reports, and the buttons
// ask the board for changes.
class ChessMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ChessMainWindow(QWidget* parent = nullptr);

    ChessGuiBoard* const board_widget;
    ChessControlPanel* const control_panel;
    ChessGameInfo* const game_info;

    // Replaces the game on the board with `position` and the moves it records.
    void start_game(Position position);

public slots:
    void handle_move_made();
    void new_game();
    void undo_move();
};

} // namespace chess
