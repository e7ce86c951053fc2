#pragma once

#include "game.h"
#include "perfect_hint.h"

#include "common/answers.h"
#include "common/background_search.h"
#include "common/ticket.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;

namespace common {
class GameKeys;
class StartMenu;
} // namespace common

// The four-in-a-row window: the grid with its preview disc, the falling-disc animation, the
// result line, Restart and Menu, the start menu, and the computer's replies. The game itself (grid,
// turn, outcome, taking moves back) is the engine's plopline::Game; this class keeps only what the
// screen needs besides (the preview column, the falling disc, the timers), turns input into game
// calls and the game into pixels.
class Plopline : public QWidget {
    Q_OBJECT
public:
    explicit Plopline(QWidget* parent = nullptr);

    const plopline::Game& game() const { return game_; }
    // Takes up a game where it stands, as tests set up a position: a fall in progress ends, the
    // preview and the outline go, and the result line follows the game. When the computer is to
    // move, its reply is asked for as after a drop.
    void start_from(const plopline::Game& game);

    // Who plays yellow, as last chosen on the start menu.
    plopline::Level level() const { return level_; }
    common::StartMenu* menu() const { return menu_; }
    common::GameKeys* keys() const { return keys_; }
    QLabel* result_label() const { return result_label_; }
    QPushButton* restart_button() const { return restart_button_; }

    // The column of the preview disc, -1 for none.
    int selected_col() const { return selected_col_; }
    // Whether a disc is falling; it enters the game when it lands.
    bool animating() const { return animation_timer_.isActive(); }
    // Where the falling disc is: its column, the row it is drawn at (-1 just above the grid) and
    // the row it lands in.
    struct FallingDisc {
        int col = -1;
        int row = -1;
        int target_row = -1;
    };
    std::optional<FallingDisc> falling_disc() const;
    // The column outlined by H, or -1.
    int hint_col() const { return hint_col_; }
    // Beside the outline: how the game ends from here with best play, or that the column is a
    // guess.
    QLabel* hint_label() const { return hint_label_; }

public slots:
    // One tick of the falling disc: a row down, or the landing.
    void animate_piece();
    void reset_game();
    // A reply timer firing: the oldest reply on its way comes. An undo since its drop has dropped
    // it; due while its own disc still falls (a busy event loop), it waits for the landing, so the
    // computer never loses its turn; otherwise the computer moves if it is yellow's turn in a
    // computer level. Each drop's timer calls it 500 ms after the drop; a test calls it to let the
    // next reply come without waiting.
    void handle_ai_turn();
    // Takes back the last move, a falling disc included; against the computer, back to the
    // person's turn before their last move. Replies still on their way are dropped.
    void undo_move();
    // Outlines the best column for the side to move and says how the game ends with best play,
    // until the next move. The answer is worked out on a thread of its own and comes a moment
    // later; where the position cannot be solved within the hint's budget (a second), the column
    // is the Master level's and called a guess.
    void show_hint();
    // Ctrl+R: takes up the game kept when a window closed on it unfinished, at its level, with the
    // moves Ctrl+Z takes back; the kept file goes. Without one, or with one that cannot be read, the
    // line under the grid says why and nothing else changes.
    void resume_game();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What only a test does: wait for the hint's searches, which the window never does, and give
    // the hint another budget.
    friend struct PloplineTestAccess;

    // Window x coordinate to column 0 to 6, or -1 outside the columns; y never matters.
    int get_column_from_position(int x) const;
    // Starts the fall of a disc of the side to move into `col`, or does nothing. The disc enters
    // the game when it lands, and the drop asks for the computer's reply.
    void drop_piece(int col);
    void draw_board(QPainter& painter) const;
    bool computer_to_move() const;
    // Whether the person may drop now: the game runs, no disc falls, it is not the computer's
    // turn and the start menu is away.
    bool person_may_drop() const;
    // A drop the person asked for in `col` (-1: none chosen): played when allowed, and when refused
    // for a full column or a finished game, the reason is said.
    void person_drops(int col);
    // The computer's turn, when it is yellow's turn in a computer level.
    void ai_move();
    void play_column(int col);
    void ask_for_reply();
    // When the window closes: the game, a falling disc landed in it, replaces the one kept if it is
    // under way.
    void keep_game() const;
    // The keys. Left / Right move the preview (the first press shows it in the middle column);
    // Down, Return, Enter and Space drop there; 1 to 7 drop in that column. All of them follow the
    // rules of the pointer and the click.
    bool key_pressed(QKeyEvent& key);
    void move_preview(int step);
    // What a screen reader says: a cell by column (from the left) and row (from the bottom), the
    // whole grid column by column, and the disc that landed.
    QString cell_name(int row, int col) const;
    QString describe() const;
    void announce_landing(int row, int col, plopline::Outcome outcome);
    // Forgets the hint shown and any still being worked out: the position it was for is gone.
    void clear_hint();
    void hint_found(common::Ticket ticket, const plopline::PerfectHint& hint);

    plopline::Game game_;
    plopline::Level level_ = plopline::Level::Medium;
    int selected_col_ = -1;
    const int offset_x_;
    const int offset_y_;
    // Runs exactly while a disc falls.
    QTimer animation_timer_;
    int animation_current_row_ = -1;
    int animation_target_row_ = -1;
    int animation_col_ = -1;
    int hint_col_ = -1;
    // H's answer is being worked out, away from the window's thread.
    bool hint_pending_ = false;
    // How far the hint's solver may go before the hint is the Master level's guess.
    plopline::SolveLimits hint_budget_;
    const QColor board_color_{0, 70, 160};

    // Every drop's reply; an undo drops those on their way.
    common::TicketQueue replies_;
    // The reply that came while its own disc still fell, kept for the landing.
    std::optional<common::Ticket> reply_at_landing_;

    // The hint's solver keeps what it learns from one hint to the next. One search at a time uses
    // it: a search called off by a move lets go of it within moments.
    struct HintSolver;
    std::shared_ptr<HintSolver> hint_solver_;
    common::TicketOffice hint_tickets_;
    // Declared after the solver, so that it goes first: its destruction waits for the searches.
    common::BackgroundSearch hint_search_;
    common::Answers* hint_answers_ = new common::Answers(this);

    QLabel* result_label_ = nullptr;
    QLabel* hint_label_ = nullptr;
    QPushButton* restart_button_ = nullptr;
    common::StartMenu* menu_ = nullptr;
    common::GameKeys* keys_ = nullptr;
};
