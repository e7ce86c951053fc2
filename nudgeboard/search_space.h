#pragma once

// What every search of the puzzle shares: the goal, the blank's moves, a state packed into one
// word, the distance of a state from the goal, and playing a found path on a board. The weighted
// A* search and its containers, the optimal search and the game build on it.

#include "nudgeboard/puzzle.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

// How far each value at each position is from its goal cell, counted in rows plus columns.
inline constexpr std::array<std::array<int, CELLS>, CELLS> GOAL_DISTANCES = [] {
    std::array<std::array<int, CELLS>, CELLS> table{};
    for (int v = 0; v < CELLS; ++v)
        for (int p = 0; p < CELLS; ++p) {
            const Cell goal = GOAL_POSITIONS[static_cast<std::size_t>(v)];
            const int dr = goal.row - p / CELL_COUNT, dc = goal.col - p % CELL_COUNT;
            table[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)] =
                (dr < 0 ? -dr : dr) + (dc < 0 ? -dc : dc);
        }
    return table;
}();

// Manhattan distance of value v at position p from its goal cell.
constexpr int goal_distance(int value, int position) {
    return GOAL_DISTANCES[static_cast<std::size_t>(value)][static_cast<std::size_t>(position)];
}

// D: the summed goal distance of all 16 values, the blank counted like a tile.
int manhattan_distance(const Order& state);
int manhattan_distance(PackedState state);

// Applies a path to a board; false (board left partly moved) when a step is not next to the blank.
bool apply_path(Board& board, const Path& path);

} // namespace nudgeboard
