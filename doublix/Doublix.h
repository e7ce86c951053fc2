#pragma once

#include "board.h"

#include "common/game_window.h"
#include "common/window.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace doublix {

using common::W_HEIGHT;
using common::W_WIDTH;
inline constexpr int CELL_SIZE = 144;
inline constexpr int CELL_PADDING = 16;
inline constexpr int CORNER_RADIUS = 16;
inline constexpr int grid_width = CELL_COUNT * (CELL_SIZE + CELL_PADDING) - CELL_PADDING;
inline constexpr int grid_height = grid_width;
inline constexpr int GRID_ORIGINX = (W_WIDTH - grid_width) / 2;
inline constexpr int GRID_ORIGINY = (W_HEIGHT - grid_height) / 2;

// The fill of a tile by its value; values beyond the table get the empty cell's grey.
QColor tile_colors(int value);
// The colour of a tile's number: dark on the pale 2 and 4, white on every other tile.
QColor get_text_color(int value);
// What the hint shows for a direction: its arrow and its name, as "← Left".
QString hint_text(Direction direction);

} // namespace doublix

// The Doublix window: the board, the move and score counters, Restart / Play Again, High Scores and
// the AI Solver, which plays the game out with the greedy solver (solver.h). Keys: arrows or W A S D
// move, Space plays out, H shows the expectimax search's choice of direction (expectimax.h) until the
// next move, F1 lists the keys, Ctrl+N starts a new game and Ctrl+Q quits.
class Doublix : public common::GameWindow {
    Q_OBJECT
public:
    explicit Doublix(QWidget* parent = nullptr);

    const doublix::GameState& game() const { return game_; }
    // Takes up a game where it stands, as tests set up a position (its board must pass
    // is_valid_board()): the counters show it, the hint goes, and it is a game being played and not
    // yet recorded, until a move key finds it over.
    void start_from(const doublix::GameState& game);

    QPushButton* reset_button() const { return reset_button_; }
    QPushButton* high_score_button() const { return high_score_button_; }
    QPushButton* ai_solve_button() const { return ai_solve_button_; }
    QLabel* result_label() const { return result_label_; }
    QLabel* moves_label() const { return moves_label_; }
    QLabel* score_label() const { return score_label_; }
    // Hidden until H is pressed.
    QLabel* hint_label() const { return hint_label_; }

    // Plays the game out with the greedy solver inside this one call, then shows the game over.
    // The played-out game is recorded only when a later move key finds it over.
    void greedy_ai();
    // Starts a new game, writing the move history first when that option is on.
    void reset_game();
    // Writes "Move Number,Score" and one row per effective move, CR LF ended; returns whether the
    // file was written. A file that cannot be written is left alone, silently.
    bool save_move_history_to_csv(const QString& filename = "moves.csv");
    // Shows beside the score the direction the expectimax search (expectimax.h) would choose on this
    // board, until the next move; nothing when no direction changes the board. Moves nothing, counts
    // nothing.
    void show_hint();
    // Below the board right of the AI Solver: what Ctrl+R found when it took nothing up, until the
    // next move.
    QLabel* note_label() const { return note_label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What only a test does: have each reset write the move history.
    friend struct DoublixTestAccess;

    // Whether each reset writes the ending game's move history to moves.csv first. Nothing in the
    // window switches it on.
    void set_save_move_history(bool on) { save_move_history_ = on; }

    // The game's keys, seen before any child: the arrows and W A S D slide, Space plays out, H hints.
    bool key_pressed(QKeyEvent& key) override;
    // One move key: a slide and what it brought, or why nothing moved, or the game over (recorded
    // once) when nothing can move any more.
    void make_move(doublix::Direction direction);
    // Puts `game` on the board, `recorded` or not in the score file, with the game over shown or not.
    void show_game(const doublix::GameState& game, bool recorded, bool over_shown);
    // What a screen reader says: a cell by its row and column, the whole board, each slide with what
    // it merged and the tile it brought, and the end with its score.
    QString cell_name(int index) const;
    QString describe() const override;
    QString slide_words(doublix::Direction direction, const doublix::Board& slid, int gained) const;
    QString game_over_words() const;
    // The counters, the result line and the buttons, as the game stands.
    void show_state() override;
    void show_counters();
    // The note of Ctrl+R in the bottom right, in place of the hint.
    void show_note(const QString& note) override;
    void hide_hint();
    // Kept when the window closes, if it is under way and not recorded; taken up by Ctrl+R with its
    // counters, whether it was recorded, and its game over as it showed.
    std::optional<std::string> kept_text() const;
    void take_up(const doublix::KeptGame& kept);

    doublix::GameState game_;        // board, moves, points and move_history
    bool game_saved_ = false;        // this game's score is in the score file
    bool over_shown_ = false;        // a move key or the AI Solver found no move left
    bool save_move_history_ = false; // write moves.csv at each reset

    QPushButton* reset_button_ = nullptr;
    QPushButton* high_score_button_ = nullptr;
    QPushButton* ai_solve_button_ = nullptr;
    QLabel* result_label_ = nullptr;
    QLabel* moves_label_ = nullptr;
    QLabel* score_label_ = nullptr;
    QLabel* hint_label_ = nullptr;
    QLabel* note_label_ = nullptr;
};
