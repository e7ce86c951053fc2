#include "game.h"

#include "nudgeboard/search_space.h"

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

} // namespace nudgeboard
