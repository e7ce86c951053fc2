#pragma once

// Perfect play of noughts and crosses, for the H hint: the whole tree from any position is small
// enough to search to the end at every request, so the hint is the best move there is, for either
// side, and never walks into a fork the way the Hard rules can.

#include "board.h"
#include "game.h"

#include <optional>

namespace gridmark {

// The most marks a game can have: after the ninth, the board is full.
inline constexpr int MAX_MARKS = CELL_COUNT * CELL_COUNT;

// The value of a position for the side to move when both sides play perfectly: 0 for a draw,
// otherwise MAX_MARKS + 1 minus the number of marks on the board when the game is won, positive when
// the side to move wins it and negative when it loses, so a quicker win scores higher and a slower
// loss scores less badly. A finished game counts as it stands (a won game is lost for the side whose
// turn it would be).
int perfect_value(const Game& game);

// The cell that keeps the value of the position: of the cells winning soonest, or failing a win
// drawing, or failing that losing latest, the first in PREFERENCE order. None once the game is over.
std::optional<Cell> perfect_cell(const Game& game);

// Of equally good cells the centre first, then the corners, then the sides, each group in row-major
// order: the order a player is taught, and the Hard level's, so a hint looks like good play.
inline constexpr Cell PREFERENCE[CELL_COUNT * CELL_COUNT] = {{1, 1}, {0, 0}, {0, 2}, {2, 0}, {2, 2},
                                                             {0, 1}, {1, 0}, {1, 2}, {2, 1}};

} // namespace gridmark
