#include "game.h"

#include "nudgeboard/search_space.h"

#include <limits>

namespace nudgeboard {

namespace {

constexpr int sign(int x) {
    return (x > 0) - (x < 0);
}

Board undealt_board() {
    Board board;
    for (auto& row : board)
        row.fill(-1);
    return board;
}

} // namespace

Game::Game() : board_(undealt_board()), deal_(flatten(board_)) {}

Game::Game(const Board& board, int moves) : board_(board), deal_(flatten(board)), moves_(moves) {}

void Game::new_game(common::Random& random) {
    deal_ = random_solvable_order(random);
    board_ = board_from_order(deal_);
    moves_ = 0;
    outcome_ = Outcome::Playing;
    played_.clear();
}

SlideResult Game::slide(int row, int col) {
    if (won() || !in_line_with_blank(Cell{row, col}))
        return {};
    // The blank walks to the pressed cell one tile at a time; each step is one move played.
    const Cell blank = find_empty_cell(board_);
    const int dr = sign(row - blank.row), dc = sign(col - blank.col);
    for (Cell at = blank; at != Cell{row, col};) {
        at.row += dr;
        at.col += dc;
        played_.push_back(at.row * CELL_COUNT + at.col);
    }
    SlideResult result;
    result.accepted = true;
    result.tiles = slide_tiles(board_, row, col).value_or(0);
    moves_ += result.tiles;
    result.outcome = check_win();
    return result;
}

SlideResult Game::slide_toward(Direction direction) {
    const Cell tile = tile_for_direction(board_, direction);
    return slide(tile.row, tile.col);
}

bool Game::move_blank(int position) {
    if (won() || !apply_path(board_, Path{position}))
        return false;
    ++moves_;
    played_.push_back(position);
    return true;
}

Outcome Game::check_win() {
    if (is_goal(board_))
        outcome_ = Outcome::Won;
    return outcome_;
}

bool Game::in_line_with_blank(Cell cell) const {
    return nudgeboard::in_line_with_blank(board_, cell.row, cell.col);
}

constexpr common::KeptForm KEPT{"nudgeboard", 1};

std::string kept_text(const Game& game, int elapsed_ms) {
    common::KeptWriter out(KEPT);
    out.add("deal", board_to_string(board_from_order(game.deal())));
    out.add("moves", game.moves());
    std::vector<std::string> played;
    for (const int position : game.moves_played())
        played.push_back(std::to_string(position));
    out.add_words("played", played);
    out.add("clock", elapsed_ms);
    return out.text();
}

common::KeptReading<KeptGame> read_kept(std::string_view text) {
    common::KeptReader in(text, KEPT);
    const auto deal_text = in.field("deal");
    const auto moves = in.count("moves");
    const auto played = in.field("played");
    const auto clock = in.count("clock");
    if (!in.finished())
        return in.fault();
    const auto deal = board_from_string(*deal_text);
    if (!deal)
        return common::KeptFault::Damaged;
    Path path;
    const bool read = common::for_each_word(*played, [&](std::string_view word) {
        const auto position = common::read_whole_number(word, 0, CELLS - 1);
        if (!position || path.size() >= static_cast<std::size_t>(*moves))
            return false;
        path.push_back(static_cast<int>(*position));
        return true;
    });
    if (!read)
        return common::KeptFault::Damaged;
    KeptGame kept{Game(*deal, *moves - static_cast<int>(path.size())), *clock};
    for (const int position : path)
        if (!kept.game.move_blank(position))
            return common::KeptFault::Damaged;
    // A solved board is a won game, and a won game is never kept.
    if (is_goal(kept.game.board()))
        return common::KeptFault::Damaged;
    return kept;
}

} // namespace nudgeboard
