// Standard algebraic notation and coordinate moves: writing and reading the moves of a position.

#include "chess/rules/movegen.h"
#include "chess/rules/position.h"
#include "chess/rules/reading.h"

#include <cstdlib>

namespace chess {

using namespace movegen;
using namespace reading;

namespace {

struct Coordinates {
    Square from;
    Square to;
    std::optional<PieceType> promotion;
};

// A move written as its two squares ("g1f3", "e1g1" for castling), a promotion with its piece after
// them in either case, with or without "=" ("d7d8q", "d7d8=Q"). None for anything else.
std::optional<Coordinates> coordinates_of(std::string_view s) {
    if (s.size() < 4 || s.size() > 6)
        return std::nullopt;
    const auto from = Square::parse(s.substr(0, 2));
    const auto to = Square::parse(s.substr(2, 2));
    std::string_view promotion = s.substr(4);
    if (promotion.size() == 2 && promotion.front() == '=')
        promotion.remove_prefix(1);
    if (!from || !to || promotion.size() > 1)
        return std::nullopt;
    if (promotion.empty())
        return Coordinates{*from, *to, std::nullopt};
    const auto piece = Piece::from_symbol(promotion.front());
    if (!piece || piece->type == PieceType::Pawn || piece->type == PieceType::King)
        return std::nullopt;
    return Coordinates{*from, *to, piece->type};
}

// The SAN of a packed legal move of the board.
std::string san_of(const BoardState& state, std::uint16_t m) {
    const int from = from_of(m), to = to_of(m), kind = kind_of(m);
    const int type = state.board[static_cast<std::size_t>(from)] & 7;
    std::string text;
    if (kind == CASTLE) {
        text = to > from ? "O-O" : "O-O-O";
    } else {
        const bool capture = kind == EN_PASSANT || state.board[static_cast<std::size_t>(to)] >= 0;
        if (type == PAWN) {
            if (capture)
                text += static_cast<char>('a' + from % 8);
        } else {
            text += piece_letter(static_cast<PieceType>(type));
            // Other pieces of the same kind that could also go there decide how much of the
            // origin must be named.
            bool rivals = false, same_file = false, same_rank = false;
            MoveList list;
            generate(state, list);
            for (const std::uint16_t other : list) {
                const int f = from_of(other);
                if (to_of(other) != to || f == from || (state.board[static_cast<std::size_t>(f)] & 7) != type)
                    continue;
                rivals = true;
                same_file |= f % 8 == from % 8;
                same_rank |= f / 8 == from / 8;
            }
            if (rivals && (!same_file || same_rank))
                text += static_cast<char>('a' + from % 8);
            if (rivals && same_file)
                text += static_cast<char>('1' + from / 8);
        }
        if (capture)
            text += 'x';
        text += Square::from_index(to).name();
        if (kind >= PROMOTE) {
            text += '=';
            text += piece_letter(static_cast<PieceType>(KNIGHT + kind - PROMOTE));
        }
    }
    BoardState after = state;
    BoardState::Undo undo;
    make(after, m, undo);
    if (checkers(after))
        text += has_legal_move(after) ? '+' : '#';
    return text;
}

} // namespace

std::string Position::san(const Move& move) const {
    const auto m = find(state_, move);
    return m ? san_of(state_, *m) : std::string();
}

std::optional<Move> Position::parse_san(std::string_view text, std::string* error) const {
    return read_in_english(error, [&](ReadError* why) { return parse_san(text, why); });
}

std::optional<Move> Position::parse_san(std::string_view text, ReadError* error) const {
    const std::string_view given = trim(text);
    std::string_view s = given;
    while (!s.empty() && (s.back() == '+' || s.back() == '#' || s.back() == '!' || s.back() == '?'))
        s.remove_suffix(1);
    auto fail = [&](ReadFault fault) {
        if (error) {
            error->fault = fault;
            error->text = shown(given);
        }
        return std::nullopt;
    };
    if (s.empty())
        return fail(ReadFault::MoveEmpty);

    const std::vector<Move> moves = legal_moves();
    // The one legal move of those `matches` accepts, or why there is none.
    auto only = [&](auto matches) -> std::optional<Move> {
        std::optional<Move> found;
        int count = 0;
        for (const Move& m : moves)
            if (matches(m)) {
                found = m;
                ++count;
            }
        if (count == 1)
            return found;
        return std::optional<Move>(fail(count == 0 ? ReadFault::MoveIllegal : ReadFault::MoveAmbiguous));
    };

    // Coordinates name the piece by its square; only a promotion left unnamed can leave a choice.
    if (const auto coordinates = coordinates_of(s))
        return only([&](const Move& m) {
            return m.from == coordinates->from && m.to == coordinates->to &&
                   (!coordinates->promotion || m.promotion == coordinates->promotion);
        });

    if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
        const Square king = king_square(state_.side);
        const int to_file = s.size() == 3 ? 6 : 2;
        for (const Move& m : moves)
            if (m.from == king && king.file() == 4 && m.to == Square(to_file, king.rank())) {
                return m;
            }
        return fail(ReadFault::CastlingIllegal);
    }

    // The promotion piece in either case: after the square or '=' a letter can mean nothing else, and
    // "e8q" is how a hurried hand writes "e8Q".
    std::optional<PieceType> promotion;
    if (s.size() >= 2 && std::string_view("QRBNqrbn").find(s.back()) != std::string_view::npos &&
        (s[s.size() - 2] == '=' || (s[s.size() - 2] >= '1' && s[s.size() - 2] <= '8'))) {
        promotion = Piece::from_symbol(s.back())->type;
        s.remove_suffix(s[s.size() - 2] == '=' ? 2 : 1);
    }
    PieceType type = PieceType::Pawn;
    if (!s.empty() && std::string_view("NBRQK").find(s.front()) != std::string_view::npos) {
        type = Piece::from_symbol(s.front())->type;
        s.remove_prefix(1);
    }
    const auto to = s.size() >= 2 ? Square::parse(s.substr(s.size() - 2)) : std::nullopt;
    if (!to)
        return fail(ReadFault::MoveUnreadable);
    s.remove_suffix(2);
    if (!s.empty() && s.back() == 'x')
        s.remove_suffix(1);
    int from_file = -1, from_rank = -1;
    for (const char c : s) {
        if (c >= 'a' && c <= 'h' && from_file < 0 && from_rank < 0)
            from_file = c - 'a';
        else if (c >= '1' && c <= '8' && from_rank < 0)
            from_rank = c - '1';
        else
            return fail(ReadFault::MoveUnreadable);
    }

    return only([&](const Move& m) {
        const int moved = state_.board[static_cast<std::size_t>(m.from.index())];
        if (static_cast<PieceType>(moved & 7) != type || m.to != *to || m.promotion != promotion)
            return false;
        if ((from_file >= 0 && m.from.file() != from_file) || (from_rank >= 0 && m.from.rank() != from_rank))
            return false;
        // A king's two-square move is castling, which SAN spells out.
        return type != PieceType::King || std::abs(m.to.file() - m.from.file()) != 2;
    });
}

std::optional<Move> Position::parse_uci(std::string_view text, std::string* error) const {
    const std::string_view s = trim(text);
    const std::string quoted = quote(s);
    const auto from = s.size() >= 4 ? Square::parse(s.substr(0, 2)) : std::nullopt;
    const auto to = s.size() >= 4 ? Square::parse(s.substr(2, 2)) : std::nullopt;
    std::optional<PieceType> promotion;
    bool readable = from && to && s.size() <= 5;
    if (readable && s.size() == 5) {
        const auto piece = Piece::from_symbol(s[4]);
        readable = piece && piece->type != PieceType::Pawn && piece->type != PieceType::King;
        if (readable)
            promotion = piece->type;
    }
    if (!readable) {
        set_error(error, "cannot read " + quoted + " as a move; expected coordinates such as e2e4 or e7e8q");
        return std::nullopt;
    }
    const Move move{*from, *to, promotion};
    if (is_legal(move))
        return move;
    if (!promotion && is_legal(Move{*from, *to, PieceType::Queen})) {
        const std::string stem(s.substr(0, 4));
        set_error(error, quoted + " needs the piece to promote to: " + stem + "q, " + stem + "r, " + stem +
                             "b or " + stem + "n");
    } else if (!piece_at(*from)) {
        set_error(error, quoted + " is not legal here: no piece on " + from->name());
    } else {
        set_error(error, quoted + " is not a legal move here");
    }
    return std::nullopt;
}

} // namespace chess
