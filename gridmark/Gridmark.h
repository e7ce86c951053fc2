#pragma once

#include "game.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace common {
class GameKeys;
class StartMenu;
} // namespace common

// The noughts-and-crosses window: the grid with its marks and the highlighted winning line, the
// result line, Restart and Menu, the start menu, and the bot's delayed replies. The rules are the
// gridmark::Game it holds and the bot of bot.h; this class turns presses into moves and the game
// into pixels.
class Gridmark : public QWidget {
    Q_OBJECT
public:
    explicit Gridmark(QWidget* parent = nullptr);

    void center_on_screen();
    void init_menu();
    common::StartMenu* menu() const { return menu_; }
    common::GameKeys* keys() const { return keys_; }
    QWidget* menu_screen() const;
    QPushButton* menu_button() const;

    // The cell under a window position, or none off the grid.
    static std::optional<gridmark::Cell> cell_at(QPointF pos);

    const gridmark::Game& game() const { return game_; }
    // Who plays O, as last chosen on the start menu.
    gridmark::Level level() const { return level_; }
    bool computer_level() const { return gridmark::has_bot(level_); }
    // Bot replies whose timer has been started and has not fired yet. Replies are never
    // cancelled; each re-checks the game when it fires.
    int pending_replies() const { return pending_replies_; }
    // Those of the pending replies that an undo dropped: they will find nothing to do.
    int dropped_replies() const { return dropped_replies_; }

    // The cell the arrow keys have outlined, none until an arrow is pressed in a game.
    std::optional<gridmark::Cell> key_cursor() const { return key_cursor_; }
    // The outlined hint, until the next mark.
    std::optional<gridmark::Cell> hint() const { return hint_; }

    // Takes up a game where it stands, as tests set up a position; the result line and the
    // button follow it.
    void start_from(const gridmark::Game& game);

public slots:
    void reset_game();
    void make_bot_move();
    void toggle_menu();
    void select_difficulty();
    void set_difficulty(const QString& level);
    // Ctrl+Z: back to the person's turn; a result is cleared and the replies on their way dropped.
    void undo_move();
    // H: outlines the cell the Hard rules would choose for the side to move.
    void show_hint();

public:
    QPushButton* reset_button = nullptr;
    QLabel* result_label = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The result line and the button's text, from how the game stands.
    void show_outcome();
    void start_bot_reply();
    // Whether a mark of the person's may go on the board now: a game being played, and not the
    // bot's turn.
    bool person_may_play() const;
    // The person's mark in `cell`, with what follows a placed mark; false when it was refused.
    bool place_mark(gridmark::Cell cell);
    // A mark asked for by a key: as a press, except that a refused mark asks for no reply.
    void place_by_key(gridmark::Cell cell);
    void move_cursor(int rows, int cols);
    bool key_pressed(QKeyEvent& key);

    common::StartMenu* menu_ = nullptr;
    gridmark::Game game_;
    gridmark::Level level_ = gridmark::Level::Medium;
    int pending_replies_ = 0;
    int dropped_replies_ = 0;
    common::GameKeys* keys_ = nullptr;
    std::optional<gridmark::Cell> key_cursor_;
    std::optional<gridmark::Cell> hint_;
};
