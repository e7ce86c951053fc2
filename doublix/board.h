#pragma once

// The rules of Doublix: a 4x4 board of numbered tiles, the move that slides every tile one way and
// merges equal neighbours into their sum, the counters of a game, and the random tile that follows
// every move that changed the board. Plain C++: the window, the solver, the tests and the command-line
// tool all play through this.

#include "common/kept_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {
class Random;
}

namespace doublix {

inline constexpr int CELL_COUNT = 4;
// A new tile is a 2 when a uniform draw from [0, 1) falls below this, otherwise a 4.
inline constexpr double NEW_TILE_THRESHOLD = 0.9;
// The largest tile a 4x4 board can ever hold: sixteen cells doubling up from a 4.
inline constexpr int MAX_TILE = 1 << 17;

// Rows from the top, cells from the left; 0 is an empty cell, otherwise the tile's value.
using Row = std::array<int, CELL_COUNT>;
using Board = std::array<Row, CELL_COUNT>;

// Tiles move toward the named side: Left to column 0, Right to column 3, Up to row 0, Down to row 3.
enum class Direction { Left, Right, Up, Down };
inline constexpr std::array<Direction, 4> ALL_DIRECTIONS = {Direction::Left, Direction::Right, Direction::Up,
                                                            Direction::Down};

enum class MoveOutcome {
    Moved,     // the board changed; counters, history and the new tile are done
    Unchanged, // nothing moved and the game goes on; nothing was changed
    GameOver,  // nothing moved, no cell is empty and no two orthogonal neighbours are equal
};

// A board from text: sixteen whole numbers row by row from the top, 0 for an empty cell; spaces,
// line breaks and '/' separate them. Anything else, or another count, gives no board. The values
// are not checked: is_valid_board() says whether a game can hold them.
std::optional<Board> board_from_string(std::string_view text);
// The rows as four numbers each, separated by " / ": "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 4".
std::string board_to_string(const Board& board);

// "Left", "Right", "Up" or "Down".
std::string_view direction_name(Direction direction);
// The inverse of direction_name, case-sensitive; nothing for any other text.
std::optional<Direction> parse_direction(std::string_view name);

// Slides one row toward its start, merging equal neighbours once each, front first; returns the
// values of the tiles the merges made.
int slide(Row& row);

// Slides the whole board in a direction, in place; returns the points its merges made.
int slide_board(Board& board, Direction direction);

// True when no cell is empty and no two orthogonally adjacent cells are equal: no move can change it.
bool is_game_over(const Board& board);

// The highest tile on the board (0 on an empty board).
int max_tile(const Board& board);

// Whether every cell is 0 or a power of two from 2 to MAX_TILE. The game only ever makes such boards;
// a board from outside (a file, the command line) must pass this before it is moved or solved, since
// merging arbitrary values could overflow.
bool is_valid_board(const Board& board);

// The state of one game. Starts empty; call new_game() to begin. Every tile it places is drawn from
// the `random` it is handed, so a seeded source replays a game exactly.
class GameState {
public:
    // Empty every cell, zero the counters and history, then place two random tiles.
    void new_game(common::Random& random);

    // One move: slide, and if anything changed count it, record it and place a random tile.
    MoveOutcome move_tiles(Direction direction, common::Random& random);

    // One tile on a uniformly chosen empty cell: 2 with probability 0.9, else 4. Nothing if full.
    void add_random_tile(common::Random& random);

    const Board& board() const { return board_; }
    // Moves of this game that changed the board.
    int moves() const { return moves_; }
    // Sum of the tiles made by merges in this game.
    int points() const { return points_; }
    // (move number, points after that move), one pair per move that changed the board.
    const std::vector<std::pair<int, int>>& move_history() const { return move_history_; }

    // Positions for tests and tools: a board as it stands (it must pass is_valid_board()), and the
    // counters of the game that led to it.
    void set_board(const Board& board) { board_ = board; }
    void set_counters(int moves, int points, std::vector<std::pair<int, int>> move_history = {});

private:
    Board board_{};
    int moves_ = 0;
    int points_ = 0;
    std::vector<std::pair<int, int>> move_history_;
};

// A game left unfinished as it is kept between runs: the game, and whether its score is in the score
// file already, so that it is recorded once however often it is taken up.
struct KeptGame {
    GameState game;
    bool recorded = false;
};

// The kept text: the board in its text form, the counters, the move history as "move:points" words,
// and the recorded flag.
std::string kept_text(const GameState& game, bool recorded);
// Damaged for any text that is not such a game: a board no game holds, counters out of step with
// the history.
common::KeptReading<KeptGame> read_kept(std::string_view text);

} // namespace doublix
