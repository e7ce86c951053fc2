/*
 * Decides yellow's move. ai_minimax first tries short tactical rules and, when none applies, runs
 * a depth-limited alpha-beta search whose leaves evaluate_board scores, higher being better for
 * yellow. The rules and the search share one grid: each trial disc is written into it and must be
 * taken out before the next is tried. One Memo serves all columns of a single decision.
 */
#include "minimax.h"

#include <algorithm>
#include <climits>

namespace plopline {

namespace {

// Bounds of the search that no score reaches.
constexpr int INF = INT_MAX;

// Must exceed every position_hash. The largest term is (41 * 3 + 2) * 73 = 9125, which fits in 14
// bits, and XOR of such terms stays within 14 bits. A larger multiplier or grid needs a larger
// limit, or the table is indexed past its end.
constexpr int HASH_LIMIT = 1 << 14;
// Lies one below -INF, so no stored score can be mistaken for an unused slot.
constexpr int UNSET = INT_MIN;

// Plays `col` for `player` and returns the row, so the caller can take the disc out again.
int place(Board& board, int col, int player) {
    // The column must be open: a full one gives row -1, which is outside the grid. Callers test
    // validity first.
    const int row = board.get_next_open_row(col);
    board[row][col] = player;
    return row;
}

// The valid columns in centre-out order; a fixed array, as every search node asks for it.
struct Columns {
    std::array<int, COLS> list{};
    int count = 0;
    const int* begin() const { return list.data(); }
    const int* end() const { return list.data() + count; }
};

Columns centre_out_columns(const Board& board) {
    Columns columns;
    for (const int col : CENTRE_OUT)
        if (board.is_valid_column(col))
            columns.list[static_cast<std::size_t>(columns.count++)] = col;
    return columns;
}

// The top row alone tells that the grid is full, as long as discs rest on one another.
bool top_row_full(const Board& board) {
    return std::none_of(board[0].begin(), board[0].end(), [](int cell) { return cell == EMPTY; });
}

} // namespace

Memo::Memo() : values_(static_cast<std::size_t>(HASH_LIMIT) * 8, UNSET) {}

// The lowest bit is the side, the next two the depth, the rest the hash: hash 5, depth 2,
// maximizing gives 40 + 4 + 1 = 45. Depths above 3 would spill into the hash bits.
int Memo::key(int hash, int depth, bool maximizing) {
    return (hash << 3) | (depth << 1) | (maximizing ? 1 : 0);
}

const int* Memo::find(int hash, int depth, bool maximizing) const {
    const int& value = values_[static_cast<std::size_t>(key(hash, depth, maximizing))];
    return value == UNSET ? nullptr : &value;
}

void Memo::store(int hash, int depth, bool maximizing, int value) {
    values_[static_cast<std::size_t>(key(hash, depth, maximizing))] = value;
}

// XOR makes the result depend on the discs alone, not on the order they were played in, so
// transposed move orders meet in the same Memo slot.
int position_hash(const Board& board) {
    int hash = 0;
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col)
            if (const int value = board[row][col]; value != EMPTY)
                hash ^= ((row * COLS + col) * 3 + value) * 73;
    return hash;
}

// Hard gets 4 at every stage. Master gets 4 up to 8 discs, 5 up to 20 and 6 after that, so the two
// search equally deep until the ninth disc.
int search_depth(int discs, Level level) {
    const int base_depth = level == Level::Hard ? 4 : 6;
    if (discs <= 8)
        return std::min(base_depth, 4);
    if (discs <= 20)
        return std::min(base_depth, 5);
    return base_depth;
}

int score_window(const std::array<int, 4>& window) {
    int yellow = 0;
    int red = 0;
    for (const int cell : window) {
        yellow += cell == YELLOW;
        red += cell == RED;
    }
    // A window holding both colours matches no case below and scores 0: three yellow and one red
    // leave empty at 0.
    const int empty = 4 - yellow - red;
    if (yellow == 3 && empty == 1)
        return 100;
    if (yellow == 2 && empty == 2)
        return 10;
    if (red == 3 && empty == 1)
        return -100;
    if (red == 2 && empty == 2)
        return -10;
    return 0;
}

int evaluate_board(const Board& board) {
    int score = 0;
    for (int row = 0; row < ROWS; ++row)
        score += board[row][COLS / 2] == YELLOW ? 6 : 0;

    // Windows overlap, so one group counts several times: yellow in columns 2 to 4 of an otherwise
    // empty row gives 10 + 100 + 100 + 10 = 220 across its four windows.
    const auto window = [&board](int row, int col, int dr, int dc) {
        return score_window({board[row][col], board[row + dr][col + dc], board[row + 2 * dr][col + 2 * dc],
                             board[row + 3 * dr][col + 3 * dc]});
    };
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col <= COLS - 4; ++col)
            score += window(row, col, 0, 1);
    for (int col = 0; col < COLS; ++col)
        for (int row = 0; row <= ROWS - 4; ++row)
            score += window(row, col, 1, 0);
    for (int row = 0; row <= ROWS - 4; ++row)
        for (int col = 0; col <= COLS - 4; ++col)
            score += window(row, col, 1, 1);
    // These diagonals climb to the right, so they start at row 3 or lower to keep row - 3 on the
    // grid.
    for (int row = 3; row < ROWS; ++row)
        for (int col = 0; col <= COLS - 4; ++col)
            score += window(row, col, -1, 1);

    for (int row = ROWS - 2; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col)
            score += board[row][col] == YELLOW ? 2 : 0;
    return score;
}

// Counts the columns where a second disc of the same player, with no reply in between, would make
// a line. Two or more mean that one block cannot stop them all. A first disc that wins by itself
// would make every open column count, so ai_minimax rules out single-disc wins beforehand.
bool simulate_win_in_two(Board& board, int col, int player) {
    const int row = board.get_next_open_row(col);
    if (row < 0)
        return false;
    board[row][col] = player;
    int threats = 0;
    for (int next = 0; next < COLS; ++next) {
        if (!board.is_valid_column(next))
            continue;
        const int next_row = place(board, next, player);
        threats += board.check_win_for_player(player) ? 1 : 0;
        board[next_row][next] = EMPTY;
    }
    board[row][col] = EMPTY;
    return threats >= 2;
}

int minimax_with_memo(Board& board, int depth, int alpha, int beta, bool maximizing, Memo& memo) {
    ++memo.nodes;
    // Both line tests come before the full-grid test, so a last disc that completes a line scores
    // as a win and not as 0.
    if (board.check_win_for_player(YELLOW))
        return WIN_SCORE;
    if (board.check_win_for_player(RED))
        return -WIN_SCORE;
    if (top_row_full(board))
        return 0;
    if (depth == 0)
        return evaluate_board(board);

    // Only depths 1 and 2 get here with this set, which fits the two depth bits of the key.
    const bool memoized = depth <= 2;
    const int hash = memoized ? position_hash(board) : 0;
    if (memoized)
        if (const int* known = memo.find(hash, depth, maximizing))
            return *known;

    // The top row has an open cell at this point, so at least one column is tried and this
    // starting bound is replaced.
    int value = maximizing ? -INF : INF;
    for (const int col : centre_out_columns(board)) {
        const int row = place(board, col, maximizing ? YELLOW : RED);
        const int v = minimax_with_memo(board, depth - 1, alpha, beta, !maximizing, memo);
        // Taken out before the cut-off test, so leaving the loop early still restores the grid.
        board[row][col] = EMPTY;
        if (maximizing) {
            value = std::max(value, v);
            alpha = std::max(alpha, value);
        } else {
            value = std::min(value, v);
            beta = std::min(beta, value);
        }
        // If yellow is already sure of 20 elsewhere (alpha) and red finds a reply worth 15 here
        // (beta), red's other replies cannot make this branch worth choosing.
        if (alpha >= beta)
            break;
    }

    // Stored as found, also after a cut-off: the levels have always played with this table.
    if (memoized)
        memo.store(hash, depth, maximizing, value);
    return value;
}

Decision ai_minimax(Board& board, Level level) {
    Decision decision;
    const int discs = board.get_move_count();
    if (discs == 1) {
        decision.column = COLS / 2;
        decision.step = DecisionStep::Opening;
        return decision;
    }

    const std::vector<int> columns = board.valid_columns();
    if (columns.empty())
        return decision;

    // The rules go through the columns in ascending order; the first column a rule finds is played.
    const auto first_where = [&columns](auto&& test) {
        const auto it = std::find_if(columns.begin(), columns.end(), test);
        return it == columns.end() ? -1 : *it;
    };
    // Writes the step even when no column was found; the next rule or the search then overwrites
    // it.
    const auto settled = [&decision](DecisionStep step, int col) {
        decision.column = col;
        decision.step = step;
        return col >= 0;
    };
    // The || chain stops at the first rule that finds a column, so its order is the priority: win,
    // block, then double threats.
    if (settled(DecisionStep::Win, first_where([&](int col) { return board.simulate_move(col, YELLOW); })) ||
        settled(DecisionStep::Block, first_where([&](int col) { return board.simulate_move(col, RED); })) ||
        settled(DecisionStep::OwnDoubleThreat,
                first_where([&](int col) { return simulate_win_in_two(board, col, YELLOW); })) ||
        settled(DecisionStep::PersonDoubleThreat,
                first_where([&](int col) { return simulate_win_in_two(board, col, RED); })))
        return decision;

    decision.step = DecisionStep::Search;
    decision.depth = search_depth(discs, level);
    Memo memo;
    const Columns order = centre_out_columns(board);
    int best_column = *order.begin();
    int best_score = -INF;
    for (const int col : order) {
        const int row = place(board, col, YELLOW);
        // Every column gets the full window instead of the best score so far, so no column is cut
        // short by an earlier one and each has its own entry in root_scores.
        const int score = minimax_with_memo(board, decision.depth, -INF, INF, false, memo);
        board[row][col] = EMPTY;
        decision.root_scores[static_cast<std::size_t>(col)] = score;
        // Strictly greater: among equal scores the earlier column of the centre-out order stays.
        if (score > best_score) {
            best_score = score;
            best_column = col;
        }
    }
    decision.column = best_column;
    decision.nodes = memo.nodes;
    return decision;
}

} // namespace plopline
