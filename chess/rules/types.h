#pragma once

// The small values of the chess rules library: colours, pieces, squares and moves.
// Everything here is plain C++ without Qt, cheap to copy and comparable.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace chess {

enum class Color : std::uint8_t { White, Black };

// The other side.
constexpr Color operator~(Color c) {
    return c == Color::White ? Color::Black : Color::White;
}

// The order is the one of the piece values, which the move order relies on (see Position).
enum class PieceType : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King };

struct Piece {
    PieceType type = PieceType::Pawn;
    Color color = Color::White;

    friend constexpr bool operator==(const Piece&, const Piece&) = default;

    // The FEN letter: "PNBRQK" for White, "pnbrqk" for Black.
    char symbol() const;
    // The piece for a FEN letter, or none for any other character.
    static std::optional<Piece> from_symbol(char c);
};

// The upper-case letter of a piece kind as SAN writes it ('P' for a pawn, which SAN leaves out).
char piece_letter(PieceType type);

// One of the 64 squares. Files and ranks count from 0: file 0 is the a-file, rank 0 White's home
// rank. Squares compare by index (a1 = 0, b1 = 1, ..., h1 = 7, a2 = 8, ..., h8 = 63), so they sort
// rank by rank from White's side, and they can be kept in std::set and std::unordered_set.
class Square {
public:
    // a1.
    constexpr Square() = default;
    // File and rank must lie in 0..7; other values wrap round modulo 8 rather than name a square
    // outside the board. Square::valid tells beforehand.
    constexpr Square(int file, int rank) : index_(static_cast<std::uint8_t>((rank & 7) * 8 + (file & 7))) {}

    static constexpr bool valid(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
    // index 0..63 as above; wraps round modulo 64.
    static constexpr Square from_index(int index) { return Square(index & 7, (index >> 3) & 7); }
    // "e4" -> e4; none for anything that is not a file letter a-h followed by a rank digit 1-8.
    static std::optional<Square> parse(std::string_view name);

    constexpr int file() const { return index_ & 7; }
    constexpr int rank() const { return index_ >> 3; }
    constexpr int index() const { return index_; }
    // "e4".
    std::string name() const;

    // Spelled out rather than defaulted with <=>: Qt's moc cannot read <compare>, and window headers
    // that moc reads include this one.
    friend constexpr bool operator==(Square a, Square b) { return a.index_ == b.index_; }
    friend constexpr bool operator<(Square a, Square b) { return a.index_ < b.index_; }
    friend constexpr bool operator>(Square a, Square b) { return a.index_ > b.index_; }
    friend constexpr bool operator<=(Square a, Square b) { return a.index_ <= b.index_; }
    friend constexpr bool operator>=(Square a, Square b) { return a.index_ >= b.index_; }

private:
    std::uint8_t index_ = 0;
};

// A move: origin, destination and, for a pawn reaching the last rank, the piece it becomes.
// Castling is the king's move of two squares (e1g1, e1c1, e8g8, e8c8).
struct Move {
    Square from;
    Square to;
    std::optional<PieceType> promotion;

    friend constexpr bool operator==(const Move&, const Move&) = default;

    // Coordinate notation: "e2e4", "e7e8q", "e1g1".
    std::string uci() const;
};

} // namespace chess

template <> struct std::hash<chess::Square> {
    std::size_t operator()(const chess::Square& s) const noexcept {
        return static_cast<std::size_t>(s.index());
    }
};
