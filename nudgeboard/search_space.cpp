#include "search_space.h"

#include <algorithm>
#include <utility>

namespace nudgeboard {

PackedState pack_state(const Order& state) {
    PackedState packed = 0;
    for (int v : state)
        packed = (packed << 4) | static_cast<PackedState>(v & 0xF);
    return packed;
}

Order unpack_state(PackedState packed) {
    Order state{};
    for (int p = 0; p < CELLS; ++p)
        state[static_cast<std::size_t>(p)] = static_cast<int>((packed >> nibble_shift(p)) & 0xF);
    return state;
}

int manhattan_distance(const Order& state) {
    int d = 0;
    for (int p = 0; p < CELLS; ++p)
        d += goal_distance(state[static_cast<std::size_t>(p)], p);
    return d;
}

int manhattan_distance(PackedState state) {
    return manhattan_distance(unpack_state(state));
}

bool apply_path(Board& board, const Path& path) {
    for (int p : path) {
        const Cell blank = find_empty_cell(board);
        if (blank.row < 0 || p < 0 || p >= CELLS)
            return false;
        const int bp = blank.row * CELL_COUNT + blank.col;
        const Neighbours& next = NEIGHBOURS[static_cast<std::size_t>(bp)];
        if (std::find(next.to.begin(), next.to.begin() + next.count, p) == next.to.begin() + next.count)
            return false;
        std::swap(board[blank.row][blank.col], board[p / CELL_COUNT][p % CELL_COUNT]);
    }
    return true;
}

} // namespace nudgeboard
