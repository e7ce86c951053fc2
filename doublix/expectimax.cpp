#include "expectimax.h"

#include "solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace doublix {

namespace {

constexpr int ROWS = 1 << 16; // every packed row of four 4-bit exponents
constexpr int MAX_EXPONENT = 15;
constexpr PackedBoard ROW_MASK = 0xFFFF;

// The evaluation of one line (a row, or a column read top down) of exponents; a board scores the
// sum over its four rows and four columns. A dead end scores LOSS_PENALTY below the worst board that
// can still move, whatever its shape: nothing a living board looks like is as bad as losing.
constexpr double LOSS_PENALTY = 1600000.0;
// Room to move: the number of choices the next tile has, and the moves left to make.
constexpr double EMPTY_WEIGHT = 270.0;
// Equal neighbours (once empties are squeezed out) merge on the next move along the line.
constexpr double MERGE_WEIGHT = 700.0;
// A line that climbs one way only keeps the large tiles at its end. Each step against the line's main
// slope costs the difference of its two exponents, each raised to MONOTONY_POWER first, so that a
// small tile trapped beside large ones hurts far more than two small ones out of order.
constexpr double MONOTONY_WEIGHT = 47.0;
constexpr double MONOTONY_POWER = 4.0;
// Tiles cost by a steep power of their exponent, so that two large equal tiles cost more apart than
// merged: the search hurries to join the big ones.
constexpr double TILE_WEIGHT = 11.0;
constexpr double TILE_POWER = 3.5;

// The chance of a new tile being a 2, and a 4; the game's own threshold.
constexpr double TWO_CHANCE = NEW_TILE_THRESHOLD;
constexpr double FOUR_CHANCE = 1.0 - NEW_TILE_THRESHOLD;

// How far ahead to look. A board with many different tiles is the one near a dead end, where
// looking further pays; a board with few is easy, and early in a game it also has many empty cells,
// which would make a deep search slow for no gain.
constexpr int MIN_DEPTH = 3;
constexpr int MAX_DEPTH = 6;
int depth_for(int distinct_tiles) {
    return std::clamp(distinct_tiles - 2, MIN_DEPTH, MAX_DEPTH);
}

int exponent_of(int value) {
    return value == 0 ? 0 : std::countr_zero(static_cast<unsigned>(value));
}

Row row_values(int packed_row) {
    Row row{};
    for (int c = 0; c < CELL_COUNT; ++c) {
        const int exponent = (packed_row >> (4 * c)) & 0xF;
        row[c] = exponent == 0 ? 0 : 1 << exponent;
    }
    return row;
}

std::uint16_t packed_row_of(const Row& row) {
    int packed = 0;
    for (int c = 0; c < CELL_COUNT; ++c)
        packed |= std::min(exponent_of(row[c]), MAX_EXPONENT) << (4 * c);
    return static_cast<std::uint16_t>(packed);
}

// Each exponent raised to the two powers, worked out once: building the table of all rows asks for
// them hundreds of thousands of times.
struct Powers {
    std::array<double, MAX_EXPONENT + 1> monotony{};
    std::array<double, MAX_EXPONENT + 1> tile{};
    Powers() {
        for (int e = 0; e <= MAX_EXPONENT; ++e) {
            monotony[e] = std::pow(e, MONOTONY_POWER);
            tile[e] = std::pow(e, TILE_POWER);
        }
    }
};

double line_score(int packed_row, const Powers& powers) {
    std::array<int, CELL_COUNT> e{};
    for (int c = 0; c < CELL_COUNT; ++c)
        e[c] = (packed_row >> (4 * c)) & 0xF;

    int empty = 0;
    double tiles = 0;
    int merges = 0;
    int previous = 0;
    for (const int exponent : e) {
        if (exponent == 0) {
            ++empty;
            continue;
        }
        tiles += powers.tile[exponent];
        if (exponent == previous)
            ++merges;
        previous = exponent;
    }

    double rising = 0;
    double falling = 0;
    for (int c = 0; c + 1 < CELL_COUNT; ++c) {
        const double a = powers.monotony[e[c]];
        const double b = powers.monotony[e[c + 1]];
        if (a < b)
            rising += b - a;
        else
            falling += a - b;
    }
    return EMPTY_WEIGHT * empty + MERGE_WEIGHT * merges - MONOTONY_WEIGHT * std::min(rising, falling) -
           TILE_WEIGHT * tiles;
}

struct RowTables {
    std::array<std::uint16_t, ROWS> left;  // the row after a move toward column 0
    std::array<std::uint16_t, ROWS> right; // the row after a move toward column 3
    std::array<float, ROWS> score;         // line_score of the row
    double dead_end = 0;                   // the value of a board no move changes
};

// The moves reuse the game's own slide, so the search can never disagree with the rules.
std::unique_ptr<RowTables> build_tables() {
    auto tables = std::make_unique<RowTables>();
    const Powers powers;
    for (int packed = 0; packed < ROWS; ++packed) {
        Row row = row_values(packed);
        slide(row);
        tables->left[packed] = packed_row_of(row);

        row = row_values(packed);
        std::reverse(row.begin(), row.end());
        slide(row);
        std::reverse(row.begin(), row.end());
        tables->right[packed] = packed_row_of(row);

        tables->score[packed] = static_cast<float>(line_score(packed, powers));
    }
    const double worst_line = *std::min_element(tables->score.begin(), tables->score.end());
    tables->dead_end = 2 * CELL_COUNT * worst_line - LOSS_PENALTY;
    return tables;
}

const RowTables& tables() {
    static const std::unique_ptr<RowTables> built = build_tables();
    return *built;
}

// Rows become columns: cell (r, c) goes to (c, r). Swaps the off-diagonal nibbles of each 2x2 block,
// then the off-diagonal 2x2 blocks.
PackedBoard transpose(PackedBoard x) {
    const PackedBoard a1 = x & 0xF0F00F0FF0F00F0FULL;
    const PackedBoard a2 = x & 0x0000F0F00000F0F0ULL;
    const PackedBoard a3 = x & 0x0F0F00000F0F0000ULL;
    const PackedBoard a = a1 | (a2 << 12) | (a3 >> 12);
    const PackedBoard b1 = a & 0xFF00FF0000FF00FFULL;
    const PackedBoard b2 = a & 0x00FF00FF00000000ULL;
    const PackedBoard b3 = a & 0x00000000FF00FF00ULL;
    return b1 | (b2 >> 24) | (b3 << 24);
}

PackedBoard move_rows(PackedBoard board, const std::array<std::uint16_t, ROWS>& table) {
    PackedBoard result = 0;
    for (int r = 0; r < CELL_COUNT; ++r)
        result |= static_cast<PackedBoard>(table[(board >> (16 * r)) & ROW_MASK]) << (16 * r);
    return result;
}

double evaluate_packed(PackedBoard board) {
    const auto& score = tables().score;
    const PackedBoard columns = transpose(board);
    double total = 0;
    for (int r = 0; r < CELL_COUNT; ++r)
        total += score[(board >> (16 * r)) & ROW_MASK] + score[(columns >> (16 * r)) & ROW_MASK];
    return total;
}

int empty_count(PackedBoard board) {
    int empty = 0;
    for (int i = 0; i < CELL_COUNT * CELL_COUNT; ++i)
        empty += ((board >> (4 * i)) & 0xF) == 0;
    return empty;
}

int distinct_tiles(PackedBoard board) {
    unsigned seen = 0;
    for (int i = 0; i < CELL_COUNT * CELL_COUNT; ++i)
        seen |= 1u << ((board >> (4 * i)) & 0xF);
    return std::popcount(seen & ~1u);
}

// The boards already scored at a depth, so that the many move orders leading to the same board are
// searched once. An entry answers only for the depth it was searched to: a deeper value standing in
// for a shallower one would make the answer hang on the order of the search and on which entries
// collisions kept, and a shallower one would look less far than asked. So entries are overwritten
// on collision and a lost entry costs time only. The table is kept from one search to the next on
// the same thread, since clearing megabytes would cost more than a shallow search; each search
// stamps its entries and sees no others, so no answer depends on an earlier request.
class Memo {
public:
    Memo() : entries_(SIZE) {}

    // Forgets every entry at once.
    void next_search() {
        if (++stamp_ == 0) { // after four billion searches: clear for real, so an old stamp never returns
            std::fill(entries_.begin(), entries_.end(), Entry{});
            stamp_ = 1;
        }
    }

    const double* find(PackedBoard board, int moves_left) const {
        const Entry& entry = entries_[slot(board)];
        return entry.stamp == stamp_ && entry.board == board && entry.moves_left == moves_left ? &entry.value
                                                                                               : nullptr;
    }

    void store(PackedBoard board, int moves_left, double value) {
        entries_[slot(board)] = {board, value, stamp_, moves_left};
    }

private:
    static constexpr int SIZE_BITS = 16;
    static constexpr std::size_t SIZE = std::size_t{1} << SIZE_BITS;

    struct Entry {
        PackedBoard board = 0;
        double value = 0;
        std::uint32_t stamp = 0; // the search that wrote it; 0 is never a search's
        int moves_left = 0;
    };

    static std::size_t slot(PackedBoard board) {
        // A multiplicative hash: the top bits of the product mix every nibble of the board.
        return static_cast<std::size_t>((board * 0x9E3779B97F4A7C15ULL) >> (64 - SIZE_BITS));
    }

    std::vector<Entry> entries_;
    std::uint32_t stamp_ = 0;
};

// One search, its boards scored and the boards it has searched.
class Search {
public:
    explicit Search(Memo& memo) : memo_(memo) { memo_.next_search(); }

    long long evaluations() const { return evaluations_; }

    // The expected value of a board a move has just left, before its random tile, with `moves_left`
    // further moves to look at; `chance` is how likely the search is to get here at all.
    double chance_node(PackedBoard board, int moves_left, double chance) {
        if (moves_left == 0 || chance < CUTOFF_CHANCE) {
            ++evaluations_;
            return evaluate_packed(board);
        }
        if (const double* known = memo_.find(board, moves_left))
            return *known;

        const int empty = empty_count(board);
        const double two_chance = chance * TWO_CHANCE / empty;
        const double four_chance = chance * FOUR_CHANCE / empty;
        double total = 0;
        for (int i = 0; i < CELL_COUNT * CELL_COUNT; ++i) {
            if (((board >> (4 * i)) & 0xF) != 0)
                continue;
            total += TWO_CHANCE * max_node(board | (PackedBoard{1} << (4 * i)), moves_left, two_chance);
            total += FOUR_CHANCE * max_node(board | (PackedBoard{2} << (4 * i)), moves_left, four_chance);
        }
        const double value = total / empty;
        memo_.store(board, moves_left, value);
        return value;
    }

    // The best expected value of the moves from a board with its new tile.
    double max_node(PackedBoard board, int moves_left, double chance) {
        double best = tables().dead_end;
        for (const Direction direction : ALL_DIRECTIONS) {
            const PackedBoard after = packed_move(board, direction);
            if (after != board)
                best = std::max(best, chance_node(after, moves_left - 1, chance));
        }
        return best;
    }

private:
    Memo& memo_;
    long long evaluations_ = 0;
};

} // namespace

double expectimax_evaluation(const Board& board) {
    return evaluate_packed(pack(board));
}

double expectimax_dead_end() {
    return tables().dead_end;
}

bool fits_packed(const Board& board) {
    return max_tile(board) <= MAX_PACKED_TILE;
}

PackedBoard pack(const Board& board) {
    PackedBoard packed = 0;
    for (int r = 0; r < CELL_COUNT; ++r)
        packed |= static_cast<PackedBoard>(packed_row_of(board[r])) << (16 * r);
    return packed;
}

Board unpack(PackedBoard board) {
    Board values{};
    for (int r = 0; r < CELL_COUNT; ++r)
        values[r] = row_values(static_cast<int>((board >> (16 * r)) & ROW_MASK));
    return values;
}

PackedBoard packed_move(PackedBoard board, Direction direction) {
    const RowTables& t = tables();
    switch (direction) {
    case Direction::Left:
        return move_rows(board, t.left);
    case Direction::Right:
        return move_rows(board, t.right);
    case Direction::Up:
        return transpose(move_rows(transpose(board), t.left));
    case Direction::Down:
        break;
    }
    return transpose(move_rows(transpose(board), t.right));
}

ExpectimaxResult expectimax_search(const Board& board, int depth) {
    ExpectimaxResult result;
    if (!fits_packed(board)) {
        result.direction = find_best_move(board);
        result.depth = 1;
        return result;
    }
    const PackedBoard packed = pack(board);
    result.depth = std::max(depth, 1);
    thread_local Memo memo;
    Search search(memo);
    double best = -std::numeric_limits<double>::infinity();
    for (const Direction direction : ALL_DIRECTIONS) {
        const PackedBoard after = packed_move(packed, direction);
        if (after == packed)
            continue;
        // Strictly greater: of equal values the earlier direction stays.
        const double value = search.chance_node(after, result.depth - 1, 1.0);
        if (value > best) {
            best = value;
            result.direction = direction;
            result.value = value;
        }
    }
    result.evaluations = search.evaluations();
    return result;
}

ExpectimaxResult expectimax_search(const Board& board) {
    return expectimax_search(board, fits_packed(board) ? depth_for(distinct_tiles(pack(board))) : 1);
}

std::optional<Direction> best_direction(const Board& board) {
    return expectimax_search(board).direction;
}

} // namespace doublix
