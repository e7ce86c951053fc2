/*
 * Holds the marks of a 3x3 grid, converts them to and from text, and finds completed lines. The
 * line questions all rest on one scan: winning_line() walks lines_in_scan_order(), turns each line
 * into its cells and compares their marks, and the win, winning-square and winning-move checks ask
 * it afresh on each call. Nothing about a win is stored, so a changed cell cannot leave an
 * outdated result behind.
 */
#include "board.h"

#include "common/board_text.h"

namespace gridmark {

namespace {

// How the text form writes each cell value: '.' EMPTY, 'X' CROSS, 'O' NOUGHT.
constexpr std::string_view CELL_TEXT = ".XO";
// Paired with CELL_TEXT by position: the index of a character there picks its value here. Both
// must keep the same order, and to_string() relies on it too with its literal 1 and 2.
constexpr std::array<int, 3> CELL_VALUES = {EMPTY, CROSS, NOUGHT};

} // namespace

bool Line::contains(int row, int col) const {
    switch (kind) {
    case LineKind::Row:
        return row == index;
    case LineKind::Column:
        return col == index;
    case LineKind::MainDiagonal:
        return row == col;
    case LineKind::AntiDiagonal:
        // The cells (0,2), (1,1) and (2,0) each add up to 2.
        return row + col == CELL_COUNT - 1;
    }
    return false;
}

std::array<Cell, CELL_COUNT> Line::cells() const {
    std::array<Cell, CELL_COUNT> result{};
    for (int i = 0; i < CELL_COUNT; ++i) {
        switch (kind) {
        case LineKind::Row:
            result[i] = {index, i};
            break;
        case LineKind::Column:
            result[i] = {i, index};
            break;
        case LineKind::MainDiagonal:
            result[i] = {i, i};
            break;
        case LineKind::AntiDiagonal:
            result[i] = {i, CELL_COUNT - 1 - i};
            break;
        }
    }
    return result;
}

const std::array<Line, 8>& lines_in_scan_order() {
    // Built once, on the first call; later calls return the same array. Lines here have no owner,
    // since they describe places and not marks.
    static const std::array<Line, 8> lines = [] {
        std::array<Line, 8> result{};
        std::size_t n = 0;
        for (int i = 0; i < CELL_COUNT; ++i) {
            result[n++] = {LineKind::Row, i, EMPTY};
            result[n++] = {LineKind::Column, i, EMPTY};
        }
        result[n++] = {LineKind::MainDiagonal, 0, EMPTY};
        result[n++] = {LineKind::AntiDiagonal, 0, EMPTY};
        return result;
    }();
    return lines;
}

Board::Board() {
    for (auto& row : board_)
        row.fill(EMPTY);
}

std::optional<Board> Board::from_string(std::string_view text) {
    Board board;
    const bool read = common::read_cells(text, CELL_COUNT * CELL_COUNT, [&board](int n, char ch) {
        const std::size_t mark = CELL_TEXT.find(ch);
        if (mark == std::string_view::npos)
            return false;
        // Row by row, so n = 5 gives row 1, column 2.
        board.board_[n / CELL_COUNT][n % CELL_COUNT] = CELL_VALUES[mark];
        return true;
    });
    // A failed read may have filled some cells already; that partial board is dropped.
    return read ? std::optional<Board>(board) : std::nullopt;
}

std::string Board::to_string() const {
    std::string text;
    for (int r = 0; r < CELL_COUNT; ++r) {
        if (r > 0)
            text += ' ';
        for (const int value : board_[r])
            text += CELL_TEXT[value == CROSS ? 1 : value == NOUGHT ? 2 : 0];
    }
    return text;
}

std::vector<Cell> Board::get_possible_moves() const {
    std::vector<Cell> moves;
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c)
            if (board_[r][c] == EMPTY)
                moves.push_back({r, c});
    return moves;
}

bool Board::has_empty_cell() const {
    for (const auto& row : board_)
        for (int value : row)
            if (value == EMPTY)
                return true;
    return false;
}

std::optional<Line> Board::winning_line() const {
    // Each line is a copy, so setting its owner below leaves the shared list unchanged.
    for (Line line : lines_in_scan_order()) {
        const auto cells = line.cells();
        const int first = at(cells[0]);
        // Three empty cells are equal as well and would otherwise count as a complete line.
        if (first == EMPTY)
            continue;
        bool complete = true;
        for (Cell cell : cells)
            complete = complete && at(cell) == first;
        if (complete) {
            line.owner = first;
            return line;
        }
    }
    return std::nullopt;
}

bool Board::check_win_condition() const {
    return winning_line().has_value();
}

// Only the first completed line counts. If row 0 and column 0 are both full of crosses, (0,2) is a
// winning square but (2,0) is not.
bool Board::is_winning_square(int row, int col) const {
    const auto line = winning_line();
    return line && line->contains(row, col);
}

bool Board::is_winning_move(Cell move, int player) {
    // Only an empty cell is tried: writing EMPTY back over a real mark would erase it.
    if (!on_board(move) || at(move) != EMPTY)
        return false;
    set(move, player);
    // This looks at the whole board, so the answer is about this move only if no line was complete
    // before it.
    const bool wins = check_win_condition();
    set(move, EMPTY);
    return wins;
}

Board Board::swapped() const {
    Board result = *this;
    // Both exchanges sit in one expression; done one after the other, the second would turn the
    // first one's results back.
    for (auto& row : result.board_)
        for (int& value : row)
            value = value == CROSS ? NOUGHT : value == NOUGHT ? CROSS : value;
    return result;
}

} // namespace gridmark
