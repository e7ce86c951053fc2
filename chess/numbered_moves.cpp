/*
 * Keeps the numbered move texts of a game in step with it by finding the first move that differs,
 * cutting the list from there and writing the rest again. The moves, their places and the entries
 * change together and only at the end, so each listed move has one place. Cutting comes before
 * writing, because a new move is appended to whatever the last entry then holds.
 */
#include "chess/numbered_moves.h"

#include "chess/game_text.h"

#include <algorithm>

namespace chess {

std::size_t NumberedMoves::follow(const Position& game, const Written& written) {
    const std::vector<Move>& moves = game.move_stack();
    std::size_t kept = 0;
    // The same moves from another start are another game.
    if (const std::string start = game.start_position().fen(); start == start_)
        kept = static_cast<std::size_t>(
            std::mismatch(moves_.begin(), moves_.end(), moves.begin(), moves.end()).first - moves_.begin());
    else
        start_ = start;
    drop_from(kept);
    if (kept == moves.size())
        return kept;
    // The position the first move to write was played in: the game with the later moves taken back.
    Position before = game;
    while (before.move_stack().size() > kept)
        before.pop();
    for (std::size_t i = kept; i < moves.size(); ++i) {
        write(before, moves[i]);
        if (written)
            written(before, moves[i]);
        // SAN depends on the position before the move, so the push waits until the move is written
        // and told.
        before.push(moves[i]);
    }
    return kept;
}

void NumberedMoves::drop_from(std::size_t moves) {
    if (moves >= places_.size())
        return;
    moves_.erase(moves_.begin() + static_cast<std::ptrdiff_t>(moves), moves_.end());
    places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(moves), places_.end());
    // With three moves kept of "1. e4 e5", "2. Nf3 Nc6", the last place names entry 1, so two
    // entries stay and the second is cut back to "2. Nf3".
    const std::size_t entries = places_.empty() ? 0 : places_.back().entry + 1;
    entries_.resize(entries);
    if (!places_.empty()) {
        // The last entry kept may have held a move that went.
        entries_.back().resize(places_.back().offset + places_.back().length);
    }
    measure_last_entry();
}

void NumberedMoves::write(const Position& before, const Move& move) {
    const std::string san = before.san(move);
    append_to_move_list(entries_, before.fullmove_number(), before.side_to_move(), san);
    moves_.push_back(move);
    // The SAN ends the entry, so its offset is counted back from there: in "1. e4 e5", 8 long, e5
    // begins at 6.
    places_.push_back({entries_.size() - 1, entries_.back().size() - san.size(), san.size()});
    measure_last_entry();
}

void NumberedMoves::measure_last_entry() {
    longest_.resize(entries_.size());
    if (entries_.empty())
        return;
    const std::size_t earlier = entries_.size() > 1 ? longest_[entries_.size() - 2] : 0;
    longest_.back() = std::max(earlier, entries_.back().size());
}

} // namespace chess
