#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {
class Random;
}

namespace nudgeboard {

constexpr int CELL_COUNT = 4;
constexpr int CELLS = CELL_COUNT * CELL_COUNT;

// The grid addressed (row, column) from the top-left cell; 0 is the blank, 1 to 15 the tiles,
// -1 a cell not yet dealt.
using Board = std::array<std::array<int, CELL_COUNT>, CELL_COUNT>;
// The 16 values of a board in row-major order, position 0 first.
using Order = std::array<int, CELLS>;

struct Cell {
    int row = -1;
    int col = -1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The positions (0 to 15, row-major) that the blank moves into, first move first.
using Path = std::vector<int>;

Order flatten(const Board& board);
Board board_from_order(const Order& order);

// True when the values are 0 to 15, each exactly once.
bool is_permutation(const Order& order);

// Pairs i < j of tiles (the blank takes no part) with order[i] > order[j].
int count_inversions(const Order& order);

// Whether the goal 1..15 with the blank bottom right can be reached by sliding. The parity rule
// of a grid of even width: the blank's row counted from the bottom (1 to 4) and the number of
// inversions must differ in parity. False for anything that is not a permutation of 0..15.
bool is_solvable(const Order& order);

// 0, 1, ..., 15 shuffled uniformly, and shuffled again until it is solvable; every new game is
// dealt this way.
Order random_solvable_order(common::Random& random);

// The first cell holding the blank in row-major order; (-1, -1) when there is none.
Cell find_empty_cell(const Board& board);

// Whether (row, col) lies in the blank's row or column, the blank's own cell included: the cells
// a press slides from. False off the grid and on a board without a blank.
bool in_line_with_blank(const Board& board, int row, int col);

// A press on cell (row, col): when it lies in the blank's row or column, the tiles from it up to
// the blank each move one cell toward the blank (the one nearest the blank first) and the pressed
// cell becomes the blank. Returns the number of tiles moved (0 for the blank itself), or nullopt
// when the cell is in neither the blank's row nor its column and nothing changed.
std::optional<int> slide_tiles(Board& board, int row, int col);

// The arrow keys move the tile on the far side of the blank into it, toward the named side: Left
// moves the tile right of the blank to the left.
enum class Direction { Left, Right, Up, Down };

// The cell of the tile that `direction` moves into the blank; (-1, -1) when the blank lies at that
// side's far edge, or there is no blank.
Cell tile_for_direction(const Board& board, Direction direction);

// Whether the board read row by row is 1, 2, ..., 15, 0.
bool is_goal(const Board& board);

// A board from text: the sixteen values row by row from the top, 0 for the blank, each a whole
// number; spaces, tabs, line breaks and '/' separate them. Nothing for anything else, another count
// of values, or values that are not 0 to 15 once each; `error`, when given, then says why in a short
// line that quotes none of the text, however long it was. Whether the board can be solved is
// is_solvable()'s question.
std::optional<Board> board_from_string(std::string_view text, std::string* error = nullptr);
// The rows of four values separated by " / ": "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0".
std::string board_to_string(const Board& board);

} // namespace nudgeboard
