#pragma once

// Internal to the rules library: 64-bit square sets and the attack tables of the move generator.
// Not part of the public API.

#include <array>
#include <bit>
#include <cstdint>

namespace chess::bitboard {

using Bits = std::uint64_t;

constexpr Bits bit(int square) {
    return Bits{1} << square;
}
constexpr int first(Bits b) {
    return std::countr_zero(b);
}
// Removes and returns the lowest square of a non-empty set.
constexpr int pop_first(Bits& b) {
    const int square = std::countr_zero(b);
    b &= b - 1;
    return square;
}

constexpr Bits RANK_1 = 0xffULL;
constexpr Bits FILE_A = 0x0101010101010101ULL;

// One line through a square (its rank, file, diagonal or anti-diagonal), split at the square
// into the part below it and the part above it in square order; the square itself is in neither.
struct Line {
    Bits lower = 0;
    Bits upper = 0;
};

struct Tables {
    std::array<std::array<Bits, 64>, 2> pawn_attacks{}; // [colour][square]: squares a pawn takes on
    std::array<Bits, 64> knight{};
    std::array<Bits, 64> king{};
    std::array<std::array<Line, 4>, 64> lines{}; // rank, file, diagonal, anti-diagonal
    std::array<Bits, 64> rook_rays{};            // rook and bishop moves on an empty board
    std::array<Bits, 64> bishop_rays{};
    std::array<std::array<Bits, 64>, 64> between{}; // squares strictly between two squares on a line
    std::array<std::array<Bits, 64>, 64> through{}; // the whole board line through two squares
};

constexpr Tables make_tables() {
    Tables t;
    auto on_board = [](int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; };
    auto steps = [&](int sq, const int(*d)[2], int n) {
        Bits b = 0;
        for (int i = 0; i < n; ++i) {
            const int f = sq % 8 + d[i][0], r = sq / 8 + d[i][1];
            if (on_board(f, r))
                b |= bit(r * 8 + f);
        }
        return b;
    };
    constexpr int KNIGHT[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    constexpr int KING[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    constexpr int WHITE_PAWN[2][2] = {{-1, 1}, {1, 1}};
    constexpr int BLACK_PAWN[2][2] = {{-1, -1}, {1, -1}};
    // Upward direction of each line kind; the downward one is its negation.
    constexpr int LINE_DIRS[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

    for (int sq = 0; sq < 64; ++sq) {
        t.knight[sq] = steps(sq, KNIGHT, 8);
        t.king[sq] = steps(sq, KING, 8);
        t.pawn_attacks[0][sq] = steps(sq, WHITE_PAWN, 2);
        t.pawn_attacks[1][sq] = steps(sq, BLACK_PAWN, 2);
        for (int k = 0; k < 4; ++k) {
            for (int sign : {1, -1}) {
                const int df = LINE_DIRS[k][0] * sign, dr = LINE_DIRS[k][1] * sign;
                Bits ray = 0;
                for (int f = sq % 8 + df, r = sq / 8 + dr; on_board(f, r); f += df, r += dr)
                    ray |= bit(r * 8 + f);
                (sign > 0 ? t.lines[sq][k].upper : t.lines[sq][k].lower) = ray;
            }
            const Bits whole = t.lines[sq][k].lower | t.lines[sq][k].upper;
            (k < 2 ? t.rook_rays[sq] : t.bishop_rays[sq]) |= whole;
        }
    }
    for (int a = 0; a < 64; ++a)
        for (int k = 0; k < 4; ++k) {
            const Line& la = t.lines[a][k];
            Bits ray = la.upper;
            while (ray) {
                const int b = pop_first(ray);
                // The squares of a's upper ray below b are exactly those strictly between.
                t.between[a][b] = t.between[b][a] = la.upper & (bit(b) - 1);
                t.through[a][b] = t.through[b][a] = la.lower | la.upper | bit(a);
            }
        }
    return t;
}

inline constexpr Tables TABLES = make_tables();

// The squares a slider on `square` reaches along one line with the pieces `occupied`: everything up
// to and including the first piece in each direction. The nearest piece below is found as the
// highest set bit, the nearest above by the borrow of a subtraction that runs up to it.
inline Bits line_attacks(const Line& line, Bits occupied) {
    const Bits lower = line.lower & occupied;
    const Bits upper = line.upper & occupied;
    const Bits nearest_below = Bits{0x8000000000000000ULL} >> std::countl_zero(lower | 1);
    return (line.lower | line.upper) & (upper ^ (upper - nearest_below));
}

inline Bits rook_attacks(int square, Bits occupied) {
    const auto& l = TABLES.lines[static_cast<std::size_t>(square)];
    return line_attacks(l[0], occupied) | line_attacks(l[1], occupied);
}

inline Bits bishop_attacks(int square, Bits occupied) {
    const auto& l = TABLES.lines[static_cast<std::size_t>(square)];
    return line_attacks(l[2], occupied) | line_attacks(l[3], occupied);
}

} // namespace chess::bitboard
