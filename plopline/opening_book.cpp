#include "solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace plopline {

namespace {

// Written by plopline_book (see make_opening_book.cpp): BOOK_DEPTH and BOOK_ENTRIES.
#include "opening_book_data.h"

constexpr int SCORE_BITS = 6;

void collect_book_positions(const BitPosition& position, int depth, std::unordered_set<std::uint64_t>& seen,
                            std::vector<BitPosition>& found) {
    // The search never goes on from a position where the side to move makes a line at once.
    if (position.can_win_next())
        return;
    const std::uint64_t moves = position.non_losing_moves();
    if (moves == 0)
        return;
    if (position.moves() == depth) {
        if (seen.insert(std::min(position.key(), position.mirrored_key())).second)
            found.push_back(position);
        return;
    }
    for (int col = 0; col < COLS; ++col)
        if (moves & BitPosition::column_cells(col)) {
            BitPosition next = position;
            next.play(col);
            collect_book_positions(next, depth, seen, found);
        }
}

} // namespace

OpeningBook::OpeningBook(int depth, std::vector<Entry> entries)
    : depth_(depth), entries_(std::move(entries)) {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

const OpeningBook& OpeningBook::builtin() {
    static const OpeningBook book = [] {
        std::vector<Entry> entries;
        for (const std::uint64_t packed : BOOK_ENTRIES)
            entries.push_back(unpack(packed));
        return OpeningBook(BOOK_DEPTH, std::move(entries));
    }();
    return book;
}

std::optional<int> OpeningBook::find(const BitPosition& position) const {
    if (position.moves() != depth_)
        return std::nullopt;
    const std::uint64_t key = std::min(position.key(), position.mirrored_key());
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const Entry& entry, std::uint64_t k) { return entry.key < k; });
    if (it == entries_.end() || it->key != key)
        return std::nullopt;
    return it->score;
}

std::uint64_t OpeningBook::pack(const Entry& entry) {
    return entry.key << SCORE_BITS | static_cast<std::uint64_t>(entry.score - MIN_SCORE);
}

OpeningBook::Entry OpeningBook::unpack(std::uint64_t packed) {
    return {packed >> SCORE_BITS, static_cast<int>(packed & ((1u << SCORE_BITS) - 1)) + MIN_SCORE};
}

std::vector<BitPosition> book_positions(int depth) {
    std::unordered_set<std::uint64_t> seen;
    std::vector<BitPosition> found;
    collect_book_positions(BitPosition(), depth, seen, found);
    return found;
}

} // namespace plopline
