/*
 * Builds three equally sized buttons in a row and passes each click on as a signal of the panel,
 * so a listener needs to connect only to the panel.
 */
#include "chess/control_panel.h"

#include "common/game_button.h"
#include "common/look.h"

#include <QHBoxLayout>

namespace chess {

namespace {
constexpr int BUTTON_WIDTH = 180;
constexpr int BUTTON_HEIGHT = 40;

// The parent owns the button and deletes it. The fixed size keeps the layout from stretching or
// squeezing it, whatever the caption's length.
QPushButton* make_button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    common::style_game_button(button, common::look::chess::BUTTON_STYLE);
    return button;
}
} // namespace

ChessControlPanel::ChessControlPanel(QWidget* parent)
    : QWidget(parent), new_game_btn_(make_button(tr("New Game"), this)),
      flip_board_btn_(make_button(tr("Flip Board"), this)),
      undo_move_btn_(make_button(tr("Undo Move"), this)) {
    // The captions name the buttons; what they do is said for those who cannot see the board.
    new_game_btn_->setAccessibleDescription(tr("Start a new game from the starting position"));
    undo_move_btn_->setAccessibleDescription(
        tr("Take back the last move; against the computer, your last move and its reply"));
    flip_board_btn_->setAccessibleDescription(tr("Turn the board round, to see it from the other side"));
    setAccessibleName(tr("Game buttons"));

    // The order of these calls sets the order on screen, left to right, independently of the order
    // in which the buttons were created.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new_game_btn_);
    layout->addWidget(undo_move_btn_);
    layout->addWidget(flip_board_btn_);

    // Signal connected to signal: the checked flag that clicked carries is dropped, as the panel's
    // signals take no argument.
    connect(new_game_btn_, &QPushButton::clicked, this, &ChessControlPanel::new_game_clicked);
    connect(flip_board_btn_, &QPushButton::clicked, this, &ChessControlPanel::flip_board_clicked);
    connect(undo_move_btn_, &QPushButton::clicked, this, &ChessControlPanel::undo_move_clicked);
}

} // namespace chess
