#include "solver.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace plopline {

namespace {

// The columns from the centre outward: central discs take part in more lines, so trying them
// first finds the cut-offs sooner.
constexpr std::array<int, COLS> SEARCH_ORDER = {3, 2, 4, 1, 5, 0, 6};

// A table entry holds a score and whether it bounds the true one from above or below, in a byte
// that is never 0 (0 marks an empty slot).
constexpr int BOUND_RANGE = MAX_SCORE - MIN_SCORE + 1;
constexpr std::uint8_t upper_bound_value(int score) {
    return static_cast<std::uint8_t>(score - MIN_SCORE + 1);
}
constexpr std::uint8_t lower_bound_value(int score) {
    return static_cast<std::uint8_t>(score - MIN_SCORE + 1 + BOUND_RANGE);
}
constexpr bool is_lower_bound(std::uint8_t value) {
    return value > BOUND_RANGE;
}
constexpr int bound_score(std::uint8_t value) {
    return (is_lower_bound(value) ? value - BOUND_RANGE : value) + MIN_SCORE - 1;
}

// The score of the side to move after `moves` discs when it makes a line with its next disc, and
// when the opponent makes one with the disc after that.
constexpr int win_with_next_disc(int moves) {
    return (CELLS + 1 - moves) / 2;
}
constexpr int loss_to_next_disc(int moves) {
    return -(CELLS - moves) / 2;
}

std::uint64_t mirror_columns(std::uint64_t bits) {
    std::uint64_t mirrored = 0;
    for (int col = 0; col < COLS; ++col) {
        const std::uint64_t column =
            (bits >> (col * BitPosition::HEIGHT)) & ((std::uint64_t{1} << BitPosition::HEIGHT) - 1);
        mirrored |= column << ((COLS - 1 - col) * BitPosition::HEIGHT);
    }
    return mirrored;
}

// The playable cells of a search node, best first: most lines threatened after the disc, then
// nearest the centre.
class MoveOrder {
public:
    void add(std::uint64_t cell, int rank) {
        int i = size_++;
        for (; i > 0 && ranks_[i - 1] < rank; --i) {
            cells_[i] = cells_[i - 1];
            ranks_[i] = ranks_[i - 1];
        }
        cells_[i] = cell;
        ranks_[i] = rank;
    }
    int size() const { return size_; }
    std::uint64_t operator[](int i) const { return cells_[i]; }

private:
    std::array<std::uint64_t, COLS> cells_{};
    std::array<int, COLS> ranks_{};
    int size_ = 0;
};

} // namespace

BitPosition BitPosition::from_board(const Board& board, int to_move) {
    BitPosition position;
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) {
            const int cell = board[row][col];
            if (cell == EMPTY)
                continue;
            const std::uint64_t bit = std::uint64_t{1} << (col * HEIGHT + (ROWS - 1 - row));
            position.mask_ |= bit;
            if (cell == to_move)
                position.current_ |= bit;
            ++position.moves_;
        }
    return position;
}

bool BitPosition::is_winning_move(int col) const {
    const std::uint64_t cell = (mask_ + bottom_cell(col)) & column_cells(col);
    return (winning_cells() & cell) != 0;
}

std::uint64_t BitPosition::mirrored_key() const {
    return mirror_columns(current_) + mirror_columns(mask_);
}

BitPosition BitPosition::mirrored() const {
    BitPosition position = *this;
    position.current_ = mirror_columns(current_);
    position.mask_ = mirror_columns(mask_);
    return position;
}

Board BitPosition::board() const {
    Board board;
    const int mover = to_move();
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) {
            const std::uint64_t bit = std::uint64_t{1} << (col * HEIGHT + (ROWS - 1 - row));
            if (mask_ & bit)
                board[row][col] = (current_ & bit) ? mover : other_player(mover);
        }
    return board;
}

std::uint64_t BitPosition::winning_cells(std::uint64_t discs, std::uint64_t mask) {
    // Three discs straight below.
    std::uint64_t cells = (discs << 1) & (discs << 2) & (discs << 3);
    // Along a row and both diagonals, the empty cell may be at either end of three discs or in
    // the middle, next to a pair on one side and a single disc on the other.
    for (const int step : {HEIGHT, HEIGHT - 1, HEIGHT + 1}) {
        const std::uint64_t pair_before = (discs << step) & (discs << 2 * step);
        cells |= pair_before & (discs << 3 * step);
        cells |= pair_before & (discs >> step);
        const std::uint64_t pair_after = (discs >> step) & (discs >> 2 * step);
        cells |= pair_after & (discs >> 3 * step);
        cells |= pair_after & (discs << step);
    }
    return cells & (FULL ^ mask);
}

std::uint64_t BitPosition::non_losing_moves() const {
    std::uint64_t moves = playable();
    const std::uint64_t opponent_wins = winning_cells(current_ ^ mask_, mask_);
    const std::uint64_t forced = moves & opponent_wins;
    if (forced) {
        if (forced & (forced - 1))
            return 0;
        moves = forced;
    }
    // Nor a disc right under a cell where the opponent would make a line.
    return moves & ~(opponent_wins >> 1);
}

int BitPosition::threats_after(std::uint64_t cell) const {
    return std::popcount(winning_cells(current_ | cell, mask_ | cell));
}

Sequence play_sequence(std::string_view moves) {
    Sequence sequence;
    bool won = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int index = static_cast<int>(i);
        const int col = moves[i] - '1';
        SequenceFault fault = SequenceFault::None;
        if (col < 0 || col >= COLS)
            fault = SequenceFault::NotAColumn;
        else if (won)
            fault = SequenceFault::AfterWin;
        else if (!sequence.position.can_play(col))
            fault = SequenceFault::FullColumn;
        if (fault != SequenceFault::None) {
            sequence.fault = fault;
            sequence.index = index;
            return sequence;
        }
        won = sequence.position.is_winning_move(col);
        if (won)
            sequence.index = index;
        sequence.position.play(col);
    }
    if (won)
        sequence.fault = SequenceFault::Won;
    return sequence;
}

std::string analysis_text(const Analysis& analysis) {
    std::string text = std::to_string(analysis.score);
    for (const auto& column : analysis.columns)
        text += ' ' + (column ? std::to_string(*column) : std::string("-"));
    return text;
}

int discs_to_win(int score, int moves) {
    // The side to move has dropped half the discs, rounded down; the other side the rest.
    const int own = moves / 2;
    const int others = moves - own;
    return score > 0 ? CELLS / 2 + 1 - score - own : CELLS / 2 + 1 + score - others;
}

namespace {

// An entry: what the key leaves over after the slot (the key divided by the number of slots, the
// slot being the remainder, so the two give the key back), the discs of the position, and the bound
// (never 0 in a used entry).
constexpr int VALUE_BITS = 8;
constexpr int MOVES_BITS = 6;
constexpr std::uint64_t make_entry(std::uint64_t quotient, int moves, std::uint8_t value) {
    return quotient << (VALUE_BITS + MOVES_BITS) | static_cast<std::uint64_t>(moves) << VALUE_BITS | value;
}
constexpr std::uint64_t entry_quotient(std::uint64_t entry) {
    return entry >> (VALUE_BITS + MOVES_BITS);
}
constexpr int entry_moves(std::uint64_t entry) {
    return static_cast<int>((entry >> VALUE_BITS) & ((1 << MOVES_BITS) - 1));
}
constexpr std::uint8_t entry_value(std::uint64_t entry) {
    return static_cast<std::uint8_t>(entry);
}

bool is_prime(std::uint64_t n) {
    for (std::uint64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return n >= 2;
}

} // namespace

Solver::Solver(int table_bits, const OpeningBook* book) : book_(book) {
    // A prime number of slots: keys of neighbouring positions differ in a few bits, and the
    // remainder spreads them over the slots where a power of two would keep only the low bits.
    std::uint64_t slots = (std::uint64_t{1} << std::clamp(table_bits - 1, 10, 30)) + 1;
    while (!is_prime(slots))
        ++slots;
    table_.assign(slots, {0, 0});
}

void Solver::clear() {
    std::fill(table_.begin(), table_.end(), Slot{0, 0});
}

std::optional<std::uint8_t> Solver::table_get(std::uint64_t key) const {
    const Slot& slot = table_[key % table_.size()];
    const std::uint64_t quotient = key / table_.size();
    for (const std::uint64_t entry : slot)
        if (entry != 0 && entry_quotient(entry) == quotient)
            return entry_value(entry);
    return std::nullopt;
}

void Solver::table_prefetch(std::uint64_t key) const {
    __builtin_prefetch(&table_[key % table_.size()]);
}

void Solver::table_put(std::uint64_t key, int moves, std::uint8_t value) {
    Slot& slot = table_[key % table_.size()];
    const std::uint64_t quotient = key / table_.size();
    const std::uint64_t entry = make_entry(quotient, moves, value);
    if (slot[0] == 0 || entry_quotient(slot[0]) == quotient || moves <= entry_moves(slot[0]))
        slot[0] = entry;
    else
        slot[1] = entry;
}

bool Solver::out_of_budget() {
    if (aborted_)
        return true;
    if (nodes_ < next_check_)
        return false;
    // The clock and the stop flag cost more than a node, so they are read every few thousand.
    next_check_ = nodes_ + 4096;
    if ((node_limit_ > 0 && nodes_ >= node_limit_) ||
        (has_deadline_ && std::chrono::steady_clock::now() >= deadline_) ||
        (stop_ != nullptr && stop_->load(std::memory_order_relaxed)))
        aborted_ = true;
    return aborted_;
}

int Solver::negamax(const BitPosition& position, int alpha, int beta) {
    ++nodes_;
    if (out_of_budget())
        return 0;
    const std::uint64_t moves = position.non_losing_moves();
    if (moves == 0)
        return loss_to_next_disc(position.moves());
    // Two discs left and neither can make a line (the last one could only fill a cell the
    // opponent left alone, and non_losing_moves kept none of those).
    if (position.moves() >= CELLS - 2)
        return 0;

    // We survive the opponent's next disc, so the soonest loss is to the one after.
    const int lowest = loss_to_next_disc(position.moves() + 2);
    if (alpha < lowest) {
        alpha = lowest;
        if (alpha >= beta)
            return alpha;
    }
    int highest = win_with_next_disc(position.moves() + 2);
    const std::uint64_t key = position.key();
    if (const auto entry = table_get(key)) {
        const int bound = bound_score(*entry);
        if (is_lower_bound(*entry)) {
            if (alpha < bound) {
                alpha = bound;
                if (alpha >= beta)
                    return alpha;
            }
        } else {
            highest = std::min(highest, bound);
        }
    }
    if (beta > highest) {
        beta = highest;
        if (alpha >= beta)
            return beta;
    }
    if (book_ != nullptr)
        if (const auto score = book_->find(position))
            return *score;

    MoveOrder order;
    for (const int col : SEARCH_ORDER)
        if (const std::uint64_t cell = moves & BitPosition::column_cells(col)) {
            order.add(cell, position.threats_after(cell));
            // Most of the search's time goes in waiting for table slots to come from memory;
            // asked for now, each child's slot is there when the child looks.
            BitPosition next = position;
            next.play_cell(cell);
            table_prefetch(next.key());
        }

    for (int i = 0; i < order.size(); ++i) {
        BitPosition next = position;
        next.play_cell(order[i]);
        const int score = -negamax(next, -beta, -alpha);
        if (aborted_)
            return 0;
        if (score >= beta) {
            table_put(key, position.moves(), lower_bound_value(score));
            return score;
        }
        alpha = std::max(alpha, score);
    }
    table_put(key, position.moves(), upper_bound_value(alpha));
    return alpha;
}

int Solver::search(const BitPosition& position) {
    // Null-window searches halve the range of possible scores until one is left; each answers
    // only "above or below", which alpha-beta does far faster than an exact value. The first
    // guesses lean towards 0, as most positions are closer to a draw than their range suggests.
    int low = loss_to_next_disc(position.moves());
    int high = win_with_next_disc(position.moves() + 2);
    while (low < high && !aborted_) {
        int guess = low + (high - low) / 2;
        if (guess <= 0 && low / 2 < guess)
            guess = low / 2;
        else if (guess >= 0 && high / 2 > guess)
            guess = high / 2;
        const int score = negamax(position, guess, guess + 1);
        if (score <= guess)
            high = score;
        else
            low = score;
    }
    return low;
}

void Solver::start(const SolveLimits& limits) {
    aborted_ = false;
    node_limit_ = limits.max_nodes > 0 ? nodes_ + limits.max_nodes : 0;
    has_deadline_ = limits.max_time > std::chrono::steady_clock::duration::zero();
    if (has_deadline_)
        deadline_ = std::chrono::steady_clock::now() + limits.max_time;
    stop_ = limits.stop;
    next_check_ = nodes_;
}

std::optional<int> Solver::exact(const BitPosition& position) {
    if (position.moves() == CELLS)
        return 0;
    if (position.can_win_next())
        return win_with_next_disc(position.moves());
    const int score = search(position);
    if (aborted_)
        return std::nullopt;
    return score;
}

std::optional<int> Solver::solve(const BitPosition& position, const SolveLimits& limits) {
    start(limits);
    return exact(position);
}

std::optional<Analysis> Solver::analyse(const BitPosition& position, const SolveLimits& limits) {
    start(limits);
    Analysis analysis;
    std::optional<int> best;
    for (const int col : SEARCH_ORDER) {
        if (!position.can_play(col))
            continue;
        std::optional<int> score = win_with_next_disc(position.moves());
        if (!position.is_winning_move(col)) {
            BitPosition next = position;
            next.play(col);
            score = exact(next);
            if (!score)
                return std::nullopt;
            score = -*score;
        }
        analysis.columns[static_cast<std::size_t>(col)] = score;
        if (!best || *score > *best) {
            best = score;
            analysis.best_column = col;
        }
    }
    analysis.score = best.value_or(0);
    return analysis;
}

std::optional<BestMove> Solver::best_move(const BitPosition& position, const SolveLimits& limits) {
    start(limits);
    const std::optional<int> score = exact(position);
    if (!score)
        return std::nullopt;
    // The first column, from the centre outward, whose score is the position's: a null window
    // just below it tells, far faster than the column's own score would.
    for (const int col : SEARCH_ORDER) {
        if (!position.can_play(col))
            continue;
        if (position.is_winning_move(col))
            return BestMove{col, *score};
        BitPosition next = position;
        next.play(col);
        int next_score = 0;
        if (next.moves() == CELLS)
            next_score = 0;
        else if (next.can_win_next())
            next_score = win_with_next_disc(next.moves());
        else
            next_score = negamax(next, -*score, -*score + 1);
        if (aborted_)
            return std::nullopt;
        if (-next_score >= *score)
            return BestMove{col, *score};
    }
    return BestMove{-1, *score};
}

} // namespace plopline
