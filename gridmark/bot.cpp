#include "bot.h"

#include "common/random.h"

#include <initializer_list>

namespace gridmark {

std::optional<Cell> get_random_move(const Board& board) {
    const auto moves = board.get_possible_moves();
    if (moves.empty())
        return std::nullopt;
    return common::rng().choice(moves);
}

namespace {

std::optional<Cell> first_completing(Board& board, const std::vector<Cell>& moves, int player) {
    for (Cell move : moves)
        if (board.is_winning_move(move, player))
            return move;
    return std::nullopt;
}

std::optional<Cell> first_empty(const Board& board, std::initializer_list<Cell> cells) {
    for (Cell cell : cells)
        if (board.at(cell) == EMPTY)
            return cell;
    return std::nullopt;
}

} // namespace

std::optional<Cell> get_good_move(Board& board, bool positional_steps) {
    const auto moves = board.get_possible_moves();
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
    return get_random_move(board);
}

std::optional<Cell> get_bot_move(Board& board, std::string_view difficulty) {
    if (difficulty == "Easy")
        return get_random_move(board);
    if (difficulty == "Medium")
        return get_good_move(board, false);
    if (difficulty == "Hard")
        return get_good_move(board, true);
    return std::nullopt;
}

std::optional<Cell> bot_move_for_cells(const std::array<int, CELL_COUNT * CELL_COUNT>& cells,
                                       std::string_view difficulty) {
    Board board;
    int crosses = 0;
    int noughts = 0;
    for (int i = 0; i < CELL_COUNT * CELL_COUNT; ++i) {
        const int value = cells[static_cast<std::size_t>(i)];
        if (value != EMPTY && value != CROSS && value != NOUGHT)
            return std::nullopt;
        crosses += value == CROSS;
        noughts += value == NOUGHT;
        board.board[i / CELL_COUNT][i % CELL_COUNT] = value;
    }
    // X moves first and the sides alternate, so X leads by at most one mark.
    if (crosses != noughts && crosses != noughts + 1)
        return std::nullopt;
    board.turn = crosses > noughts ? NOUGHT : CROSS;
    if (board.check_win_condition())
        return std::nullopt;
    return get_bot_move(board, difficulty);
}

} // namespace gridmark
