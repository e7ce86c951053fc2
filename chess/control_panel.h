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

    // The buttons, for the window's keys to press and for tests to press and read.
    QPushButton* new_game_btn() const { return new_game_btn_; }
    QPushButton* flip_board_btn() const { return flip_board_btn_; }
    QPushButton* undo_move_btn() const { return undo_move_btn_; }

signals:
    void new_game_clicked();
    void flip_board_clicked();
    void undo_move_clicked();

private:
    QPushButton* const new_game_btn_;
    QPushButton* const flip_board_btn_;
    QPushButton* const undo_move_btn_;
};

} // namespace chess
