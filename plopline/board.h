#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plopline {

constexpr int ROWS = 6;
constexpr int COLS = 7;

// Cell values, which are also the player numbers: red moves first.
constexpr int EMPTY = 0;
constexpr int RED = 1;
constexpr int YELLOW = 2;

constexpr int other_player(int player) {
    return 3 - player;
}

// The upright grid: row 0 is the top row, column 0 the leftmost. Discs fall to the lowest empty
// cell of their column. The trial operations (simulate_move) write into this grid and always
// take their disc out again, so a caller sees the grid unchanged.
class Board {
public:
    using Row = std::array<int, COLS>;
    using Grid = std::array<Row, ROWS>;

    Board() = default;
    explicit Board(const Grid& grid) : cells(grid) {}

    // A grid from text: 42 cells row by row from the top, each '.' or '0' (empty), 'R', 'r' or
    // '1' (red), 'Y', 'y' or '2' (yellow); spaces, line breaks and '/' may separate them.
    // Anything else, or another number of cells, gives no grid. Discs need not rest on others.
    static std::optional<Board> from_string(std::string_view text);
    // Six lines of seven characters '.', 'R', 'Y', each line ended by '\n'.
    std::string to_string() const;

    Row& operator[](int row) { return cells[static_cast<std::size_t>(row)]; }
    const Row& operator[](int row) const { return cells[static_cast<std::size_t>(row)]; }
    bool operator==(const Board&) const = default;

    void clear() { cells = Grid{}; }

    // The first empty cell of `col` searched from the bottom row up; -1 when the column is full
    // or `col` is not a column.
    int get_next_open_row(int col) const;
    // A column whose top cell is empty.
    bool is_valid_column(int col) const { return col >= 0 && col < COLS && cells[0][col] == EMPTY; }
    // The valid columns in ascending order.
    std::vector<int> valid_columns() const;

    // Four or more discs of `player` in an unbroken line through (row, col).
    bool check_win_for_position(int row, int col, int player) const;
    // The line test for the disc that lies in (row, col).
    bool check_win(int row, int col) const;
    // A line of `player` anywhere on the grid.
    bool check_win_for_player(int player) const;
    // No empty cell left; says nothing about lines.
    bool check_draw() const;
    // Whether a disc of `player` dropped into `col` would complete a line; false for a full
    // column. The grid is left as it was.
    bool simulate_move(int col, int player);
    // The number of discs on the grid.
    int get_move_count() const;

    Grid cells{};
};

} // namespace plopline
