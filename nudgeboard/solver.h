#pragma once

// Solve's search: weighted A* from a board to the goal.

#include "nudgeboard/search_space.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace nudgeboard {

// The search's estimate 1.75 × D; always a whole multiple of 0.25, 0.0 for the goal.
double manhattan_heuristic(const Order& state);

// What one search cost, for the benchmark and anyone curious.
struct SearchStats {
    std::uint64_t pushed = 0;   // queue entries pushed, the start included
    std::uint64_t popped = 0;   // entries taken out of the queue
    std::size_t peak_bytes = 0; // most memory held at once by the queue, the map and the links
};

// Weighted A* (f = g + 1.75 D) from the board to GOAL_STATE. The queue pops the least (f, g,
// state); the goal test is made on popping; a state is pushed again only with a strictly smaller
// g. The path is fixed by that order alone: the same board always gives the same path, which may
// be a few moves longer than the shortest.
//
// Returns an empty path for the goal, and nullopt when there is no path: for a board that is not
// a permutation of 0..15 or cannot reach the goal (decided up front by the parity rule instead of
// by exhausting 16!/2 positions), when `cancel` becomes true, or in the practically unreachable
// case of a search deeper than MAX_SEARCH_DEPTH or longer than MAX_EXPANSIONS.
std::optional<Path> a_star_search(const Board& board, const std::atomic<bool>* cancel = nullptr,
                                  SearchStats* stats = nullptr);

inline constexpr int MAX_SEARCH_DEPTH = 32000;
inline constexpr std::uint64_t MAX_EXPANSIONS = (std::uint64_t{1} << 28) - 2;

} // namespace nudgeboard
