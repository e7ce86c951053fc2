/*
 * Plays the game on a plain 4x4 array and turns games into text and back. Moves in all four
 * directions pass through slide(), which only knows how to push a row toward its start;
 * slide_board() feeds it each line through cell(). GameState::move_tiles() compares the board
 * before and after the slide, and only a changed board is counted, recorded and given a new tile,
 * in that order. kept_text() and read_kept() are a pair over the same field names, and reading
 * checks the text before it builds a game.
 */
#include "board.h"

#include "common/board_text.h"
#include "common/random.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace doublix {

namespace {

// The cell at position `pos` of line `line` when the board is read from the side the tiles move to:
// a move toward the right reads each row from its right end, a move down reads each column from
// the bottom. This stands for transposing and reversing the board and back again.
int& cell(Board& board, Direction direction, int line, int pos) {
    switch (direction) {
    case Direction::Left:
        return board[line][pos];
    case Direction::Right:
        return board[line][CELL_COUNT - 1 - pos];
    case Direction::Up:
        return board[pos][line];
    case Direction::Down:
        break;
    }
    return board[CELL_COUNT - 1 - pos][line];
}

} // namespace

std::optional<Board> board_from_string(std::string_view text) {
    Board board{};
    const bool read =
        common::read_cell_words(text, CELL_COUNT * CELL_COUNT, [&board](int n, std::string_view word) {
            // Word 6 goes to row 1, column 2.
            int& cell = board[n / CELL_COUNT][n % CELL_COUNT];
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), cell);
            // The end check refuses a word with a tail, such as "2x"; a number too large for int
            // comes back as an error.
            return error == std::errc() && end == word.data() + word.size();
        });
    if (!read)
        return std::nullopt;
    return board;
}

std::string board_to_string(const Board& board) {
    std::string text;
    for (const Row& row : board) {
        // Empty only before the first row, so no separator leads the text.
        if (!text.empty())
            text += " / ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += ' ';
            text += std::to_string(row[c]);
        }
    }
    return text;
}

std::string_view direction_name(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return "Left";
    case Direction::Right:
        return "Right";
    case Direction::Up:
        return "Up";
    case Direction::Down:
        break;
    }
    return "Down";
}

// Searches through direction_name(), so the names are spelled in one place only.
std::optional<Direction> parse_direction(std::string_view name) {
    for (const Direction direction : ALL_DIRECTIONS)
        if (direction_name(direction) == name)
            return direction;
    return std::nullopt;
}

// Packs the tiles into a copy without gaps, then writes them back merged: 2 2 2 0 becomes 4 2 0 0
// for 4 points, and 2 2 2 2 becomes 4 4 0 0 for 8.
int slide(Row& row) {
    Row tiles{};
    int count = 0;
    for (const int value : row)
        if (value != 0)
            tiles[count++] = value;

    int points = 0;
    int out = 0;
    for (int i = 0; i < count; ++i) {
        // A merged tile is written out at once, so it is never compared with the tile in front again.
        if (i + 1 < count && tiles[i] == tiles[i + 1]) {
            row[out++] = tiles[i] * 2;
            points += tiles[i] * 2;
            ++i;
        } else {
            row[out++] = tiles[i];
        }
    }
    // Cells past the last tile written still hold their old values until this clears them.
    std::fill(row.begin() + out, row.end(), 0);
    return points;
}

// For Right, the row 2 2 0 0 is read as 0 0 2 2, slides to 4 0 0 0 and is written back as 0 0 0 4.
int slide_board(Board& board, Direction direction) {
    int points = 0;
    for (int line = 0; line < CELL_COUNT; ++line) {
        Row row;
        for (int pos = 0; pos < CELL_COUNT; ++pos)
            row[pos] = cell(board, direction, line, pos);
        points += slide(row);
        for (int pos = 0; pos < CELL_COUNT; ++pos)
            cell(board, direction, line, pos) = row[pos];
    }
    return points;
}

bool is_game_over(const Board& board) {
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c) {
            if (board[r][c] == 0)
                return false;
            // Looking only right and down still meets each neighbouring pair once.
            if (c + 1 < CELL_COUNT && board[r][c] == board[r][c + 1])
                return false;
            if (r + 1 < CELL_COUNT && board[r][c] == board[r + 1][c])
                return false;
        }
    return true;
}

int max_tile(const Board& board) {
    int highest = 0;
    for (const Row& row : board)
        highest = std::max(highest, *std::max_element(row.begin(), row.end()));
    return highest;
}

bool is_valid_board(const Board& board) {
    for (const Row& row : board)
        for (const int value : row)
            if (value != 0 && (value < 2 || value > MAX_TILE || (value & (value - 1)) != 0))
                return false;
    return true;
}

void GameState::new_game(common::Random& random) {
    board_ = Board{};
    moves_ = 0;
    points_ = 0;
    move_history_.clear();
    add_random_tile(random);
    add_random_tile(random);
}

MoveOutcome GameState::move_tiles(Direction direction, common::Random& random) {
    // Points can't tell whether a move did anything, because tiles may shift without merging and
    // gain 0; hence the copy.
    const Board before = board_;
    const int gained = slide_board(board_, direction);
    if (board_ == before)
        return is_game_over(board_) ? MoveOutcome::GameOver : MoveOutcome::Unchanged;
    points_ += gained;
    ++moves_;
    move_history_.emplace_back(moves_, points_);
    // Must follow the comparison above, as a new tile would make any board look changed.
    add_random_tile(random);
    return MoveOutcome::Moved;
}

void GameState::add_random_tile(common::Random& random) {
    std::vector<std::pair<int, int>> empty_cells;
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c)
            if (board_[r][c] == 0)
                empty_cells.emplace_back(r, c);
    if (empty_cells.empty())
        return;
    // The cell is drawn before the value; swapping the two draws would change the game a seeded
    // source replays.
    const auto [r, c] = random.choice(empty_cells);
    board_[r][c] = random.uniform_real() < NEW_TILE_THRESHOLD ? 2 : 4;
}

void GameState::set_counters(int moves, int points, std::vector<std::pair<int, int>> move_history) {
    moves_ = moves;
    points_ = points;
    move_history_ = std::move(move_history);
}

constexpr common::KeptForm KEPT{"doublix", 1};

std::string kept_text(const GameState& game, bool recorded) {
    common::KeptWriter out(KEPT);
    out.add("board", board_to_string(game.board()));
    out.add("moves", game.moves());
    out.add("points", game.points());
    std::vector<std::string> history;
    for (const auto& [move, points] : game.move_history())
        history.push_back(std::to_string(move) + ':' + std::to_string(points));
    out.add_words("history", history);
    out.add_yes_no("recorded", recorded);
    return out.text();
}

common::KeptReading<KeptGame> read_kept(std::string_view text) {
    common::KeptReader in(text, KEPT);
    const auto board_text = in.field("board");
    const auto moves = in.count("moves");
    const auto points = in.count("points");
    const auto history_text = in.field("history");
    const auto recorded = in.yes_no("recorded");
    // The optionals above are dereferenced only after this check.
    if (!in.finished())
        return in.fault();
    const auto board = board_from_string(*board_text);
    if (!board || !is_valid_board(*board))
        return common::KeptFault::Damaged;
    // One entry per move at most, each within the counters: a history the game could have written.
    std::vector<std::pair<int, int>> history;
    const bool read = common::for_each_word(*history_text, [&](std::string_view word) {
        const std::size_t colon = word.find(':');
        // With 5 moves and 40 points, "3:12" is accepted, while "6:12", "3:44" and a sixth entry
        // are refused.
        if (colon == std::string_view::npos || history.size() >= static_cast<std::size_t>(*moves))
            return false;
        const auto move = common::read_whole_number(word.substr(0, colon), 1, *moves);
        const auto gained = common::read_whole_number(word.substr(colon + 1), 0, *points);
        if (!move || !gained)
            return false;
        history.emplace_back(static_cast<int>(*move), static_cast<int>(*gained));
        return true;
    });
    if (!read)
        return common::KeptFault::Damaged;
    // Built without new_game(), so no random tile is added to the board read.
    KeptGame kept{GameState(), *recorded};
    kept.game.set_board(*board);
    kept.game.set_counters(*moves, *points, std::move(history));
    return kept;
}

} // namespace doublix
