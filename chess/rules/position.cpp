// The game record: the board's contents, the moves played and taken back, and the end-of-game tests.

#include "chess/rules/position.h"

#include "chess/rules/movegen.h"

#include <algorithm>
#include <bit>

namespace chess {

using namespace bitboard;
using namespace movegen;

// The dereference has no test, so START_FEN must stay a record that from_fen accepts.
Position::Position() {
    // Read once; every new game copies it.
    static const Position start = *from_fen(START_FEN);
    *this = start;
}

std::optional<Piece> Position::piece_at(Square square) const {
    const int piece = state_.board[static_cast<std::size_t>(square.index())];
    if (piece < 0)
        return std::nullopt;
    // The low three bits hold the type and the bits above them the colour, so code 11 is type 3 of
    // colour 1.
    return Piece{static_cast<PieceType>(piece & 7), static_cast<Color>(piece >> 3)};
}

Square Position::king_square(Color color) const {
    return Square::from_index(king(state_, static_cast<int>(color)));
}

std::vector<Move> Position::legal_moves() const {
    MoveList list;
    generate(state_, list);
    std::vector<Move> moves;
    moves.reserve(static_cast<std::size_t>(list.size));
    for (const std::uint16_t m : list)
        moves.push_back(to_move(m));
    // Queen first among promotions: the reverse of the piece order.
    auto key = [](const Move& m) {
        const int promotion =
            m.promotion ? static_cast<int>(PieceType::Queen) - static_cast<int>(*m.promotion) : 0;
        // e2 to e4 is 12 to 28, giving (12 * 64 + 28) * 8 = 6368. The factor 8 leaves room for the
        // promotion term, so that only orders moves with equal squares.
        return (m.from.index() * 64 + m.to.index()) * 8 + promotion;
    };
    std::sort(moves.begin(), moves.end(), [&](const Move& a, const Move& b) { return key(a) < key(b); });
    return moves;
}

bool Position::is_legal(const Move& move) const {
    return find(state_, move).has_value();
}

bool Position::push(const Move& move) {
    const auto m = find(state_, move);
    if (!m)
        return false;
    // make fills the record that unmake needs later. undo_ and moves_ grow together, one entry
    // each per move, so pop can test just one of them.
    BoardState::Undo undo;
    make(state_, *m, undo);
    undo_.push_back(undo);
    moves_.push_back(move);
    return true;
}

std::optional<Move> Position::pop() {
    if (moves_.empty())
        return std::nullopt;
    // The board goes back first, while its undo record is still on the stack.
    unmake(state_, undo_.back());
    undo_.pop_back();
    const Move move = moves_.back();
    moves_.pop_back();
    return move;
}

std::optional<Move> Position::last_move() const {
    if (moves_.empty())
        return std::nullopt;
    return moves_.back();
}

bool Position::is_check() const {
    return checkers(state_) != 0;
}
bool Position::is_checkmate() const {
    return is_check() && !has_legal_move(state_);
}
bool Position::is_stalemate() const {
    return !is_check() && !has_legal_move(state_);
}

bool Position::is_insufficient_material() const {
    if (state_.pieces[PAWN] | state_.pieces[ROOK] | state_.pieces[QUEEN])
        return false;
    const Bits minors = state_.pieces[KNIGHT] | state_.pieces[BISHOP];
    if (std::popcount(minors) <= 1)
        return true;
    constexpr Bits DARK = 0xaa55aa55aa55aa55ULL; // a1 is dark
    const Bits bishops = state_.pieces[BISHOP];
    // Bishops on c1 and f8 both stand on dark squares, so the light test finds none and the result
    // is true; a knight beside them makes it false.
    return !state_.pieces[KNIGHT] && (!(bishops & DARK) || !(bishops & ~DARK));
}

std::uint64_t perft(const Position& position, int depth) {
    if (depth <= 0)
        return 1;
    // The count runs on a copy, since position is const and must stay as it was.
    BoardState scratch = position.state_;
    return movegen::perft(scratch, depth);
}

} // namespace chess
