#pragma once

// The shortest solution of a position: iterative-deepening A* over the pattern databases. Each
// round is a depth-first search that prunes every line whose moves so far plus the databases' bound
// exceed the round's limit; the first round that reaches the goal gives a shortest path, since the
// bound never overestimates. Memory is the databases and the current line, nothing per node.

#include "nudgeboard/pattern_database.h"
#include "nudgeboard/puzzle.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace nudgeboard {

struct OptimalStats {
    std::uint64_t nodes = 0; // positions the depth-first rounds entered, over all rounds
    int rounds = 0;
};

// A shortest path for the blank from the board to GOAL_STATE (the positions it moves into, first
// move first); empty for the goal. Of several shortest paths, the first in the blank's neighbour
// order (up, left, right, down) at every step. Nothing for a board that is not a permutation of 0
// to 15 or cannot reach the goal, and when `cancel` turns true.
std::optional<Path> optimal_search(const Board& board, const PatternDatabases& databases,
                                   const std::atomic<bool>* cancel = nullptr, OptimalStats* stats = nullptr);

} // namespace nudgeboard
