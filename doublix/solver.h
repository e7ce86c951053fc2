#pragma once

// The greedy solver of Doublix: it tries each direction on a copy of the board, scores every board
// that differs from the current one by four features, and picks the best. It looks one move ahead,
// ignores the random tile that follows, uses no randomness and never changes the board it is given.

#include "board.h"

#include <optional>

namespace doublix {

inline constexpr double EMPTY_WEIGHT = 6.4;
inline constexpr double MONOTONICITY_WEIGHT = 3.1;
inline constexpr double MERGE_POTENTIAL_WEIGHT = 3.7;
inline constexpr double SMOOTHNESS_WEIGHT = 2.7;

// The board a move would leave, before its random tile; points are not counted.
Board simulate_move(Board board, Direction direction);

// Rewards values that do not grow toward the right and toward the bottom, so that the large tiles
// gather in the top-left corner: each neighbour pair a, b (b right of or below a) adds a if a >= b,
// else subtracts b.
long long calculate_monotonicity(const Board& board);
// Twice the value of every pair of equal orthogonal neighbours.
long long calculate_merge_potential(const Board& board);
// Minus the sum of the absolute differences of all orthogonal neighbour pairs; 0 or below.
long long calculate_smoothness(const Board& board);
// 6.4 x empty cells + 3.1 x monotonicity + 3.7 x merge potential + 2.7 x smoothness, summed in that order.
double evaluate(const Board& board);

// The direction whose resulting board evaluates highest, ties going to the first of Left, Right, Up,
// Down; nothing when no direction changes the board. The board must pass is_valid_board().
std::optional<Direction> find_best_move(const Board& board);

} // namespace doublix
