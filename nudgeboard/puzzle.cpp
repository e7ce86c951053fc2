#include "puzzle.h"

#include "common/board_text.h"
#include "common/random.h"

#include <charconv>
#include <limits>
#include <numeric>
#include <utility>

namespace nudgeboard {

Order flatten(const Board& board) {
    Order order{};
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c)
            order[static_cast<std::size_t>(r * CELL_COUNT + c)] = board[r][c];
    return order;
}

Board board_from_order(const Order& order) {
    Board board{};
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c)
            board[r][c] = order[static_cast<std::size_t>(r * CELL_COUNT + c)];
    return board;
}

bool is_permutation(const Order& order) {
    unsigned seen = 0;
    for (int v : order) {
        if (v < 0 || v >= CELLS || (seen & (1u << v)))
            return false;
        seen |= 1u << v;
    }
    return true;
}

int count_inversions(const Order& order) {
    int inversions = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (order[i] != 0 && order[j] != 0 && order[i] > order[j])
                ++inversions;
    return inversions;
}

bool is_solvable(const Order& order) {
    if (!is_permutation(order))
        return false;
    int blank = 0;
    while (order[static_cast<std::size_t>(blank)] != 0)
        ++blank;
    const int blank_row_from_bottom = CELL_COUNT - blank / CELL_COUNT;
    const bool inversions_even = count_inversions(order) % 2 == 0;
    return (blank_row_from_bottom % 2 == 1) == inversions_even;
}

Order random_solvable_order(common::Random& random) {
    Order order{};
    std::iota(order.begin(), order.end(), 0);
    random.shuffle(order.begin(), order.end());
    while (!is_solvable(order))
        random.shuffle(order.begin(), order.end());
    return order;
}

Cell find_empty_cell(const Board& board) {
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c)
            if (board[r][c] == 0)
                return {r, c};
    return {};
}

bool in_line_with_blank(const Board& board, int row, int col) {
    if (row < 0 || row >= CELL_COUNT || col < 0 || col >= CELL_COUNT)
        return false;
    const Cell blank = find_empty_cell(board);
    return blank.row >= 0 && (row == blank.row || col == blank.col);
}

std::optional<int> slide_tiles(Board& board, int row, int col) {
    if (!in_line_with_blank(board, row, col))
        return std::nullopt;
    const Cell blank = find_empty_cell(board);
    int count = 0;
    if (row == blank.row) {
        const int step = col < blank.col ? -1 : 1;
        for (int c = blank.col; c != col; c += step, ++count)
            board[row][c] = board[row][c + step];
    } else {
        const int step = row < blank.row ? -1 : 1;
        for (int r = blank.row; r != row; r += step, ++count)
            board[r][col] = board[r + step][col];
    }
    board[row][col] = 0;
    return count;
}

Cell tile_for_direction(const Board& board, Direction direction) {
    const Cell blank = find_empty_cell(board);
    if (blank.row < 0)
        return {};
    Cell tile = blank;
    switch (direction) {
    case Direction::Left:
        ++tile.col;
        break;
    case Direction::Right:
        --tile.col;
        break;
    case Direction::Up:
        ++tile.row;
        break;
    case Direction::Down:
        --tile.row;
        break;
    }
    if (tile.row < 0 || tile.row >= CELL_COUNT || tile.col < 0 || tile.col >= CELL_COUNT)
        return {};
    return tile;
}

bool is_goal(const Board& board) {
    const Order order = flatten(board);
    for (int p = 0; p < CELLS - 1; ++p)
        if (order[static_cast<std::size_t>(p)] != p + 1)
            return false;
    return order[CELLS - 1] == 0;
}

std::optional<Board> board_from_string(std::string_view text, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<Board> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    Order order{};
    int bad_value = 0; // the first value that is no number from 0 to 15, counted from 1
    const bool read = common::read_cell_words(text, CELLS, [&](int n, std::string_view word) {
        int& value = order[static_cast<std::size_t>(n)];
        const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (problem == std::errc() && end == word.data() + word.size() && value >= 0 && value < CELLS)
            return true;
        bad_value = n + 1;
        return false;
    });
    if (bad_value > 0)
        return fail("value " + std::to_string(bad_value) + " is not a whole number from 0 to 15");
    if (!read) {
        int values = 0;
        common::read_cell_words(text, std::numeric_limits<int>::max(), [&values](int n, std::string_view) {
            values = n + 1;
            return true;
        });
        return fail("expected the 16 values of a sliding-puzzle board, got " + std::to_string(values));
    }
    // Sixteen values from 0 to 15 miss one exactly when they repeat one.
    std::array<bool, CELLS> seen{};
    for (const int value : order) {
        if (seen[static_cast<std::size_t>(value)])
            return fail("the board holds " + std::to_string(value) + " twice: each of 0 to 15 goes in once");
        seen[static_cast<std::size_t>(value)] = true;
    }
    return board_from_order(order);
}

std::string board_to_string(const Board& board) {
    std::string text;
    for (int p = 0; p < CELLS; ++p) {
        if (p > 0)
            text += p % CELL_COUNT == 0 ? " / " : " ";
        text += std::to_string(board[p / CELL_COUNT][p % CELL_COUNT]);
    }
    return text;
}

} // namespace nudgeboard
