#pragma once

// Internal to the rules library: the move generator. It works on moves packed into 16 bits and on
// the position's own bitboards; the game record, notation and FEN build on it. Not part of the
// public API.

#include "chess/rules/bitboard.h"
#include "chess/rules/position.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

} // namespace chess::movegen

namespace chess {

// The friend of Position that reads and changes its board, for the generator, notation and FEN.
struct PositionInternals {
    using Bits = bitboard::Bits;

    static Bits of(const Position& p, int color, int type);
    static Bits occupied(const Position& p);
    static void put(Position& p, int square, int piece);
    static void remove(Position& p, int square);
    // Whether `by` attacks `square` when the board holds `occ`.
    static bool attacked(const Position& p, int square, int by, Bits occ);
    static int king(const Position& p, int color);
    static Bits checkers(const Position& p);

    // Every legal move of the side to move, in the generator's own order.
    static void generate(const Position& p, movegen::MoveList& list);
    static void make(Position& p, std::uint16_t m, Position::Undo& u);
    static void unmake(Position& p, const Position::Undo& u);
    static std::uint64_t perft(Position& p, int depth);
    static Move to_move(std::uint16_t m);
    // The packed legal move equal to `move`, if it is legal.
    static std::optional<std::uint16_t> find(const Position& p, const Move& move);
    static bool has_legal_move(const Position& p);

    // Written in notation.cpp and fen.cpp.
    static std::string san(const Position& p, std::uint16_t m);
    static std::optional<Position> read_fen(std::string_view fen, std::string& error);

private:
    template <int Us> static void generate(const Position& p, movegen::MoveList& list);
};

} // namespace chess
