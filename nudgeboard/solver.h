#pragma once

#include "puzzle.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace nudgeboard {

// 1, 2, ..., 15 and the blank bottom right.
inline constexpr Order GOAL_STATE = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};

// Where each value sits in GOAL_STATE; the blank's goal is (3, 3).
inline constexpr std::array<Cell, CELLS> GOAL_POSITIONS = [] {
    std::array<Cell, CELLS> cells{};
    for (int v = 1; v < CELLS; ++v)
        cells[static_cast<std::size_t>(v)] = {(v - 1) / CELL_COUNT, (v - 1) % CELL_COUNT};
    cells[0] = {CELL_COUNT - 1, CELL_COUNT - 1};
    return cells;
}();

// For each position of the blank, the positions it can move to, ascending (up, left, right, down).
struct Neighbours {
    int count = 0;
    std::array<int, 4> to{};
};
inline constexpr std::array<Neighbours, CELLS> NEIGHBOURS = [] {
    std::array<Neighbours, CELLS> table{};
    for (int p = 0; p < CELLS; ++p) {
        auto& n = table[static_cast<std::size_t>(p)];
        const int r = p / CELL_COUNT, c = p % CELL_COUNT;
        if (r > 0)
            n.to[static_cast<std::size_t>(n.count++)] = p - CELL_COUNT;
        if (c > 0)
            n.to[static_cast<std::size_t>(n.count++)] = p - 1;
        if (c < CELL_COUNT - 1)
            n.to[static_cast<std::size_t>(n.count++)] = p + 1;
        if (r < CELL_COUNT - 1)
            n.to[static_cast<std::size_t>(n.count++)] = p + CELL_COUNT;
    }
    return table;
}();

// A state packed into one word: 4 bits a value, position 0 in the highest bits, so that comparing
// two words compares the states element by element from position 0.
using PackedState = std::uint64_t;
PackedState pack_state(const Order& state);
Order unpack_state(PackedState packed);
inline constexpr int nibble_shift(int position) {
    return 4 * (CELLS - 1 - position);
}

// Manhattan distance of value v at position p from its goal cell.
int goal_distance(int value, int position);
// D: the summed goal distance of all 16 values, the blank counted like a tile.
int manhattan_distance(const Order& state);
int manhattan_distance(PackedState state);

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

// Applies a path to a board; false (board left partly moved) when a step is not next to the blank.
bool apply_path(Board& board, const Path& path);

} // namespace nudgeboard
