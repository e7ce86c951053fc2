#pragma once

// The move texts worked out the long way, by replaying a game from where it began, for the tests to
// hold the window's list, kept in step move by move, against.

#include "chess/game_text.h"
#include "chess/rules/position.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chess_test {

// The SAN of the last move played, written in the position before it; empty before any move.
inline std::string last_move_san(const chess::Position& position) {
    // Taken back on a copy, the move is written where it was played, from the start position or
    // from one set up from FEN.
    chess::Position before = position;
    const std::optional<chess::Move> last = before.pop();
    return last ? before.san(*last) : std::string();
}

// Every move played in a position, numbered on from the move number the game began at, such as
// {"1. e4 e5", "2. Nf3"}. The SAN of move `marked` (0 for the first), if given, stands between
// `open` and `close`.
inline std::vector<std::string> numbered_move_list(const chess::Position& position,
                                                   std::optional<std::size_t> marked = {},
                                                   std::string_view open = {}, std::string_view close = {}) {
    chess::Position replay = position.start_position();
    std::vector<std::string> entries;
    const std::vector<chess::Move>& moves = position.move_stack();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        std::string san = replay.san(moves[i]);
        if (marked == i)
            san = std::string(open) + san + std::string(close);
        chess::append_to_move_list(entries, replay.fullmove_number(), replay.side_to_move(), san);
        replay.push(moves[i]);
    }
    return entries;
}

// The entries one per line, as the window's list shows them.
inline std::string join_lines(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += entries[i];
    }
    return text;
}

} // namespace chess_test
