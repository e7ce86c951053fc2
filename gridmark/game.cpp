/*
 * Keeps a game's board, turn and result in step with its history, and turns a game into text and
 * back. Playing and undoing change the board, the move list and the turn together, then
 * settle_outcome works the result out afresh from the board alone. Reading a kept text replays its
 * moves through play, so the rules check them, and compares the resulting board with the stored
 * one.
 */
#include "game.h"

#include <array>

namespace gridmark {

constexpr common::KeptForm KEPT{"gridmark", 1};

std::optional<Level> parse_level(std::string_view text) {
    return common::level_of(LEVELS, text);
}

std::string_view level_name(Level level) {
    return common::key_of(LEVELS, level);
}

std::optional<Game> Game::from_board(const Board& board) {
    std::vector<Cell> crosses;
    std::vector<Cell> noughts;
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c) {
            const int value = board.at({r, c});
            if (value == CROSS)
                crosses.push_back({r, c});
            else if (value == NOUGHT)
                noughts.push_back({r, c});
            else if (value != EMPTY)
                return std::nullopt;
        }
    // Adding one on the right, rather than subtracting, keeps the unsigned sizes from wrapping
    // when noughts outnumber crosses.
    if (crosses.size() != noughts.size() && crosses.size() != noughts.size() + 1)
        return std::nullopt;

    Game game;
    game.board_ = board;
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        game.moves_.push_back(crosses[i]);
        // With three crosses and two noughts the list becomes X O X O X, leaving O to move.
        if (i < noughts.size())
            game.moves_.push_back(noughts[i]);
    }
    game.turn_ = crosses.size() > noughts.size() ? NOUGHT : CROSS;
    game.settle_outcome();
    return game;
}

MoveResult Game::play(Cell cell) {
    if (is_over())
        return MoveResult::GameOver;
    if (!Board::on_board(cell))
        return MoveResult::OffBoard;
    if (board_.at(cell) != EMPTY)
        return MoveResult::CellTaken;
    board_.set(cell, turn_);
    moves_.push_back(cell);
    // Passes even after a winning mark, so undo can flip it back without a special case.
    turn_ = turn_ == CROSS ? NOUGHT : CROSS;
    settle_outcome();
    return MoveResult::Placed;
}

std::optional<Cell> Game::undo() {
    if (moves_.empty())
        return std::nullopt;
    const Cell cell = moves_.back();
    moves_.pop_back();
    board_.set(cell, EMPTY);
    turn_ = turn_ == CROSS ? NOUGHT : CROSS;
    // The result must be recomputed once the mark is gone, or is_over would keep play refusing
    // moves.
    settle_outcome();
    return cell;
}

int Game::take_back(Level level) {
    int taken = 0;
    // Against the bot, removing an O leaves NOUGHT to move and the loop goes on; removing an X
    // gives CROSS and ends it.
    while (undo()) {
        ++taken;
        // The person plays X against the bot, and either side between two people.
        if (!has_bot(level) || turn_ == CROSS)
            break;
    }
    return taken;
}

std::optional<Line> Game::winning_line() const {
    return board_.winning_line();
}

bool Game::is_winning_square(int row, int col) const {
    return board_.is_winning_square(row, col);
}

void Game::settle_outcome() {
    if (const auto line = board_.winning_line())
        outcome_ = line->owner == CROSS ? Outcome::CrossWins : Outcome::NoughtWins;
    else if (!board_.has_empty_cell())
        outcome_ = Outcome::Draw;
    else
        outcome_ = Outcome::Playing;
}

std::string kept_text(const Game& game, Level level) {
    common::KeptWriter out(KEPT);
    out.add("level", level_name(level));
    std::string moves;
    // Row 1, column 2 is written as 5; read_kept divides by CELL_COUNT to get 1 and 2 back.
    for (const Cell& cell : game.moves())
        moves += (moves.empty() ? "" : " ") + std::to_string(cell.row * CELL_COUNT + cell.col);
    out.add("moves", moves);
    out.add("board", game.board().to_string());
    return out.text();
}

common::KeptReading<KeptGame> read_kept(std::string_view text) {
    common::KeptReader in(text, KEPT);
    const auto level_text = in.field("level");
    const auto moves = in.field("moves");
    const auto board_text = in.field("board");
    if (!in.finished())
        return in.fault();
    const auto level = parse_level(*level_text);
    const auto board = Board::from_string(*board_text);
    if (!level || !board)
        return common::KeptFault::Damaged;
    KeptGame kept{Game(), *level};
    // A repeated cell, or a mark after a completed line, makes play refuse, and the text counts as
    // damaged.
    const bool played = common::for_each_word(*moves, [&](std::string_view word) {
        const auto index = common::read_whole_number(word, 0, CELL_COUNT * CELL_COUNT - 1);
        return index && kept.game.play({static_cast<int>(*index / CELL_COUNT),
                                        static_cast<int>(*index % CELL_COUNT)}) == MoveResult::Placed;
    });
    // A finished game is never kept.
    if (!played || kept.game.board() != *board || kept.game.is_over())
        return common::KeptFault::Damaged;
    return kept;
}

} // namespace gridmark
