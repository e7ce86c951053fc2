/*
 * Converts pieces, squares and moves to and from text by character arithmetic, with one letter
 * string, indexed by PieceType, behind the piece letters both ways.
 */
#include "chess/rules/types.h"

namespace chess {

namespace {
// Must keep the order of PieceType: a position here is cast to the enum and back.
constexpr std::string_view LETTERS = "PNBRQK";
}

char Piece::symbol() const {
    const char upper = LETTERS[static_cast<std::size_t>(type)];
    return color == Color::White ? upper : static_cast<char>(upper - 'A' + 'a');
}

std::optional<Piece> Piece::from_symbol(char c) {
    // 'n' is looked up as 'N', found at 1: a black knight.
    const bool black = c >= 'a' && c <= 'z';
    const char upper = black ? static_cast<char>(c - 'a' + 'A') : c;
    const auto at = LETTERS.find(upper);
    if (at == std::string_view::npos)
        return std::nullopt;
    return Piece{static_cast<PieceType>(at), black ? Color::Black : Color::White};
}

char piece_letter(PieceType type) {
    return LETTERS[static_cast<std::size_t>(type)];
}

std::optional<Square> Square::parse(std::string_view name) {
    // The length is tested first, so name[1] exists when read.
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return std::nullopt;
    return Square(name[0] - 'a', name[1] - '1');
}

std::string Square::name() const {
    return {static_cast<char>('a' + file()), static_cast<char>('1' + rank())};
}

std::string Move::uci() const {
    std::string text = from.name() + to.name();
    if (promotion)
        text += static_cast<char>(piece_letter(*promotion) - 'A' + 'a');
    return text;
}

} // namespace chess
