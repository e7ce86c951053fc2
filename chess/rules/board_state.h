#pragma once

// Internal to the rules library: the plain contents of a chess board, what the move generator reads
// and changes. A Position holds one of these beside its game record. Not part of the public API.

#include "chess/rules/types.h"

#include <array>
#include <cstdint>
#include <limits>

namespace chess {

struct BoardState {
    // The largest half-move clock and move number, the largest their type holds: a move leaves a
    // count there rather than step past it.
    static constexpr int LARGEST_COUNT = std::numeric_limits<int>::max();

    // What taking back one packed move needs that the board after it no longer shows.
    struct Undo {
        std::uint16_t move;   // the packed move (see movegen.h)
        std::int8_t captured; // the piece code taken, or -1
        std::uint8_t castling;
        std::int8_t en_passant;
        bool counted; // the move stepped the move number on
        std::int32_t halfmove;
    };

    static constexpr std::array<std::int8_t, 64> EMPTY = [] {
        std::array<std::int8_t, 64> squares{};
        squares.fill(-1);
        return squares;
    }();

    std::array<std::uint64_t, 6> pieces{};     // one bitboard per piece kind, both colours
    std::array<std::uint64_t, 2> colors{};     // one bitboard per colour
    std::array<std::int8_t, 64> board = EMPTY; // piece code (colour * 8 + kind) per square, -1 empty
    Color side = Color::White;
    std::uint8_t castling = 0;   // 1 White king side, 2 White queen side, 4 and 8 Black's
    std::int8_t en_passant = -1; // square index, or -1
    int halfmove = 0;
    int fullmove = 1;
};

} // namespace chess
