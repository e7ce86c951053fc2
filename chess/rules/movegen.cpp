// Legal move generation on bitboards, making and taking back packed moves, and perft.

#include "chess/rules/movegen.h"

namespace chess {

using namespace bitboard;
using namespace movegen;
using Bits = bitboard::Bits;

namespace {

// Castling rights kept after a move touches a square: moving or capturing on a king or rook home
// square gives up the rights that need it.
constexpr std::array<std::uint8_t, 64> CASTLING_KEPT = [] {
    std::array<std::uint8_t, 64> kept{};
    kept.fill(15);
    kept[0] = 15 & ~2;   // a1
    kept[7] = 15 & ~1;   // h1
    kept[4] = 15 & ~3;   // e1
    kept[56] = 15 & ~8;  // a8
    kept[63] = 15 & ~4;  // h8
    kept[60] = 15 & ~12; // e8
    return kept;
}();

} // namespace

Bits PositionInternals::of(const Position& p, int color, int type) {
    return p.pieces_[static_cast<std::size_t>(type)] & p.colors_[static_cast<std::size_t>(color)];
}
Bits PositionInternals::occupied(const Position& p) {
    return p.colors_[0] | p.colors_[1];
}

void PositionInternals::put(Position& p, int square, int piece) {
    p.pieces_[static_cast<std::size_t>(piece & 7)] |= bit(square);
    p.colors_[static_cast<std::size_t>(piece >> 3)] |= bit(square);
    p.board_[static_cast<std::size_t>(square)] = static_cast<std::int8_t>(piece);
}
void PositionInternals::remove(Position& p, int square) {
    const int piece = p.board_[static_cast<std::size_t>(square)];
    p.pieces_[static_cast<std::size_t>(piece & 7)] &= ~bit(square);
    p.colors_[static_cast<std::size_t>(piece >> 3)] &= ~bit(square);
    p.board_[static_cast<std::size_t>(square)] = -1;
}

bool PositionInternals::attacked(const Position& p, int square, int by, Bits occ) {
    const auto s = static_cast<std::size_t>(square);
    const Bits them = p.colors_[static_cast<std::size_t>(by)];
    const Bits queens = p.pieces_[QUEEN];
    return (TABLES.knight[s] & p.pieces_[KNIGHT] & them) || (TABLES.king[s] & p.pieces_[KING] & them) ||
           (TABLES.pawn_attacks[static_cast<std::size_t>(by ^ 1)][s] & p.pieces_[PAWN] & them) ||
           (bishop_attacks(square, occ) & (p.pieces_[BISHOP] | queens) & them) ||
           (rook_attacks(square, occ) & (p.pieces_[ROOK] | queens) & them);
}

int PositionInternals::king(const Position& p, int color) {
    return first(of(p, color, KING));
}

Bits PositionInternals::checkers(const Position& p) {
    const int us = static_cast<int>(p.side_), them = us ^ 1;
    const int k = king(p, us);
    const auto s = static_cast<std::size_t>(k);
    const Bits enemy = p.colors_[static_cast<std::size_t>(them)], occ = occupied(p);
    const Bits queens = p.pieces_[QUEEN];
    return ((TABLES.knight[s] & p.pieces_[KNIGHT]) |
            (TABLES.pawn_attacks[static_cast<std::size_t>(us)][s] & p.pieces_[PAWN]) |
            (bishop_attacks(k, occ) & (p.pieces_[BISHOP] | queens)) |
            (rook_attacks(k, occ) & (p.pieces_[ROOK] | queens))) &
           enemy;
}

// Every legal move of the side to move, in the generator's own order. Legality is settled here
// rather than by playing each move: pinned pieces keep to their pin line, a king in check may
// only capture or block a single checker, and the king avoids every attacked square.
template <int Us> void PositionInternals::generate(const Position& p, MoveList& list) {
    constexpr int Them = Us ^ 1;
    constexpr int UP = Us == 0 ? 8 : -8;
    const Bits own = p.colors_[Us], enemy = p.colors_[Them], occ = own | enemy;
    const int ksq = king(p, Us);
    const auto ks = static_cast<std::size_t>(ksq);
    const Bits enemy_diag = (p.pieces_[BISHOP] | p.pieces_[QUEEN]) & enemy;
    const Bits enemy_line = (p.pieces_[ROOK] | p.pieces_[QUEEN]) & enemy;
    const Bits checks = checkers(p);

    const Bits without_king = occ ^ bit(ksq);
    for (Bits to = TABLES.king[ks] & ~own; to;) {
        const int t = pop_first(to);
        if (!attacked(p, t, Them, without_king))
            list.add(ksq, t, QUIET);
    }
    if (checks & (checks - 1))
        return; // double check: only the king can move

    const Bits target =
        checks ? (TABLES.between[ks][static_cast<std::size_t>(first(checks))] | checks) : ~own;

    Bits pinned = 0;
    for (Bits snipers = (TABLES.bishop_rays[ks] & enemy_diag) | (TABLES.rook_rays[ks] & enemy_line);
         snipers;) {
        const Bits between = TABLES.between[ks][static_cast<std::size_t>(pop_first(snipers))] & occ;
        if (between && !(between & (between - 1)))
            pinned |= between & own;
    }
    auto allowed = [&](int from) {
        return (pinned & bit(from)) ? target & TABLES.through[ks][static_cast<std::size_t>(from)] : target;
    };

    for (Bits b = p.pieces_[KNIGHT] & own & ~pinned; b;) {
        const int from = pop_first(b);
        for (Bits to = TABLES.knight[static_cast<std::size_t>(from)] & target; to;)
            list.add(from, pop_first(to), QUIET);
    }
    for (Bits b = (p.pieces_[BISHOP] | p.pieces_[QUEEN]) & own; b;) {
        const int from = pop_first(b);
        for (Bits to = bishop_attacks(from, occ) & allowed(from); to;)
            list.add(from, pop_first(to), QUIET);
    }
    for (Bits b = (p.pieces_[ROOK] | p.pieces_[QUEEN]) & own; b;) {
        const int from = pop_first(b);
        for (Bits to = rook_attacks(from, occ) & allowed(from); to;)
            list.add(from, pop_first(to), QUIET);
    }

    constexpr int LAST_RANK = Us == 0 ? 7 : 0;
    constexpr int START_RANK = Us == 0 ? 1 : 6;
    for (Bits b = p.pieces_[PAWN] & own; b;) {
        const int from = pop_first(b);
        const Bits ok = allowed(from);
        const int one = from + UP;
        const bool promotes = one / 8 == LAST_RANK;
        if (!(occ & bit(one))) {
            if (ok & bit(one)) {
                if (promotes)
                    list.add_promotions(from, one);
                else
                    list.add(from, one, QUIET);
            }
            const int two = one + UP;
            if (from / 8 == START_RANK && !(occ & bit(two)) && (ok & bit(two)))
                list.add(from, two, DOUBLE_PUSH);
        }
        for (Bits to = TABLES.pawn_attacks[Us][static_cast<std::size_t>(from)] & enemy & ok; to;) {
            const int t = pop_first(to);
            if (promotes)
                list.add_promotions(from, t);
            else
                list.add(from, t, QUIET);
        }
        if (p.en_passant_ >= 0 &&
            (TABLES.pawn_attacks[Us][static_cast<std::size_t>(from)] & bit(p.en_passant_))) {
            // Two pawns leave one rank at once, so test the king directly on the board after the capture.
            const int taken = p.en_passant_ - UP;
            const Bits after = occ ^ bit(from) ^ bit(taken) ^ bit(p.en_passant_);
            const bool exposed = (checks & ~bit(taken) & (p.pieces_[KNIGHT] | p.pieces_[PAWN])) ||
                                 (bishop_attacks(ksq, after) & enemy_diag) ||
                                 (rook_attacks(ksq, after) & enemy_line);
            if (!exposed)
                list.add(from, p.en_passant_, EN_PASSANT);
        }
    }

    if (!checks) {
        constexpr int HOME = Us == 0 ? 0 : 56;
        constexpr std::uint8_t KING_SIDE = Us == 0 ? 1 : 4, QUEEN_SIDE = Us == 0 ? 2 : 8;
        if ((p.castling_ & KING_SIDE) && !(occ & (bit(HOME + 5) | bit(HOME + 6))) &&
            !attacked(p, HOME + 5, Them, occ) && !attacked(p, HOME + 6, Them, occ))
            list.add(HOME + 4, HOME + 6, CASTLE);
        if ((p.castling_ & QUEEN_SIDE) && !(occ & (bit(HOME + 1) | bit(HOME + 2) | bit(HOME + 3))) &&
            !attacked(p, HOME + 3, Them, occ) && !attacked(p, HOME + 2, Them, occ))
            list.add(HOME + 4, HOME + 2, CASTLE);
    }
}

void PositionInternals::generate(const Position& p, MoveList& list) {
    if (p.side_ == Color::White)
        generate<0>(p, list);
    else
        generate<1>(p, list);
}

void PositionInternals::make(Position& p, std::uint16_t m, Position::Undo& u) {
    const int from = from_of(m), to = to_of(m), kind = kind_of(m);
    const int us = static_cast<int>(p.side_);
    const int piece = p.board_[static_cast<std::size_t>(from)];
    u = {m, p.board_[static_cast<std::size_t>(to)], p.castling_, p.en_passant_, p.halfmove_};

    if (kind == EN_PASSANT) {
        const int taken = to + (us == 0 ? -8 : 8);
        u.captured = p.board_[static_cast<std::size_t>(taken)];
        remove(p, taken);
    } else if (u.captured >= 0) {
        remove(p, to);
    }
    remove(p, from);
    put(p, to, kind >= PROMOTE ? code(us, KNIGHT + kind - PROMOTE) : piece);
    if (kind == CASTLE) {
        const bool king_side = to > from;
        const int rook_from = king_side ? from + 3 : from - 4, rook_to = king_side ? from + 1 : from - 1;
        remove(p, rook_from);
        put(p, rook_to, code(us, ROOK));
    }
    p.en_passant_ = kind == DOUBLE_PUSH ? static_cast<std::int8_t>((from + to) / 2) : std::int8_t{-1};
    p.castling_ &=
        CASTLING_KEPT[static_cast<std::size_t>(from)] & CASTLING_KEPT[static_cast<std::size_t>(to)];
    p.halfmove_ = ((piece & 7) == PAWN || u.captured >= 0) ? 0 : p.halfmove_ + 1;
    if (us == 1)
        ++p.fullmove_;
    p.side_ = ~p.side_;
}

void PositionInternals::unmake(Position& p, const Position::Undo& u) {
    const int from = from_of(u.move), to = to_of(u.move), kind = kind_of(u.move);
    p.side_ = ~p.side_;
    const int us = static_cast<int>(p.side_);
    if (us == 1)
        --p.fullmove_;
    const int moved = kind >= PROMOTE ? code(us, PAWN) : p.board_[static_cast<std::size_t>(to)];
    remove(p, to);
    put(p, from, moved);
    if (kind == CASTLE) {
        const bool king_side = to > from;
        const int rook_from = king_side ? from + 3 : from - 4, rook_to = king_side ? from + 1 : from - 1;
        remove(p, rook_to);
        put(p, rook_from, code(us, ROOK));
    }
    if (kind == EN_PASSANT)
        put(p, to + (us == 0 ? -8 : 8), u.captured);
    else if (u.captured >= 0)
        put(p, to, u.captured);
    p.castling_ = u.castling;
    p.en_passant_ = u.en_passant;
    p.halfmove_ = u.halfmove;
}

std::uint64_t PositionInternals::perft(Position& p, int depth) {
    MoveList list;
    generate(p, list);
    if (depth <= 1)
        return static_cast<std::uint64_t>(list.size);
    std::uint64_t nodes = 0;
    Position::Undo undo;
    for (const std::uint16_t m : list) {
        make(p, m, undo);
        nodes += perft(p, depth - 1);
        unmake(p, undo);
    }
    return nodes;
}

Move PositionInternals::to_move(std::uint16_t m) {
    Move move{Square::from_index(from_of(m)), Square::from_index(to_of(m)), std::nullopt};
    if (kind_of(m) >= PROMOTE)
        move.promotion = static_cast<PieceType>(KNIGHT + kind_of(m) - PROMOTE);
    return move;
}

std::optional<std::uint16_t> PositionInternals::find(const Position& p, const Move& move) {
    MoveList list;
    generate(p, list);
    for (const std::uint16_t m : list)
        if (to_move(m) == move)
            return m;
    return std::nullopt;
}

bool PositionInternals::has_legal_move(const Position& p) {
    MoveList list;
    generate(p, list);
    return list.size > 0;
}

std::uint64_t perft(const Position& position, int depth) {
    if (depth <= 0)
        return 1;
    Position scratch = position;
    return PositionInternals::perft(scratch, depth);
}

} // namespace chess
