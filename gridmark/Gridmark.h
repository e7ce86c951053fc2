#pragma once

#include "game.h"

#include "common/game_window.h"
#include "common/ticket.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <string>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace common {
class StartMenu;
} // namespace common

// The noughts-and-crosses window: the grid with its marks and the highlighted winning line, the
// result line, Restart and Menu, the start menu, and the bot's delayed replies. The rules are the
// gridmark::Game it holds and the bot of bot.h; this class turns presses into moves and the game
// into pixels.
class Gridmark : public common::GameWindow {
    Q_OBJECT
public:
    explicit Gridmark(QWidget* parent = nullptr);

    common::StartMenu* menu() const { return menu_; }
    QPushButton* reset_button() const { return reset_button_; }
    QLabel* result_label() const { return result_label_; }

    // The cell under a window position, or none off the grid.
    static std::optional<gridmark::Cell> cell_at(QPointF pos);

    const gridmark::Game& game() const { return game_; }
    // Who plays O, as last chosen on the start menu.
    gridmark::Level level() const { return level_; }
    bool computer_level() const { return gridmark::has_bot(level_); }

    // The cell the arrow keys have outlined, none until an arrow is pressed in a game.
    std::optional<gridmark::Cell> key_cursor() const { return key_cursor_; }
    // The outlined hint, until the next mark.
    std::optional<gridmark::Cell> hint() const { return hint_; }

    // Takes up a game where it stands, as tests set up a position; the result line and the
    // button follow it. When it is the bot's turn, its reply is asked for as after a press.
    void start_from(const gridmark::Game& game);

public slots:
    void reset_game();
    // Ctrl+Z: back to the person's turn; a result is cleared and the replies on their way dropped.
    void undo_move();
    // H: outlines a cell of perfect play for the side to move.
    void show_hint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What only a test does: let the next reply come without waiting for its timer.
    friend struct GridmarkTestAccess;

    // A bot reply's timer firing: the oldest reply on its way comes, and the bot moves if O is to
    // move and no undo has dropped the reply since it was asked for. The timers call it 600 ms
    // after a press.
    void make_bot_move();
    // The grid in words: the cells of each mark, and whose turn it is or the result.
    QString describe() const override;
    // What a screen reader says: a cell by the number that places a mark there, and the mark just
    // placed (with the result it brought).
    QString cell_name(gridmark::Cell cell) const;
    QString last_mark_words() const;
    // Says why a mark asked for in `cell` was not placed: the game is over, or the cell is taken.
    void say_refused(gridmark::Cell cell);
    // The result line and the button's text, from how the game stands.
    void show_state() override;
    void start_bot_reply();
    // Kept when the window closes, if it is under way; taken up by Ctrl+R at its level, with the
    // marks Ctrl+Z takes back.
    std::optional<std::string> kept_text() const;
    // A short note in the result line, until the next mark or game.
    void show_note(const QString& note) override;
    // Whether a mark of the person's may go on the board now: a game being played, and not the
    // bot's turn.
    bool person_may_play() const;
    // The person's mark in `cell`, with what follows a placed mark; false when it was refused.
    bool place_mark(gridmark::Cell cell);
    // A mark asked for by a key: as a press, except that a refused mark asks for no reply.
    void place_by_key(gridmark::Cell cell);
    void move_cursor(int rows, int cols);
    bool key_pressed(QKeyEvent& key) override;

    QPushButton* reset_button_ = nullptr;
    QLabel* result_label_ = nullptr;
    common::StartMenu* menu_ = nullptr;
    gridmark::Game game_;
    gridmark::Level level_ = gridmark::DEFAULT_LEVEL;
    // Every reply asked for; an undo drops those on their way.
    common::TicketQueue replies_;
    std::optional<gridmark::Cell> key_cursor_;
    std::optional<gridmark::Cell> hint_;
};
