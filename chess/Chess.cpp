#include "chess/Chess.h"

#include "common/window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

namespace chess {

namespace {
constexpr int LEFT_STRETCH = 3;
constexpr int RIGHT_STRETCH = 1;
} // namespace

ChessMainWindow::ChessMainWindow(QWidget* parent)
    : QMainWindow(parent), board_widget(new ChessGuiBoard), control_panel(new ChessControlPanel),
      game_info(new ChessGameInfo) {
    setWindowTitle("Chess");
    setFixedSize(common::W_WIDTH, common::W_HEIGHT);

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

    connect(board_widget, &ChessGuiBoard::piece_selected, this, &ChessMainWindow::handle_move_made);
    connect(control_panel, &ChessControlPanel::new_game_clicked, this, &ChessMainWindow::new_game);
    connect(control_panel, &ChessControlPanel::flip_board_clicked, board_widget, &ChessGuiBoard::flip_board);
    connect(control_panel, &ChessControlPanel::undo_move_clicked, this, &ChessMainWindow::undo_move);
    game_info->show_game(board_widget->position());
}

void ChessMainWindow::handle_move_made() {
    game_info->show_game(board_widget->position(), ListScroll::ToEnd);
}

void ChessMainWindow::new_game() {
    start_game(Position());
}

void ChessMainWindow::start_game(Position position) {
    board_widget->set_position(std::move(position));
    game_info->show_game(board_widget->position());
}

void ChessMainWindow::undo_move() {
    if (board_widget->undo_move())
        game_info->show_game(board_widget->position());
}

} // namespace chess
