#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridmark {

inline constexpr int CELL_COUNT = 3;

// Cell values of the board; the mark values double as the players.
inline constexpr int EMPTY = -1;
inline constexpr int CROSS = 0;  // X, always first to move
inline constexpr int NOUGHT = 1; // O, the bot's mark in a computer level

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

enum class LineKind { Row, Column, MainDiagonal, AntiDiagonal };

// One of the eight lines; index is the row or column number and 0 for the diagonals.
struct Line {
    LineKind kind = LineKind::Row;
    int index = 0;
    int owner = EMPTY; // the mark that fills it, for a complete line

    bool contains(int row, int col) const;
    std::array<Cell, CELL_COUNT> cells() const;
    bool operator==(const Line&) const = default;
};

// The eight lines in the order the scan examines them: row 0, column 0, row 1, column 1, row 2,
// column 2, main diagonal, anti-diagonal. When one mark completes two lines the earlier one wins,
// so this order decides which line is highlighted.
const std::array<Line, 8>& lines_in_scan_order();

// The 3x3 grid of marks and what can be read from it: the empty cells and the completed line.
// Whose turn it is and when a mark may be placed are the game's (game.h); the bot tries its
// marks on a Board of its own.
class Board {
public:
    using Grid = std::array<std::array<int, CELL_COUNT>, CELL_COUNT>;

    // Every cell empty.
    Board();
    // The cells as given, EMPTY, CROSS or NOUGHT each.
    explicit Board(const Grid& grid) : board_(grid) {}

    // A board from text: nine cells row by row from the top, each '.' (empty), 'X' or 'O';
    // spaces, line breaks and '/' may separate them. Anything else, or another number of cells,
    // gives no board. Whether a game can reach it is the game's question (Game::from_board).
    static std::optional<Board> from_string(std::string_view text);
    // The rows as three words of '.', 'X' and 'O', separated by spaces: "XO. .X. ..O".
    std::string to_string() const;

    static bool on_board(Cell cell) {
        return cell.row >= 0 && cell.row < CELL_COUNT && cell.col >= 0 && cell.col < CELL_COUNT;
    }
    const Grid& grid() const { return board_; }
    int at(Cell cell) const { return board_[cell.row][cell.col]; }
    // Writes a value into a cell on the board; no rule is checked.
    void set(Cell cell, int value) { board_[cell.row][cell.col] = value; }

    // Empty cells in row-major order.
    std::vector<Cell> get_possible_moves() const;
    bool has_empty_cell() const;

    bool check_win_condition() const;
    std::optional<Line> winning_line() const;
    bool is_winning_square(int row, int col) const;

    // Whether the player's mark in this empty cell would complete a line. The mark is tried on
    // the live board and taken out again before returning. An occupied cell or one off the
    // board is never a winning move and is not touched.
    bool is_winning_move(Cell move, int player);

    // The same marks with X and O exchanged, so that a rule written for O can be asked for X.
    Board swapped() const;

    bool operator==(const Board&) const = default;

private:
    Grid board_;
};

} // namespace gridmark
