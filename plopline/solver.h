#pragma once

#include "board.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plopline {

// Perfect play. A position's score is what the side to move gets when both sides play perfectly:
// 22 minus the number of discs the winner will have played when the line is made, positive when
// the side to move wins, negative when it loses, 0 for a draw. So a quicker win scores higher and a
// later loss scores higher, and the best column is simply the one of highest score.
constexpr int CELLS = ROWS * COLS;
constexpr int MIN_SCORE = -CELLS / 2 + 3;      // lost to the opponent's fourth disc
constexpr int MAX_SCORE = (CELLS + 1) / 2 - 3; // won with one's own fourth disc

// A position as two bit sets, which is what makes a search of millions of positions a second
// possible. Bit (col * 7 + row) is a cell, row 0 being the BOTTOM row here (the Board counts from
// the top); the seventh bit of each column stays empty so that no line runs from one column into
// the next.
class BitPosition {
public:
    static constexpr int HEIGHT = ROWS + 1;

    BitPosition() = default;
    // The grid with `to_move` next. Nothing is checked: the grid is taken to be one a game reaches.
    static BitPosition from_board(const Board& board, int to_move);

    int moves() const { return moves_; }
    bool can_play(int col) const { return (mask_ & top_cell(col)) == 0; }
    // Drops a disc of the side to move into `col`, which must have room; the turn passes.
    void play(int col) { play_cell((mask_ + bottom_cell(col)) & column_cells(col)); }
    // Whether a disc of the side to move in `col` (which must have room) makes a line.
    bool is_winning_move(int col) const;
    bool can_win_next() const { return (winning_cells() & playable()) != 0; }

    // Every position has its own key, below 2^49.
    std::uint64_t key() const { return current_ + mask_; }
    // The key of the position seen in a mirror, which has the same score.
    std::uint64_t mirrored_key() const;
    BitPosition mirrored() const;

    // The grid as the Board holds it, and the side to move.
    Board board() const;
    int to_move() const { return moves_ % 2 == 0 ? RED : YELLOW; }

    // For the search. A "cell set" is a bit set of cells.
    // The cells where a disc can go now, one per column with room.
    std::uint64_t playable() const { return (mask_ + BOTTOM) & FULL; }
    // The playable cells that do not hand the opponent a line on the next move; none when the
    // opponent has two lines to make and one disc cannot stop both. Only asked when the side to
    // move has no line to make itself.
    std::uint64_t non_losing_moves() const;
    // The empty cells (playable or not) that would complete a line of the side to move.
    std::uint64_t winning_cells() const { return winning_cells(current_, mask_); }
    // How many lines the side to move would then threaten to make: the order of the search.
    int threats_after(std::uint64_t cell) const;
    // Drops a disc of the side to move into `cell`, one of playable().
    void play_cell(std::uint64_t cell) {
        current_ ^= mask_;
        mask_ |= cell;
        ++moves_;
    }

    static constexpr std::uint64_t bottom_cell(int col) { return std::uint64_t{1} << (col * HEIGHT); }
    static constexpr std::uint64_t top_cell(int col) { return std::uint64_t{1} << (col * HEIGHT + ROWS - 1); }
    static constexpr std::uint64_t column_cells(int col) {
        return ((std::uint64_t{1} << ROWS) - 1) << (col * HEIGHT);
    }

private:
    static constexpr std::uint64_t BOTTOM = [] {
        std::uint64_t bits = 0;
        for (int col = 0; col < COLS; ++col)
            bits |= std::uint64_t{1} << (col * HEIGHT);
        return bits;
    }();
    static constexpr std::uint64_t FULL = BOTTOM * ((std::uint64_t{1} << ROWS) - 1);

    static std::uint64_t winning_cells(std::uint64_t discs, std::uint64_t mask);

    std::uint64_t current_ = 0; // the discs of the side to move
    std::uint64_t mask_ = 0;    // all discs
    int moves_ = 0;
};

// Why a sequence of columns is no game to solve, and where: `index` counts the characters from 0.
enum class SequenceFault {
    None,
    NotAColumn, // a character other than 1 to 7
    FullColumn, // a disc into a column that already holds six
    AfterWin,   // a move after a line was made
    Won,        // the last move made a line: the game is over and nothing is left to solve
};

struct Sequence {
    BitPosition position; // after the moves before the fault
    SequenceFault fault = SequenceFault::None;
    int index = -1;
};

// The position after `moves`, columns 1 to 7 from the left, played in turn from the empty grid.
Sequence play_sequence(std::string_view moves);

// How far a search may go before it gives up. Zero means no limit; `stop` is read now and then, so
// that another thread can call a search off.
struct SolveLimits {
    std::int64_t max_nodes = 0;
    std::chrono::steady_clock::duration max_time{};
    const std::atomic<bool>* stop = nullptr;
};

// The score of every column of a position, and of the position itself.
struct Analysis {
    int score = 0;
    std::array<std::optional<int>, COLS> columns; // none for a full column
    // The column of highest score, the one nearest the centre among equals; -1 on a full grid.
    int best_column = -1;
};

// The position's score, then each column's, "-" for a full one: "18 -4 -3 18 2 2 18 -3".
std::string analysis_text(const Analysis& analysis);

struct BestMove {
    int column = -1; // -1 on a full grid
    int score = 0;
};

// The number of discs the winner still has to drop, the line-making one included, when the side
// to move of a position after `moves` discs scores `score` (not 0).
int discs_to_win(int score, int moves);

// The exact scores of positions of one number of discs (the book's depth), made once by the book
// generator and compiled into the program: a search of an early position stops there instead of
// searching on to the end of the game.
class OpeningBook {
public:
    struct Entry {
        std::uint64_t key; // the smaller of a position's key and its mirror's
        int score;
    };
    OpeningBook() = default;
    OpeningBook(int depth, std::vector<Entry> entries);
    // The book this program carries.
    static const OpeningBook& builtin();

    int depth() const { return depth_; }
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::optional<int> find(const BitPosition& position) const;

    // One entry a line in the book's data file: the key times 64 plus the score minus MIN_SCORE.
    static std::uint64_t pack(const Entry& entry);
    static Entry unpack(std::uint64_t packed);

private:
    int depth_ = -1;
    std::vector<Entry> entries_; // sorted by key
};

// The positions of `depth` discs that a search can ask the book about, one of each mirror pair:
// every move on the way leaves the opponent no line to make at once, and in the position itself the
// side to move has no line to make and a move that does not lose at once.
std::vector<BitPosition> book_positions(int depth);

class Solver {
public:
    // A table of about 2^`table_bits` positions (eight bytes each) is kept between searches;
    // `book` may be null.
    explicit Solver(int table_bits = 23, const OpeningBook* book = &OpeningBook::builtin());

    // The score of `position`, which has no line on its grid, or none when the limits were reached
    // first.
    std::optional<int> solve(const BitPosition& position, const SolveLimits& limits = {});
    // The score of each column and of the position, or none when the limits were reached first.
    // The limits count for all columns together.
    std::optional<Analysis> analyse(const BitPosition& position, const SolveLimits& limits = {});

    // The column of highest score nearest the centre, as analyse() would choose it, and its score,
    // found without the scores of the other columns; none when the limits were reached first.
    std::optional<BestMove> best_move(const BitPosition& position, const SolveLimits& limits = {});

    // Positions visited since the solver was made.
    std::int64_t nodes() const { return nodes_; }
    // Forgets every position seen.
    void clear();

private:
    // Sets the limits of the search that follows.
    void start(const SolveLimits& limits);
    // The exact score of a position with no line on the grid (full or not), within the limits set.
    std::optional<int> exact(const BitPosition& position);
    // The score within the window (alpha, beta), or a bound beyond the window's side it falls on.
    // The side to move has no line to make at once: every caller has seen to that.
    int negamax(const BitPosition& position, int alpha, int beta);
    // The exact score, by a series of null-window searches; the position has no line to make.
    int search(const BitPosition& position);
    bool out_of_budget();

    // The table keeps, for each position, a bound on its score: an upper one where no column
    // reached the window, a lower one where a column beat it. A slot holds two entries: the first
    // keeps the position nearest the start of the game (the largest search to repeat), the second
    // the newest of the rest.
    std::optional<std::uint8_t> table_get(std::uint64_t key) const;
    void table_put(std::uint64_t key, int moves, std::uint8_t value);
    void table_prefetch(std::uint64_t key) const;
    using Slot = std::array<std::uint64_t, 2>;
    std::vector<Slot> table_;

    const OpeningBook* book_;
    std::int64_t nodes_ = 0;
    // The budget of the search under way.
    std::int64_t node_limit_ = 0;
    std::chrono::steady_clock::time_point deadline_{};
    bool has_deadline_ = false;
    const std::atomic<bool>* stop_ = nullptr;
    std::int64_t next_check_ = 0;
    bool aborted_ = false;
};

} // namespace plopline
