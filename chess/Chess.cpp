#include "chess/Chess.h"

#include "chess/game_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace chess {

namespace {
constexpr int W_WIDTH = 1024;
constexpr int W_HEIGHT = 768;
constexpr int LEFT_STRETCH = 3;
constexpr int RIGHT_STRETCH = 1;
} // namespace

ChessMainWindow::ChessMainWindow(QWidget* parent)
    : QMainWindow(parent), board_widget(new ChessGuiBoard), control_panel(new ChessControlPanel),
      game_info(new ChessGameInfo) {
    setWindowTitle("Chess");
    setFixedSize(W_WIDTH, W_HEIGHT);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);

    auto* left_panel = new QWidget(central);
    auto* left_layout = new QVBoxLayout(left_panel);
    left_layout->addWidget(board_widget, 0, Qt::AlignCenter);
    left_layout->addWidget(control_panel);

    auto* right_panel = new QWidget(central);
    auto* right_layout = new QVBoxLayout(right_panel);
    right_layout->addWidget(game_info);

    layout->addWidget(left_panel, LEFT_STRETCH);
    layout->addWidget(right_panel, RIGHT_STRETCH);
    setCentralWidget(central);

    connect(board_widget, &ChessGuiBoard::piece_selected, this, &ChessMainWindow::handle_square_select);
    connect(control_panel, &ChessControlPanel::new_game_clicked, this, &ChessMainWindow::new_game);
    connect(control_panel, &ChessControlPanel::flip_board_clicked, board_widget, &ChessGuiBoard::flip_board);
    connect(control_panel, &ChessControlPanel::undo_move_clicked, this, &ChessMainWindow::undo_move);
    game_info->update_status(board_widget->position);
}

void ChessMainWindow::handle_square_select(SquarePair destination_and_origin) {
    // The board only reports moves it has played, so a move is always there to list.
    Q_UNUSED(destination_and_origin);
    if (!board_widget->position.move_stack().empty())
        handle_move_made();
}

void ChessMainWindow::handle_move_made() {
    game_info->add_move(board_widget->position);
    game_info->update_status(board_widget->position);
}

void ChessMainWindow::new_game() {
    board_widget->reset_board();
    game_info->reset_history();
    game_info->update_status(board_widget->position);
}

void ChessMainWindow::undo_move() {
    Position& position = board_widget->position;
    if (!position.pop())
        return;
    board_widget->selected_square.reset();
    board_widget->collected_moves.clear();
    board_widget->last_move = position.last_move();
    board_widget->update_board();

    game_info->reset_history();
    game_info->move_list = numbered_move_list(position);
    game_info->show_move_list();
    game_info->update_status(position);
}

} // namespace chess
