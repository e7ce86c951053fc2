/*
 * Chooses a column for the computer's move or as a hint. choose_column sends a copy of the grid to
 * a random pick, a one-move look-ahead or the minimax search, according to the level. hint_column
 * puts the same search to work for either colour, at Master strength.
 */
#include "computer.h"

#include "minimax.h"

#include "common/random.h"

namespace plopline {

int ai_easy(const Board& board, common::Random& random) {
    const std::vector<int> columns = board.valid_columns();
    if (columns.empty())
        return -1;
    return random.choice(columns);
}

int ai_medium(Board& board, int player, common::Random& random) {
    const std::vector<int> columns = board.valid_columns();
    if (columns.empty())
        return -1;
    for (const int col : columns)
        if (board.simulate_move(col, player))
            return col;
    for (const int col : columns)
        if (board.simulate_move(col, other_player(player)))
            return col;
    return random.choice(columns);
}

int choose_column(const Board& board, Level level, common::Random& random) {
    // The copy lets a const grid reach functions that drop trial discs into the one they are
    // given.
    Board trial = board;
    switch (level) {
    case Level::Local:
        return -1;
    case Level::Easy:
        return ai_easy(trial, random);
    case Level::Medium:
        return ai_medium(trial, YELLOW, random);
    case Level::Hard:
    case Level::Master:
        return ai_minimax(trial, level).column;
    }
    return -1;
}

int hint_column(const Board& board, int player) {
    // The search always plays yellow; red's best column is yellow's on the mirrored grid.
    Board trial = board;
    // Empty cells stay out of the swap: other_player(0) would give 3, which is no cell value.
    if (player == RED)
        for (int row = 0; row < ROWS; ++row)
            for (int col = 0; col < COLS; ++col)
                if (trial[row][col] != EMPTY)
                    trial[row][col] = other_player(trial[row][col]);
    return ai_minimax(trial, Level::Master).column;
}

} // namespace plopline
