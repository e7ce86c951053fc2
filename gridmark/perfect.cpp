#include "perfect.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace gridmark {

namespace {

// Every arrangement of the nine cells, each empty, X or O.
constexpr int POSITIONS = 19683; // 3^9
constexpr std::int8_t UNKNOWN = std::numeric_limits<std::int8_t>::max();

int other(int mark) {
    return mark == CROSS ? NOUGHT : CROSS;
}

int marks_on(const Board& board) {
    int marks = 0;
    for (const auto& row : board.grid())
        for (const int value : row)
            marks += value != EMPTY;
    return marks;
}

// The board read as a number in base 3; the marks on it also say whose turn it is, so it names the
// position. Many move orders reach the same one: each is searched once per request.
int code_of(const Board& board) {
    int code = 0;
    for (const auto& row : board.grid())
        for (const int value : row)
            code = code * 3 + (value + 1);
    return code;
}

// Values of the positions met so far in one request.
class Solver {
public:
    Solver() { memo_.fill(UNKNOWN); }

    // The value, for the side to move, of placing its mark in an empty cell of a game still playing.
    int value_of_move(Board& board, Cell cell, int mover, int marks) {
        board.set(cell, mover);
        int value = 0;
        if (board.check_win_condition())
            value = MAX_MARKS + 1 - (marks + 1); // a line could only have been completed by this mark
        else if (marks + 1 < MAX_MARKS)
            value = -value_of_position(board, other(mover), marks + 1);
        board.set(cell, EMPTY);
        return value;
    }

    // The value of a game still playing, for the side to move.
    int value_of_position(Board& board, int mover, int marks) {
        std::int8_t& known = memo_[static_cast<std::size_t>(code_of(board))];
        if (known != UNKNOWN)
            return known;
        int best = std::numeric_limits<int>::min();
        for (const Cell cell : board.get_possible_moves())
            best = std::max(best, value_of_move(board, cell, mover, marks));
        known = static_cast<std::int8_t>(best);
        return best;
    }

private:
    std::array<std::int8_t, POSITIONS> memo_;
};

} // namespace

int perfect_value(const Game& game) {
    Board board = game.board();
    const int marks = marks_on(board);
    switch (game.outcome()) {
    case Outcome::Draw:
        return 0;
    case Outcome::CrossWins:
    case Outcome::NoughtWins:
        return -(MAX_MARKS + 1 - marks);
    case Outcome::Playing:
        break;
    }
    return Solver().value_of_position(board, game.turn(), marks);
}

std::optional<Cell> perfect_cell(const Game& game) {
    if (game.is_over())
        return std::nullopt;
    Board board = game.board();
    const int marks = marks_on(board);
    Solver solver;
    std::optional<Cell> best;
    int best_value = std::numeric_limits<int>::min();
    for (const Cell cell : PREFERENCE) {
        if (board.at(cell) != EMPTY)
            continue;
        // Strictly greater: of equal values the first preferred cell stays.
        const int value = solver.value_of_move(board, cell, game.turn(), marks);
        if (value > best_value) {
            best = cell;
            best_value = value;
        }
    }
    return best;
}

} // namespace gridmark
