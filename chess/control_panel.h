#pragma once

#include <QPushButton>
#include <QWidget>

namespace chess {

// The row of three buttons under the board. It only announces the presses; the main window decides
// what they do.
class ChessControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChessControlPanel(QWidget* parent = nullptr);

    QPushButton* const new_game_btn;
    QPushButton* const flip_board_btn;
    QPushButton* const undo_move_btn;

signals:
    void new_game_clicked();
    void flip_board_clicked();
    void undo_move_clicked();
};

} // namespace chess
