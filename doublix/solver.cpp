#include "solver.h"

#include <cstdlib>
#include <limits>

namespace doublix {

namespace {

// Calls `pair(a, b)` for the 12 horizontal neighbour pairs, rows top to bottom and left to right,
// then for the 12 vertical pairs, columns left to right and top to bottom; b is right of or below a.
template <class F> void for_each_neighbour_pair(const Board& board, F pair) {
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c + 1 < CELL_COUNT; ++c)
            pair(board[r][c], board[r][c + 1]);
    for (int c = 0; c < CELL_COUNT; ++c)
        for (int r = 0; r + 1 < CELL_COUNT; ++r)
            pair(board[r][c], board[r + 1][c]);
}

int empty_cells(const Board& board) {
    int count = 0;
    for (const Row& row : board)
        for (const int value : row)
            count += value == 0;
    return count;
}

} // namespace

Board simulate_move(Board board, Direction direction) {
    slide_board(board, direction);
    return board;
}

long long calculate_monotonicity(const Board& board) {
    long long total = 0;
    for_each_neighbour_pair(board, [&](long long a, long long b) { total += a >= b ? a : -b; });
    return total;
}

long long calculate_merge_potential(const Board& board) {
    long long total = 0;
    for_each_neighbour_pair(board, [&](long long a, long long b) {
        if (a == b)
            total += 2 * a;
    });
    return total;
}

long long calculate_smoothness(const Board& board) {
    long long total = 0;
    for_each_neighbour_pair(board, [&](long long a, long long b) { total -= std::llabs(a - b); });
    return total;
}

double evaluate(const Board& board) {
    double value = EMPTY_WEIGHT * empty_cells(board);
    value += MONOTONICITY_WEIGHT * static_cast<double>(calculate_monotonicity(board));
    value += MERGE_POTENTIAL_WEIGHT * static_cast<double>(calculate_merge_potential(board));
    value += SMOOTHNESS_WEIGHT * static_cast<double>(calculate_smoothness(board));
    return value;
}

std::optional<Direction> find_best_move(const Board& board) {
    std::optional<Direction> best;
    double best_value = -std::numeric_limits<double>::infinity();
    for (const Direction direction : ALL_DIRECTIONS) {
        const Board after = simulate_move(board, direction);
        if (after == board)
            continue;
        // Strictly greater: of equal values the earlier direction stays.
        const double value = evaluate(after);
        if (value > best_value) {
            best = direction;
            best_value = value;
        }
    }
    return best;
}

} // namespace doublix
