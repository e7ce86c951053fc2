#include "chess/rules/position.h"

namespace chess {

// Stub: the move generator follows.
Position::Position() {
    board_.fill(-1);
}

std::optional<Position> Position::from_fen(std::string_view, std::string* error) {
    if (error)
        *error = "FEN reading is not available yet";
    return std::nullopt;
}
std::string Position::fen() const {
    return std::string(START_FEN);
}
std::optional<Piece> Position::piece_at(Square) const {
    return std::nullopt;
}
Square Position::king_square(Color color) const {
    return color == Color::White ? Square(4, 0) : Square(4, 7);
}
std::optional<Square> Position::en_passant_square() const {
    return std::nullopt;
}
bool Position::has_castling_right(Color, bool) const {
    return false;
}
std::vector<Move> Position::legal_moves() const {
    return {};
}
bool Position::is_legal(const Move&) const {
    return false;
}
bool Position::push(const Move&) {
    return false;
}
std::optional<Move> Position::pop() {
    return std::nullopt;
}
std::optional<Move> Position::last_move() const {
    return std::nullopt;
}
bool Position::is_check() const {
    return false;
}
bool Position::is_checkmate() const {
    return false;
}
bool Position::is_stalemate() const {
    return false;
}
bool Position::is_insufficient_material() const {
    return false;
}
std::string Position::san(const Move&) const {
    return {};
}
std::optional<Move> Position::parse_san(std::string_view, std::string*) const {
    return std::nullopt;
}
std::optional<Move> Position::parse_uci(std::string_view, std::string*) const {
    return std::nullopt;
}

std::uint64_t perft(const Position&, int) {
    return 0;
}

} // namespace chess
