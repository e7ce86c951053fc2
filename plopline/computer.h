#pragma once

#include "board.h"
#include "game.h"

namespace common {
class Random;
}

namespace plopline {

// A valid column picked uniformly at random; -1 when every column is full.
int ai_easy(const Board& board, common::Random& random);

// The first column, in ascending order, where a disc of `player` wins; else the first where a
// disc of the other player would win (a block); else a valid column picked uniformly at random;
// -1 when every column is full. Trial discs are taken out again.
int ai_medium(Board& board, int player, common::Random& random);

// The column the computer (yellow) plays at `level` on `board`, or -1 when every column is
// full or nobody but people play (Local). The board is not changed. This is the one call the
// window and the tools make.
int choose_column(const Board& board, Level level, common::Random& random);

// The column the Master level's search would play for `player` on `board`: the computer's own
// decision, on the grid with the colours swapped when `player` is red. -1 when every column is full.
int hint_column(const Board& board, int player);

} // namespace plopline
