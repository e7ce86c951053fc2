/*
 * Picks a cell for O by level, from a plain random choice to a fixed list of priorities.
 * choose_cell() checks that the bot has the move and hands a scratch board to get_bot_move(),
 * which maps the level to a strategy. Each strategy yields no cell when the board is full.
 */
#include "bot.h"

#include "common/random.h"

#include <initializer_list>

namespace gridmark {

std::optional<Cell> get_random_move(const Board& board, common::Random& random) {
    const auto moves = board.get_possible_moves();
    if (moves.empty())
        return std::nullopt;
    return random.choice(moves);
}

namespace {

// The moves stay valid throughout because each trial mark is removed again. If several complete a
// line, the first in row-major order is returned.
std::optional<Cell> first_completing(Board& board, const std::vector<Cell>& moves, int player) {
    for (Cell move : moves)
        if (board.is_winning_move(move, player))
            return move;
    return std::nullopt;
}

// The order of the list is the order of preference. Cells must be on the board, as at() does not
// check.
std::optional<Cell> first_empty(const Board& board, std::initializer_list<Cell> cells) {
    for (Cell cell : cells)
        if (board.at(cell) == EMPTY)
            return cell;
    return std::nullopt;
}

} // namespace

std::optional<Cell> get_good_move(Board& board, bool positional_steps, common::Random& random) {
    const auto moves = board.get_possible_moves();
    // Winning comes before blocking: with two in a line on both sides, O ends the game instead of
    // defending.
    if (auto win = first_completing(board, moves, NOUGHT))
        return win;
    if (auto block = first_completing(board, moves, CROSS))
        return block;
    if (positional_steps) {
        if (auto cell = first_empty(board, {{1, 1}}))
            return cell;
        if (auto corner = first_empty(board, {{0, 0}, {0, 2}, {2, 0}, {2, 2}}))
            return corner;
        if (auto side = first_empty(board, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}))
            return side;
    }
    // The positional steps cover all nine cells, so with them this is reached only on a full board
    // and gives none.
    return get_random_move(board, random);
}

std::optional<Cell> get_bot_move(Board& board, Level level, common::Random& random) {
    switch (level) {
    case Level::Easy:
        return get_random_move(board, random);
    case Level::Medium:
        return get_good_move(board, false, random);
    case Level::Hard:
        return get_good_move(board, true, random);
    case Level::Local:
        break;
    }
    return std::nullopt;
}

std::optional<Cell> choose_cell(const Game& game, Level level, common::Random& random) {
    if (!game.bot_to_move(level))
        return std::nullopt;
    // A copy, because the win and block steps write trial marks and the game must stay as it is.
    Board trials = game.board();
    return get_bot_move(trials, level, random);
}

} // namespace gridmark
