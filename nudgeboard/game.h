#pragma once

// One game of the sliding puzzle: the position it started from, the board as it stands, the moves
// made and whether it is won. Plain C++: the window holds one and paints it; the tests play
// through it.

#include "nudgeboard/puzzle.h"

#include "common/kept_text.h"

#include <string>
#include <string_view>

namespace common {
class Random;
}

namespace nudgeboard {

enum class Outcome { Playing, Won };

// What a press on a cell did.
struct SlideResult {
    // The cell lay in the blank's row or column (the blank's own cell included) while the game was
    // being played; nothing at all happened otherwise.
    bool accepted = false;
    // The tiles that moved, each one cell toward the blank and each counted as one move; 0 for a
    // press on the blank itself.
    int tiles = 0;
    // After the win test that every accepted press runs.
    Outcome outcome = Outcome::Playing;
};

class Game {
public:
    // A game not yet dealt: every cell -1, nothing can move.
    Game();
    // A game that goes on from `board` after `moves` moves that are not known one by one; for tests
    // and tools. Not won until a win test finds the goal, as a fresh deal is not.
    explicit Game(const Board& board, int moves = 0);

    // A new game: 0 to 15 shuffled until the order is solvable, filled in row by row; no moves, not
    // won. The shuffle may deal the goal itself, which counts as won only once a win test runs.
    void new_game(common::Random& random);

    // A press on (row, col): when the cell lies in the blank's row or column, the tiles from it up
    // to the blank each move one cell toward the blank, the pressed cell becomes the blank, every
    // tile moved counts one move, and the win test runs. Refused (nothing changes) for any other
    // cell, off the grid, and once the game is won.
    SlideResult slide(int row, int col);

    // An arrow key: the tile beside the blank on the far side from `direction` moves into it, one
    // move, and the win test runs, as for a press on that tile. Refused at the edge and once won.
    SlideResult slide_toward(Direction direction);

    // One move of a played-back solution: the blank moves into the neighbouring `position` (0 to 15,
    // row-major), counting one move. No win test: the playback runs it one tick after its last
    // step. False, and nothing changes, when `position` is not next to the blank or the game is won.
    bool move_blank(int position);

    // The win test: a board that reads 1, 2, ..., 15, 0 wins the game. Never takes a win back.
    Outcome check_win();

    // Whether `cell` lies in the blank's row or column (the blank's own cell included): where a
    // press would slide tiles while the game is played.
    bool in_line_with_blank(Cell cell) const;

    const Board& board() const { return board_; }
    // The position this game started from: the shuffled order, or the board it was resumed at.
    const Order& deal() const { return deal_; }
    int moves() const { return moves_; }
    Outcome outcome() const { return outcome_; }
    bool won() const { return outcome_ == Outcome::Won; }
    // The positions the blank has moved into since deal(), one per move, first move first.
    const Path& moves_played() const { return played_; }

private:
    Board board_;
    Order deal_;
    int moves_ = 0;
    Outcome outcome_ = Outcome::Playing;
    Path played_;
};

// A game left unfinished, with its clock, as it is kept between runs.
struct KeptGame {
    Game game;
    int elapsed_ms = 0;
};

// The kept text: the deal in the board's text form, the move count, the blank's positions since the
// deal (fewer than the count for a game begun on a position), the clock in milliseconds.
std::string kept_text(const Game& game, int elapsed_ms);
// The game again, the blank's moves replayed from the deal. Damaged for any text that is not a game
// still being played: a deal that is no board, a move the blank cannot make, a solved board.
common::KeptReading<KeptGame> read_kept(std::string_view text);

} // namespace nudgeboard
