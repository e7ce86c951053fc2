/*
 * Runs a game by the rules and turns it into text and back. Game::play and Game::undo keep the
 * grid, the side to move, the outcome and the move list in step. kept_text rewinds a copy to find
 * the starting grid, and read_kept drops the listed columns through play again, so a kept game
 * passes the same rules as a live one.
 */
#include "game.h"

namespace plopline {

std::optional<Level> level_from_name(std::string_view name) {
    return common::level_of(LEVELS, name);
}

std::string_view level_name(Level level) {
    return common::key_of(LEVELS, level);
}

Game::Game(const Board& board, int to_move)
    : board_(board), current_player_(to_move), outcome_(outcome_of(board)) {}

PlayResult Game::play(int col) {
    if (is_over())
        return {};
    const int row = board_.get_next_open_row(col);
    if (row < 0)
        return {};
    board_[row][col] = current_player_;
    moves_.push_back({col, row, current_player_});
    if (board_.check_win(row, col))
        outcome_ = current_player_ == RED ? Outcome::RedWins : Outcome::YellowWins;
    else if (board_.check_draw())
        outcome_ = Outcome::Draw;
    else
        current_player_ = other_player(current_player_);
    return {true, row, outcome_};
}

std::optional<Move> Game::undo() {
    if (moves_.empty())
        return std::nullopt;
    const Move move = moves_.back();
    moves_.pop_back();
    board_[move.row][move.col] = EMPTY;
    // Read from the move, not flipped: a winning or drawing move does not pass the turn, so a flip
    // would name the wrong side.
    current_player_ = move.player;
    // No move is played after a result, so the game ran before the last one.
    outcome_ = Outcome::Playing;
    return move;
}

// Against the computer, with red to move after yellow's reply, the first undo leaves yellow to
// move and the loop goes on; the second leaves red and gives 2. After a winning red move one undo
// is enough and gives 1.
int Game::take_back(Level level) {
    int taken = 0;
    while (undo()) {
        ++taken;
        // The person plays red against the computer, and either side between two people.
        if (level == Level::Local || current_player_ == RED)
            break;
    }
    return taken;
}

Outcome outcome_of(const Board& board) {
    // Lines are asked about before the full grid, so a win on the last cell is no draw.
    if (board.check_win_for_player(RED))
        return Outcome::RedWins;
    if (board.check_win_for_player(YELLOW))
        return Outcome::YellowWins;
    return board.check_draw() ? Outcome::Draw : Outcome::Playing;
}

PositionCheck check_position(const Board& board, int to_move) {
    int red = 0;
    int yellow = 0;
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) {
            const int cell = board[row][col];
            red += cell == RED;
            yellow += cell == YELLOW;
            // The bottom row has no cell below it, so the row test must come before the lookup in
            // row + 1.
            if (cell != EMPTY && row + 1 < ROWS && board[row + 1][col] == EMPTY)
                return {PositionFault::FloatingDisc, col};
        }
    // With yellow to move, 4 red discs need 3 yellow ones (4 == 3 + 1); with red to move the
    // counts must be equal.
    if (red != yellow + (to_move == YELLOW ? 1 : 0))
        return {PositionFault::DiscCount};
    if (board.check_win_for_player(RED) || board.check_win_for_player(YELLOW))
        return {PositionFault::AlreadyWon};
    return {};
}

namespace {

constexpr common::KeptForm KEPT{"plopline", 1};

std::string grid_line(const Board& board) {
    std::string text = board.to_string();
    // to_string ends the last row with a line break too; dropped here, it leaves no '/' at the
    // end.
    text.pop_back();
    for (char& ch : text)
        if (ch == '\n')
            ch = '/';
    return text;
}

} // namespace

std::string kept_text(const Game& game, Level level) {
    Game start = game;
    // Ends when undo has no move left; the side to move is then the one that moved first.
    while (start.undo()) {
    }
    common::KeptWriter out(KEPT);
    out.add("level", level_name(level));
    out.add("start", grid_line(start.board()));
    out.add("first", start.current_player() == RED ? "red" : "yellow");
    std::string columns;
    // Columns are enough: the replay works out each row and side again.
    for (const Move& move : game.moves())
        columns += (columns.empty() ? "" : " ") + std::to_string(move.col);
    out.add("moves", columns);
    out.add("grid", grid_line(game.board()));
    return out.text();
}

common::KeptReading<KeptGame> read_kept(std::string_view text) {
    common::KeptReader in(text, KEPT);
    const auto level_text = in.field("level");
    const auto start_text = in.field("start");
    const auto first_text = in.field("first");
    const auto moves = in.field("moves");
    const auto grid_text = in.field("grid");
    // The fields below are dereferenced without a test of their own, so this return must stay
    // ahead of them.
    if (!in.finished())
        return in.fault();
    const auto level = level_from_name(*level_text);
    const auto start = Board::from_string(*start_text);
    const auto grid = Board::from_string(*grid_text);
    const int first = *first_text == "red" ? RED : *first_text == "yellow" ? YELLOW : EMPTY;
    if (!level || !start || !grid || first == EMPTY)
        return common::KeptFault::Damaged;
    // A grid no game reaches would play by no rule.
    if (check_position(*start, first).fault != PositionFault::None)
        return common::KeptFault::Damaged;
    KeptGame kept{Game(*start, first), *level};
    const bool played = common::for_each_word(*moves, [&](std::string_view word) {
        const auto col = common::read_whole_number(word, 0, COLS - 1);
        // play refuses a full column and any move after the game has ended, so either one makes
        // the text damaged.
        return col && kept.game.play(static_cast<int>(*col)).placed;
    });
    // A finished game is never kept.
    if (!played || kept.game.board() != *grid || kept.game.is_over())
        return common::KeptFault::Damaged;
    return kept;
}

} // namespace plopline
