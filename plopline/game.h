#pragma once

#include "board.h"

#include "common/kept_text.h"
#include "common/levels.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plopline {

// Who plays yellow: a second person at the same mouse (Local), or the computer at one of its
// strengths.
enum class Level { Local, Easy, Medium, Hard, Master };

// Every level, in the order of their values: the start menu offers them so, and hands a choice back
// as the value.
inline constexpr common::LevelTable<Level, 5> LEVELS{{
    {Level::Local, "Local"},
    {Level::Easy, "Easy"},
    {Level::Medium, "Medium"},
    {Level::Hard, "Hard"},
    {Level::Master, "Master"},
}};
static_assert(common::in_value_order(LEVELS));

// The level a window plays at until one is chosen, and a kept game's until it is read.
inline constexpr Level DEFAULT_LEVEL = Level::Medium;

// The level whose key is `name`; none for any other text, another spelling included.
std::optional<Level> level_from_name(std::string_view name);
std::string_view level_name(Level level);

// How a game stands: still running, won by one side, or drawn on a full grid.
enum class Outcome { Playing, RedWins, YellowWins, Draw };

// A disc that entered the game: where it came to rest and whose it is.
struct Move {
    int col = -1;
    int row = -1;
    int player = EMPTY;
    friend bool operator==(const Move&, const Move&) = default;
};

// What one play did. When `placed` is false the game refused the column (not a column, a full
// column, or a game already over) and nothing changed.
struct PlayResult {
    bool placed = false;
    int row = -1;
    Outcome outcome = Outcome::Playing;
};

// One game of four in a row: the grid, whose turn it is, how the game stands and the discs played.
// Red moves first. The turn passes only when a disc lands without ending the game, so after a win
// or a draw the side that made the last move stays the side to move.
class Game {
public:
    Game() = default;
    // A game taken up on a position (tests, tools): `to_move` is next, and the outcome is what the
    // grid shows. The moves that led there are not known, so moves() starts empty.
    Game(const Board& board, int to_move);

    const Board& board() const { return board_; }
    int current_player() const { return current_player_; }
    Outcome outcome() const { return outcome_; }
    bool is_over() const { return outcome_ != Outcome::Playing; }
    // The moves played in this game, oldest first; each one holds enough to be taken back.
    const std::vector<Move>& moves() const { return moves_; }
    int move_count() const { return static_cast<int>(moves_.size()); }
    // Begun and not over: the only game worth keeping between runs.
    bool under_way() const { return move_count() > 0 && !is_over(); }

    // Drops a disc of the side to move into `col`: it lands on the lowest empty cell, a line ends
    // the game as a win (tested first, so the 42nd disc can still win), a full grid as a draw, and
    // otherwise the turn passes.
    PlayResult play(int col);

    // Takes back the last move: its cell empties, its side is to move again and the game runs
    // again. Gives the move taken back, or nothing when no move was played.
    std::optional<Move> undo();
    // Takes moves back until the person is to move again: between two people the last move only;
    // against the computer (yellow) its reply and the person's move before it, or only the
    // person's move when that came last. Gives how many moves went (0 when there were none).
    int take_back(Level level);
    // In a computer level the computer plays yellow: whether it has the move now.
    bool computer_to_move(Level level) const {
        return level != Level::Local && !is_over() && current_player_ == YELLOW;
    }

    // A new game: an empty grid, red to move.
    void reset() { *this = Game(); }

private:
    Board board_;
    int current_player_ = RED;
    Outcome outcome_ = Outcome::Playing;
    std::vector<Move> moves_;
};

// The outcome a grid shows: a line of either side wins, else a full grid is a draw.
Outcome outcome_of(const Board& board);

// Why no game reaches a grid with a given side to move, checked in this order.
enum class PositionFault {
    None,
    FloatingDisc, // a disc lies above an empty cell
    DiscCount,    // red, who moves first, must have as many discs as yellow, or one more when yellow moves
    AlreadyWon,   // a line is already on the grid
};

struct PositionCheck {
    PositionFault fault = PositionFault::None;
    int column = -1; // for FloatingDisc: the column of the first such disc, scanning from the top row
};

// Whether a game played by the rules can stand on `board` with `to_move` next and still running.
PositionCheck check_position(const Board& board, int to_move);

// A game left unfinished, with the level it was played at, as it is kept between runs.
struct KeptGame {
    Game game;
    Level level = DEFAULT_LEVEL;
};

// The kept text: the level, the grid the game started from and who moved first there (an empty grid
// and red for every game begun in the window), the columns played in order, then the grid they make,
// to be read at a glance and checked. Grids are one line, rows separated by '/'.
std::string kept_text(const Game& game, Level level);
// The game again, its discs dropped by the rules, so that what Ctrl+Z takes back is there too.
// Damaged for any text that is not a game still being played on that grid.
common::KeptReading<KeptGame> read_kept(std::string_view text);

} // namespace plopline
