#pragma once

#include "game.h"
#include "perfect_hint.h"

#include "common/answers.h"
#include "common/background_search.h"
#include "common/game_window.h"
#include "common/ticket.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;

namespace common {
class StartMenu;
} // namespace common

// The four-in-a-row window: the grid with its preview disc, the falling-disc animation, the
// result line, Restart and Menu, the start menu, and the computer's replies. The game itself (grid,
// turn, outcome, taking moves back) is the engine's plopline::Game; this class keeps only what the
// screen needs besides (the preview column, the falling disc, the timers), turns input into game
// calls and the game into pixels.
class Plopline : public common::GameWindow {
    Q_OBJECT
public:
    explicit Plopline(QWidget* parent = nullptr);

    const plopline::Game& game() const { return game_; }
    // Takes up a game where it stands, as tests set up a position: a fall in progress ends, the
    // preview and the outline go, and the result line follows the game. When the computer is to
    // move, its reply is asked for as after a drop.
    void start_from(const plopline::Game& game);

    // Who plays yellow: the level last chosen on the start menu, or the kept game's after Ctrl+R.
    plopline::Level level() const { return level_; }
    common::StartMenu* menu() const { return menu_; }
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
    void reset_game();
    // Takes back the last move, a falling disc included; against the computer, back to the
    // person's turn before their last move. Replies still on their way are dropped.
    void undo_move();
    // Outlines the best column for the side to move and says how the game ends with best play,
    // until the next move. The answer is worked out on a thread of its own and comes a moment
    // later; where the position cannot be solved within the hint's budget (a second), the column
    // is the Master level's and called a guess.
    void show_hint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What only a test does: let the fall and the replies come without waiting for their timers,
    // wait for the hint's searches, which the window never does, and give the hint another budget.
    friend struct PloplineTestAccess;

    // One tick of the falling disc: a row down, or the landing. The fall's timer calls it every
    // 50 ms.
    void animate_piece();
    // A reply timer firing: the oldest reply on its way comes. An undo since its drop has dropped
    // it; due while its own disc still falls (a busy event loop), it waits for the landing, so the
    // computer never loses its turn; otherwise the computer moves if it is yellow's turn in a
    // computer level. Each drop's timer calls it 500 ms after the drop.
    void handle_ai_turn();
    // Window x coordinate to column 0 to 6, or -1 outside the columns; y never matters.
    int get_column_from_position(int x) const;
    // Starts the fall of a disc of the side to move into `col`, or does nothing. The disc enters
    // the game when it lands, and the drop asks for the computer's reply.
    void drop_piece(int col);
    void draw_board(QPainter& painter) const;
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
    // Kept when the window closes, a falling disc landed in it, if it is under way; taken up by
    // Ctrl+R at its level, with the moves Ctrl+Z takes back.
    std::optional<std::string> kept_text() const;
    // The keys. Left / Right move the preview (the first press shows it in the middle column);
    // Down, Return, Enter and Space drop there; 1 to 7 drop in that column. All of them follow the
    // rules of the pointer and the click.
    bool key_pressed(QKeyEvent& key) override;
    void move_preview(int step);
    // What a screen reader says: a cell by column (from the left) and row (from the bottom), the
    // whole grid column by column, and the disc that landed in `col` (with the result it brought).
    QString cell_name(int row, int col) const;
    QString describe() const override;
    QString landing_words(int row, int col) const;
    // The result line as the game stands, and Restart focused once it is over.
    void show_state() override;
    // A note in the hint's place under the grid, standing in for a result there until the next
    // move or game.
    void show_note(const QString& note) override;
    // Forgets the hint shown and any still being worked out: the position it was for is gone.
    void clear_hint();
    void hint_found(common::Ticket ticket, const plopline::PerfectHint& hint);

    plopline::Game game_;
    plopline::Level level_ = plopline::DEFAULT_LEVEL;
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
};
