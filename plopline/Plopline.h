#pragma once

#include "computer.h"
#include "game.h"

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPainter;
class QPushButton;

class QKeyEvent;

namespace common {
class GameKeys;
class StartMenu;
} // namespace common

// The four-in-a-row window: the grid with its preview disc, the falling-disc animation, the
// result line, Restart and Menu, the start menu, and the computer's replies. The game itself (grid,
// turn, outcome) is the engine's plopline::Game; this class keeps only what the screen needs
// besides (the preview column, the falling disc, the timers), turns input into game calls and the
// game into pixels.
//
// The state is public so that tests can set up and read a game directly.
class Plopline : public QWidget {
    Q_OBJECT
public:
    explicit Plopline(QWidget* parent = nullptr);

    // Window x coordinate to column 0 to 6, or -1 outside the columns; y never matters.
    int get_column_from_position(int x) const;
    // Starts the fall of a disc of the side to move into `col`, or does nothing. The disc enters
    // the game when it lands.
    void drop_piece(int col);
    void draw_board(QPainter& painter) const;

    // The computer's turn, when it is yellow's turn in a computer level.
    void handle_ai_turn();
    void ai_move();

    void init_menu();
    QWidget* menu_screen() const;
    QPushButton* menu_button() const;
    // Who plays yellow, as last chosen on the start menu.
    plopline::Level level() const { return level_; }

    // What the reply timer of drop number `serial` does when it fires.
    void on_reply_timer(int serial);

    // The keys. Left / Right move the preview (the first press shows it in the middle column);
    // Down, Return, Enter and Space drop there; 1 to 7 drop in that column. All of them follow the
    // rules of the pointer and the click.
    bool key_pressed(QKeyEvent& key);
    void move_preview(int step);
    // Takes back the last move, a falling disc included; against the computer, back to the
    // person's turn before their last move. Replies still pending are dropped.
    void undo_move();
    // Outlines the column the Master search would choose for the side to move, until the next move.
    void show_hint();

public slots:
    void animate_piece();
    void reset_game();
    void toggle_menu();
    void select_difficulty();
    void set_difficulty(const QString& level);

public:
    plopline::Game game;
    int selected_col = -1;
    int offset_x;
    int offset_y;
    bool animating = false;
    QTimer animation_timer;
    int animation_current_row = -1;
    int animation_target_row = -1;
    int animation_col = -1;
    QColor board_color{0, 70, 160};
    QLabel* result_label = nullptr;
    QPushButton* restart_button = nullptr;
    common::StartMenu* menu = nullptr;
    common::GameKeys* keys = nullptr;
    int hint_col = -1; // the outlined column, or -1

    // The number of the drop whose disc is falling (or fell last), and whether its reply timer
    // fired before the disc landed: then the computer answers at the landing instead.
    int drop_serial = 0;
    bool reply_after_landing = false;
    // Replies of drops up to this number were dropped by an undo: they find nothing to do.
    int replies_dropped_through = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool computer_to_move() const;
    // Whether the person may drop now: the game runs, no disc falls, it is not the computer's
    // turn and the start menu is away.
    bool person_may_drop() const;
    void play_column(int col);

    plopline::Level level_ = plopline::Level::Medium;
};
