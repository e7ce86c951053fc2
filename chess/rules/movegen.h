#pragma once

// Internal to the rules library: the move generator. It works on moves packed into 16 bits and on
// a board's plain state; Position, notation, FEN and the draw claims build on it. Not part of the
// public API.

#include "chess/rules/bitboard.h"
#include "chess/rules/board_state.h"
#include "chess/rules/types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace chess::movegen {

// A move packed into 16 bits for the generator: origin (6 bits), destination (6 bits) and a kind.
enum MoveKind : int { QUIET = 0, DOUBLE_PUSH = 1, CASTLE = 2, EN_PASSANT = 3, PROMOTE = 4 };
// PROMOTE + 0..3 promotes to knight, bishop, rook, queen.

constexpr std::uint16_t pack(int from, int to, int kind) {
    return static_cast<std::uint16_t>(from | (to << 6) | (kind << 12));
}
constexpr int from_of(std::uint16_t m) {
    return m & 63;
}
constexpr int to_of(std::uint16_t m) {
    return (m >> 6) & 63;
}
constexpr int kind_of(std::uint16_t m) {
    return m >> 12;
}

constexpr int PAWN = 0, KNIGHT = 1, BISHOP = 2, ROOK = 3, QUEEN = 4, KING = 5;
constexpr int code(int color, int type) {
    return color * 8 + type;
}

// More than any side can have: at most 16 pieces a side (checked when reading FEN) make at most
// 15 queens' 27 moves and a king's 8.
constexpr int MAX_MOVES = 512;

struct MoveList {
    std::array<std::uint16_t, MAX_MOVES> moves;
    int size = 0;
    void add(int from, int to, int kind) { moves[static_cast<std::size_t>(size++)] = pack(from, to, kind); }
    void add_promotions(int from, int to) {
        for (int k = PROMOTE; k < PROMOTE + 4; ++k)
            add(from, to, k);
    }
    const std::uint16_t* begin() const { return moves.data(); }
    const std::uint16_t* end() const { return moves.data() + size; }
};

using Bits = bitboard::Bits;
using Undo = BoardState::Undo;

Bits of(const BoardState& state, int color, int type);
Bits occupied(const BoardState& state);
void put(BoardState& state, int square, int piece);
void remove(BoardState& state, int square);
// Whether `by` attacks `square` when the board holds `occ`.
bool attacked(const BoardState& state, int square, int by, Bits occ);
int king(const BoardState& state, int color);
Bits checkers(const BoardState& state);

// Every legal move of the side to move, in the generator's own order.
void generate(const BoardState& state, MoveList& list);
void make(BoardState& state, std::uint16_t m, Undo& u);
void unmake(BoardState& state, const Undo& u);
// The leaf nodes `depth` plies deep, for a depth of 1 or more; the board ends as it began.
std::uint64_t perft(BoardState& state, int depth);
Move to_move(std::uint16_t m);
// The packed legal move equal to `move`, if it is legal.
std::optional<std::uint16_t> find(const BoardState& state, const Move& move);
bool has_legal_move(const BoardState& state);

} // namespace chess::movegen
