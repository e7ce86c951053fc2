#include "board.h"

#include "common/board_text.h"

#include <cstdint>

namespace plopline {

namespace {

bool inside(int row, int col) {
    return row >= 0 && row < ROWS && col >= 0 && col < COLS;
}

// Discs of `player` from (row, col) onward in one direction, the start cell included.
int count_in_direction(const Board& board, int row, int col, int dr, int dc, int player) {
    int count = 0;
    while (inside(row, col) && board[row][col] == player) {
        ++count;
        row += dr;
        col += dc;
    }
    return count;
}

} // namespace

std::optional<Board> Board::from_string(std::string_view text) {
    Board board;
    const bool read = common::read_cells(text, ROWS * COLS, [&board](int n, char ch) {
        int& cell = board[n / COLS][n % COLS];
        switch (ch) {
        case '.':
        case '0':
            cell = EMPTY;
            return true;
        case 'R':
        case 'r':
        case '1':
            cell = RED;
            return true;
        case 'Y':
        case 'y':
        case '2':
            cell = YELLOW;
            return true;
        default:
            return false;
        }
    });
    if (!read)
        return std::nullopt;
    return board;
}

std::string Board::to_string() const {
    std::string text;
    for (const Row& row : cells) {
        for (const int cell : row)
            text += cell == RED ? 'R' : cell == YELLOW ? 'Y' : '.';
        text += '\n';
    }
    return text;
}

int Board::get_next_open_row(int col) const {
    if (col < 0 || col >= COLS)
        return -1;
    for (int row = ROWS - 1; row >= 0; --row)
        if (cells[row][col] == EMPTY)
            return row;
    return -1;
}

std::vector<int> Board::valid_columns() const {
    std::vector<int> columns;
    for (int col = 0; col < COLS; ++col)
        if (is_valid_column(col))
            columns.push_back(col);
    return columns;
}

bool Board::check_win_for_position(int row, int col, int player) const {
    // A run of empty cells is no line, whatever its length.
    if (player == EMPTY || !inside(row, col))
        return false;
    static constexpr int DIRECTIONS[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& [dr, dc] : DIRECTIONS) {
        // Both counts include the start cell.
        const int run = count_in_direction(*this, row, col, dr, dc, player) +
                        count_in_direction(*this, row, col, -dr, -dc, player) - 1;
        if (run >= 4)
            return true;
    }
    return false;
}

bool Board::check_win(int row, int col) const {
    return inside(row, col) && check_win_for_position(row, col, cells[row][col]);
}

bool Board::check_win_for_player(int player) const {
    // The same question as the line test through every disc of the player, asked of all cells
    // at once: the search asks it at every position it visits. Bit (col * 7 + row) is the cell;
    // the seventh bit of each column stays empty, so no run wraps into the next column.
    if (player == EMPTY)
        return false;
    std::uint64_t discs = 0;
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col)
            if (cells[row][col] == player)
                discs |= std::uint64_t{1} << (col * (ROWS + 1) + row);
    for (const int step : {1, ROWS + 1, ROWS, ROWS + 2}) { // vertical, horizontal, both diagonals
        const std::uint64_t pairs = discs & (discs >> step);
        if ((pairs & (pairs >> (2 * step))) != 0)
            return true;
    }
    return false;
}

bool Board::check_draw() const {
    for (const Row& row : cells)
        for (const int cell : row)
            if (cell == EMPTY)
                return false;
    return true;
}

bool Board::simulate_move(int col, int player) {
    const int row = get_next_open_row(col);
    if (row < 0)
        return false;
    cells[row][col] = player;
    const bool wins = check_win(row, col);
    cells[row][col] = EMPTY;
    return wins;
}

int Board::get_move_count() const {
    int count = 0;
    for (const Row& row : cells)
        for (const int cell : row)
            count += cell != EMPTY;
    return count;
}

} // namespace plopline
