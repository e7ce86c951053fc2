#pragma once

#include "board.h"
#include "solver.h"

#include <chrono>

namespace plopline {

// What H's solver works with: a table of about 2^22 positions (32 MB), which learns enough for the
// hints of a whole game, and a second, past which the answer would keep the player waiting.
inline constexpr int HINT_TABLE_BITS = 22;
inline constexpr std::chrono::seconds HINT_TIME{1};

// What H shows for the side to move: the best column and how the game ends from here with perfect
// play, or, where the solver cannot finish within its limits (early in the game), the column the
// Master level would play, as a guess.
struct PerfectHint {
    int column = -1; // -1 when the game is over or the grid full
    bool solved = false;
    // With `solved`: the side that wins with perfect play, EMPTY for a draw, and how many discs
    // the winner still drops, the line-making one included.
    int winner = EMPTY;
    int discs_to_win = 0;
};

// The hint for `to_move` on `board`, a grid a game reaches and still running. The solver keeps
// what it learns for the next hint. A search called off by `limits.stop` gives no column at all.
PerfectHint perfect_hint(Solver& solver, const Board& board, int to_move, const SolveLimits& limits);

} // namespace plopline
