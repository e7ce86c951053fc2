// FEN records: reading a position from one, with the checks that it can be played from, and
// writing one.

#include "chess/rules/movegen.h"
#include "chess/rules/position.h"
#include "chess/rules/reading.h"

#include <charconv>
#include <vector>

namespace chess {

using namespace movegen;
using namespace reading;

namespace {

Color color_of(int color) {
    return color == 0 ? Color::White : Color::Black;
}

// A whole number of the given field from `least` up to the largest count, which is the largest an
// int holds: from_chars refuses any larger. None for anything else.
std::optional<int> read_count(std::string_view field, int least) {
    int value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops quietly at the first character it can't use, so the whole field must have
    // been read: "12x" gives 12 but is refused here. The lower bound also turns away negative
    // numbers.
    if (field.empty() || ec != std::errc() || end != field.data() + field.size() || value < least)
        return std::nullopt;
    return value;
}

// Reads the fields in order and stops at the first fault, filling in only those details of the
// error that belong to it. The order matters: the castling and en passant checks look at the board
// already read, and en passant also needs the side to move.
std::optional<BoardState> read_fen(std::string_view fen, ReadError& error) {
    std::vector<std::string_view> fields;
    for (std::string_view rest = trim(fen); !rest.empty(); rest = trim(rest)) {
        const auto end = rest.find_first_of(" \t\r\n");
        fields.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    // Four fields are a record without the two counts, which then become 0 and 1.
    if (fields.size() != 6 && fields.size() != 4) {
        error.number = static_cast<int>(fields.size());
        return fail(error, ReadFault::FenFieldCount);
    }

    BoardState state;
    // FEN starts with the eighth rank, so the rank counts down from 7 while the file counts up
    // from 0. The file is the number of squares filled so far, and 8 means a full rank.
    int rank = 7, file = 0, pieces_of[2] = {0, 0}, kings[2] = {0, 0};
    auto rank_error = [&](ReadFault fault, std::string text = {}) {
        error.rank = rank + 1;
        error.number = file;
        return fail(error, fault, std::move(text));
    };
    for (const char c : fields[0]) {
        if (c == '/') {
            if (file != 8)
                return rank_error(ReadFault::FenRankSquares);
            if (--rank < 0)
                return fail(error, ReadFault::FenTooManyRanks);
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8)
                return rank_error(ReadFault::FenRankOverfull);
        } else if (const auto piece = Piece::from_symbol(c)) {
            if (file >= 8)
                return rank_error(ReadFault::FenRankOverfull);
            const int color = static_cast<int>(piece->color), type = static_cast<int>(piece->type);
            // The move generator looks at the square ahead of each pawn, which from the last rank
            // would lie off the board.
            if (type == PAWN && (rank == 0 || rank == 7))
                return rank_error(ReadFault::FenPawnOnEdgeRank);
            if (++pieces_of[color] > 16) {
                error.color = piece->color;
                return fail(error, ReadFault::FenTooManyPieces);
            }
            kings[color] += type == KING;
            put(state, rank * 8 + file, code(color, type));
            ++file;
        } else {
            return rank_error(ReadFault::FenBadCharacter, shown(std::string_view(&c, 1)));
        }
    }
    // A complete board ends on rank 0 with eight squares filled. If ranks are lacking, that is
    // reported before an unfinished last one; a record that stops in its second rank has rank 6
    // and reports 8 - 6 = 2 ranks.
    if (rank != 0 || file != 8) {
        if (rank > 0) {
            error.number = 8 - rank;
            return fail(error, ReadFault::FenTooFewRanks);
        }
        return rank_error(ReadFault::FenRankSquares);
    }
    // The rest of the rules library takes one king a side for granted: king() returns the lowest
    // square of the set, which for an empty set would be 64, off the board.
    for (int color : {0, 1})
        if (kings[color] != 1) {
            error.color = color_of(color);
            error.number = kings[color];
            return fail(error, ReadFault::FenKingCount);
        }

    if (fields[1] == "w" || fields[1] == "b")
        state.side = fields[1] == "w" ? Color::White : Color::Black;
    else
        return fail(error, ReadFault::FenSideToMove, shown(fields[1]));

    if (fields[2] != "-") {
        for (const char c : fields[2]) {
            // The place of the letter in "KQkq" is also the number of its castling bit. For 'k' it
            // is 2: bit 4, colour 1, home 56 (a8) and rook square 63 (h8). A letter given twice is
            // refused.
            const auto at = std::string_view("KQkq").find(c);
            if (at == std::string_view::npos || (state.castling & (1 << at)))
                return fail(error, ReadFault::FenCastlingRights, shown(fields[2]));
            const int color = static_cast<int>(at / 2), home = color == 0 ? 0 : 56;
            const int rook = home + (at % 2 == 0 ? 7 : 0);
            // The generator trusts a castling right without looking for the king and rook, and
            // make() moves both, so a right is accepted only with the two on their home squares.
            if (state.board[static_cast<std::size_t>(home + 4)] != code(color, KING) ||
                state.board[static_cast<std::size_t>(rook)] != code(color, ROOK)) {
                error.color = color_of(color);
                error.square = Square::from_index(home + 4).name();
                error.other_square = Square::from_index(rook).name();
                return fail(error, ReadFault::FenCastlingPieces, std::string(1, c));
            }
            state.castling |= static_cast<std::uint8_t>(1 << at);
        }
    }

    if (fields[3] != "-") {
        const auto square = Square::parse(fields[3]);
        if (!square)
            return fail(error, ReadFault::FenEnPassantField, shown(fields[3]));
        const int us = static_cast<int>(state.side), sq = square->index();
        const int ahead = us == 0 ? -8 : 8; // toward the pawn that moved
        // The square must look as if a pawn had just passed over it. With White to move and e6
        // (44), the enemy pawn must stand on e5 (36), and both e6 and e7 (52), where it came from,
        // must be empty.
        const bool fits = square->rank() == (us == 0 ? 5 : 2) &&
                          state.board[static_cast<std::size_t>(sq)] < 0 &&
                          state.board[static_cast<std::size_t>(sq - ahead)] < 0 &&
                          state.board[static_cast<std::size_t>(sq + ahead)] == code(us ^ 1, PAWN);
        if (!fits) {
            error.square = square->name();
            error.color = color_of(us ^ 1);
            return fail(error, ReadFault::FenEnPassantSquare);
        }
        state.en_passant = static_cast<std::int8_t>(sq);
    }

    state.halfmove = 0;
    state.fullmove = 1;
    if (fields.size() == 6) {
        const auto half = read_count(fields[4], 0);
        const auto full = read_count(fields[5], 1);
        if (!half)
            return fail(error, ReadFault::FenHalfmoveClock, shown(fields[4]));
        if (!full)
            return fail(error, ReadFault::FenMoveNumber, shown(fields[5]));
        state.halfmove = *half;
        state.fullmove = *full;
    }

    const int them = static_cast<int>(state.side) ^ 1;
    // Were the side that has just moved still in check, its king could be captured, a move the
    // generator does not rule out.
    if (attacked(state, king(state, them), them ^ 1, occupied(state))) {
        error.color = color_of(them);
        return fail(error, ReadFault::FenSideNotToMoveInCheck);
    }
    return state;
}

} // namespace

std::optional<Position> Position::from_fen(std::string_view fen, ReadError* error) {
    // The fault is collected locally, so the caller's error is touched only on failure and may be
    // null.
    ReadError why;
    const auto state = read_fen(fen, why);
    if (!state) {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    }
    return Position(*state);
}

std::optional<Position> Position::from_fen(std::string_view fen, std::string* error) {
    // The lambda's ReadError pointer selects the overload above, so this one does not call itself.
    return read_in_english(error, [&](ReadError* why) { return from_fen(fen, why); });
}

// Writes all six fields, also for a position that was read from four. An en passant square is
// written whenever the state holds one, whether or not a pawn can capture there.
std::string Position::fen() const {
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const auto piece = piece_at(Square(file, rank));
            if (!piece) {
                ++empty;
                continue;
            }
            // A run of empty squares is written as one digit, before the piece that ends it or at
            // the end of the rank.
            if (empty)
                text += static_cast<char>('0' + empty);
            empty = 0;
            text += piece->symbol();
        }
        if (empty)
            text += static_cast<char>('0' + empty);
        if (rank)
            text += '/';
    }
    text += state_.side == Color::White ? " w " : " b ";
    std::string rights;
    // Bits 0 to 3 stand for K, Q, k and q in turn, the same order the reader uses.
    for (int i = 0; i < 4; ++i)
        if (state_.castling & (1 << i))
            rights += "KQkq"[i];
    text += rights.empty() ? "-" : rights;
    text += ' ';
    text += state_.en_passant >= 0 ? Square::from_index(state_.en_passant).name() : "-";
    text += ' ' + std::to_string(state_.halfmove) + ' ' + std::to_string(state_.fullmove);
    return text;
}

} // namespace chess
