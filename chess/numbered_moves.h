#pragma once

// The numbered move list of a game kept in step with the game as it changes, Qt-free. A move played
// or taken back changes one entry at the end of the list; rewriting the whole list for it would
// make every move of a long game slower than the last.

#include "chess/rules/position.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace chess {

class NumberedMoves {
public:
    // Where a move stands in the list: the entry that holds it, and where its SAN begins there and
    // how long it is.
    struct Place {
        std::size_t entry;
        std::size_t offset;
        std::size_t length;
    };
    // Told of each move written anew, oldest first, with the position it was played in.
    using Written = std::function<void(const Position& before, const Move& move)>;

    // Brings the list in step with `game`. The moves it shares with the game followed before (the
    // same start, the same first moves) stay as they were written; the others are written anew,
    // each told to `written`. Returns how many moves stayed.
    std::size_t follow(const Position& game, const Written& written = {});

    // The number of moves listed.
    std::size_t size() const { return places_.size(); }
    // One entry per move number, as append_to_move_list makes them: {"1. e4 e5", "2. Nf3"}.
    const std::vector<std::string>& entries() const { return entries_; }
    // Where move `move` (0 for the first played) stands; it must be listed.
    const Place& place(std::size_t move) const { return places_[move]; }
    // The length of the longest entry, for the width of the list.
    std::size_t longest() const { return longest_.empty() ? 0 : longest_.back(); }

private:
    void drop_from(std::size_t moves);
    void write(const Position& before, const Move& move);
    // The last entry changed, came or went: the longest up to it again.
    void measure_last_entry();

    // The position the moves listed were played from, as FEN, and the moves.
    std::string start_;
    std::vector<Move> moves_;
    std::vector<Place> places_;
    std::vector<std::string> entries_;
    // The length of the longest of the entries up to each: the longest of all is the last, and
    // stays right when entries go from the end.
    std::vector<std::size_t> longest_;
};

} // namespace chess
