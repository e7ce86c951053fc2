#pragma once

#include "chess/control_panel.h"
#include "chess/game_info.h"
#include "chess/gui_board.h"

#include <QMainWindow>

namespace chess {

// The Chess window: the board with its buttons on the left, status and move list on the right.
// The game lives in the board's position; the list and the status are worked out from it.
class ChessMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ChessMainWindow(QWidget* parent = nullptr);

    ChessGuiBoard* board_widget;
    ChessControlPanel* control_panel;
    ChessGameInfo* game_info;

public slots:
    void handle_square_select(chess::SquarePair destination_and_origin);
    void handle_move_made();
    void new_game();
    void undo_move();
};

} // namespace chess
