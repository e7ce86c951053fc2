// Legal move generation on bitboards, making and taking back packed moves, and perft.

#include "chess/rules/movegen.h"

namespace chess::movegen {

using namespace bitboard;

namespace {

// Castling rights kept after a move touches a square: moving or capturing on a king or rook home
// square gives up the rights that need it.
constexpr std::array<std::uint8_t, 64> CASTLING_KEPT = [] {
    std::array<std::uint8_t, 64> kept{};
    kept.fill(15);
    kept[0] = 15 & ~2;   // a1
    kept[7] = 15 & ~1;   // h1
    // A king move gives up both rights of its side: 15 & ~3 leaves 12, Black's two.
    kept[4] = 15 & ~3;   // e1
    kept[56] = 15 & ~8;  // a8
    kept[63] = 15 & ~4;  // h8
    kept[60] = 15 & ~12; // e8
    return kept;
}();

} // namespace

Bits of(const BoardState& state, int color, int type) {
    return state.pieces[static_cast<std::size_t>(type)] & state.colors[static_cast<std::size_t>(color)];
}
Bits occupied(const BoardState& state) {
    return state.colors[0] | state.colors[1];
}

// The square must be empty: this only sets bits, so a piece still there would keep its own in the
// bitboards. The code splits into kind and colour, so 11 is kind 3 of colour 1.
void put(BoardState& state, int square, int piece) {
    state.pieces[static_cast<std::size_t>(piece & 7)] |= bit(square);
    state.colors[static_cast<std::size_t>(piece >> 3)] |= bit(square);
    state.board[static_cast<std::size_t>(square)] = static_cast<std::int8_t>(piece);
}
// The square must hold a piece; the -1 of an empty one would index outside the bitboard arrays.
void remove(BoardState& state, int square) {
    const int piece = state.board[static_cast<std::size_t>(square)];
    state.pieces[static_cast<std::size_t>(piece & 7)] &= ~bit(square);
    state.colors[static_cast<std::size_t>(piece >> 3)] &= ~bit(square);
    state.board[static_cast<std::size_t>(square)] = -1;
}

// Looks outward from the square: a knight attacks it if a knight standing there would reach that
// knight. Pawns are not symmetric, so the table of the other colour is used: White pawns attack a
// square from where a Black pawn on it would take. The occupancy is a parameter so that a caller
// can ask about a board with pieces lifted off.
bool attacked(const BoardState& state, int square, int by, Bits occ) {
    const auto s = static_cast<std::size_t>(square);
    const Bits them = state.colors[static_cast<std::size_t>(by)];
    const Bits queens = state.pieces[QUEEN];
    return (TABLES.knight[s] & state.pieces[KNIGHT] & them) || (TABLES.king[s] & state.pieces[KING] & them) ||
           (TABLES.pawn_attacks[static_cast<std::size_t>(by ^ 1)][s] & state.pieces[PAWN] & them) ||
           (bishop_attacks(square, occ) & (state.pieces[BISHOP] | queens) & them) ||
           (rook_attacks(square, occ) & (state.pieces[ROOK] | queens) & them);
}

int king(const BoardState& state, int color) {
    return first(of(state, color, KING));
}

// The same outward look from the king of the side to move, but keeping the pieces that give check.
// Kings are left out, as they can never stand next to each other.
Bits checkers(const BoardState& state) {
    const int us = static_cast<int>(state.side), them = us ^ 1;
    const int k = king(state, us);
    const auto s = static_cast<std::size_t>(k);
    const Bits enemy = state.colors[static_cast<std::size_t>(them)], occ = occupied(state);
    const Bits queens = state.pieces[QUEEN];
    return ((TABLES.knight[s] & state.pieces[KNIGHT]) |
            (TABLES.pawn_attacks[static_cast<std::size_t>(us)][s] & state.pieces[PAWN]) |
            (bishop_attacks(k, occ) & (state.pieces[BISHOP] | queens)) |
            (rook_attacks(k, occ) & (state.pieces[ROOK] | queens))) &
           enemy;
}

namespace {

// Every legal move of the side to move, in the generator's own order. Legality is settled here
// rather than by playing each move: pinned pieces keep to their pin line, a king in check may
// only capture or block a single checker, and the king avoids every attacked square.
template <int Us> void generate(const BoardState& state, MoveList& list) {
    constexpr int Them = Us ^ 1;
    constexpr int UP = Us == 0 ? 8 : -8;
    const Bits own = state.colors[Us], enemy = state.colors[Them], occ = own | enemy;
    const int ksq = king(state, Us);
    const auto ks = static_cast<std::size_t>(ksq);
    const Bits enemy_diag = (state.pieces[BISHOP] | state.pieces[QUEEN]) & enemy;
    const Bits enemy_line = (state.pieces[ROOK] | state.pieces[QUEEN]) & enemy;
    const Bits checks = checkers(state);

    // The king is lifted off so that it does not shield the squares behind it: in check from a
    // rook on e8, a king on e4 may not step back to e3.
    const Bits without_king = occ ^ bit(ksq);
    for (Bits to = TABLES.king[ks] & ~own; to;) {
        const int t = pop_first(to);
        if (!attacked(state, t, Them, without_king))
            list.add(ksq, t, QUIET);
    }
    // Clearing the lowest bit leaves something only if there are two checkers.
    if (checks & (checks - 1))
        return; // double check: only the king can move

    // In check, other pieces must land on the checker or between it and the king. For a knight or
    // an adjacent checker nothing lies between, so only the capture is left.
    const Bits target =
        checks ? (TABLES.between[ks][static_cast<std::size_t>(first(checks))] | checks) : ~own;

    Bits pinned = 0;
    // Snipers are enemy sliders that would hit the king on an empty board. A piece is pinned if it
    // is the only one between; two pieces there shield each other, and a lone enemy piece is
    // dropped by the mask with own.
    for (Bits snipers = (TABLES.bishop_rays[ks] & enemy_diag) | (TABLES.rook_rays[ks] & enemy_line);
         snipers;) {
        const Bits between = TABLES.between[ks][static_cast<std::size_t>(pop_first(snipers))] & occ;
        if (between && !(between & (between - 1)))
            pinned |= between & own;
    }
    auto allowed = [&](int from) {
        return (pinned & bit(from)) ? target & TABLES.through[ks][static_cast<std::size_t>(from)] : target;
    };

    // A pinned knight has no move at all, since its jump always leaves the pin line.
    for (Bits b = state.pieces[KNIGHT] & own & ~pinned; b;) {
        const int from = pop_first(b);
        for (Bits to = TABLES.knight[static_cast<std::size_t>(from)] & target; to;)
            list.add(from, pop_first(to), QUIET);
    }
    // Queens are taken up here for their diagonals and in the next loop for their ranks and files,
    // so no queen move is listed twice.
    for (Bits b = (state.pieces[BISHOP] | state.pieces[QUEEN]) & own; b;) {
        const int from = pop_first(b);
        for (Bits to = bishop_attacks(from, occ) & allowed(from); to;)
            list.add(from, pop_first(to), QUIET);
    }
    for (Bits b = (state.pieces[ROOK] | state.pieces[QUEEN]) & own; b;) {
        const int from = pop_first(b);
        for (Bits to = rook_attacks(from, occ) & allowed(from); to;)
            list.add(from, pop_first(to), QUIET);
    }

    constexpr int LAST_RANK = Us == 0 ? 7 : 0;
    constexpr int START_RANK = Us == 0 ? 1 : 6;
    for (Bits b = state.pieces[PAWN] & own; b;) {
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
            // The double step is tested even when the single one is not allowed, because it alone
            // may block a check: with the king on a4 and a rook on h4, e2-e4 helps and e2-e3 does
            // not. The square passed over must still be empty.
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
        // En passant goes by its own test instead of the allowed squares, since the pawn it takes
        // does not stand where the capture lands.
        if (state.en_passant >= 0 &&
            (TABLES.pawn_attacks[Us][static_cast<std::size_t>(from)] & bit(state.en_passant))) {
            // Two pawns leave one rank at once, so test the king directly on the board after the capture.
            const int taken = state.en_passant - UP;
            // With the White king on a5, pawns on b5 and c5 and a Black rook on h5, neither pawn
            // is pinned alone, yet the capture opens the whole rank. A checking knight or pawn
            // rules the move out too, unless it is the pawn taken.
            const Bits after = occ ^ bit(from) ^ bit(taken) ^ bit(state.en_passant);
            const bool exposed = (checks & ~bit(taken) & (state.pieces[KNIGHT] | state.pieces[PAWN])) ||
                                 (bishop_attacks(ksq, after) & enemy_diag) ||
                                 (rook_attacks(ksq, after) & enemy_line);
            if (!exposed)
                list.add(from, state.en_passant, EN_PASSANT);
        }
    }

    // The king may not castle out of check, nor cross or reach an attacked square. On the queen
    // side the b-file square must be empty but may be attacked, as only the rook passes it.
    if (!checks) {
        constexpr int HOME = Us == 0 ? 0 : 56;
        constexpr std::uint8_t KING_SIDE = Us == 0 ? 1 : 4, QUEEN_SIDE = Us == 0 ? 2 : 8;
        if ((state.castling & KING_SIDE) && !(occ & (bit(HOME + 5) | bit(HOME + 6))) &&
            !attacked(state, HOME + 5, Them, occ) && !attacked(state, HOME + 6, Them, occ))
            list.add(HOME + 4, HOME + 6, CASTLE);
        if ((state.castling & QUEEN_SIDE) && !(occ & (bit(HOME + 1) | bit(HOME + 2) | bit(HOME + 3))) &&
            !attacked(state, HOME + 3, Them, occ) && !attacked(state, HOME + 2, Them, occ))
            list.add(HOME + 4, HOME + 2, CASTLE);
    }
}

} // namespace

void generate(const BoardState& state, MoveList& list) {
    if (state.side == Color::White)
        generate<0>(state, list);
    else
        generate<1>(state, list);
}

// The move must come from generate() for this very state, as nothing is checked here. What the
// move destroys is saved before the board changes, so that unmake() can restore it.
void make(BoardState& state, std::uint16_t m, Undo& u) {
    const int from = from_of(m), to = to_of(m), kind = kind_of(m);
    const int us = static_cast<int>(state.side);
    const int piece = state.board[static_cast<std::size_t>(from)];
    u = {m,
         state.board[static_cast<std::size_t>(to)],
         state.castling,
         state.en_passant,
         false,
         state.halfmove};

    if (kind == EN_PASSANT) {
        // The target square is empty in an en passant capture, so the captured piece saved above
        // was -1 and is replaced by the pawn one rank behind.
        const int taken = to + (us == 0 ? -8 : 8);
        u.captured = state.board[static_cast<std::size_t>(taken)];
        remove(state, taken);
    } else if (u.captured >= 0) {
        remove(state, to);
    }
    remove(state, from);
    put(state, to, kind >= PROMOTE ? code(us, KNIGHT + kind - PROMOTE) : piece);
    if (kind == CASTLE) {
        const bool king_side = to > from;
        // For White the king goes from 4 to 6 and the rook from 7 to 5, or the king to 2 and the
        // rook from 0 to 3.
        const int rook_from = king_side ? from + 3 : from - 4, rook_to = king_side ? from + 1 : from - 1;
        remove(state, rook_from);
        put(state, rook_to, code(us, ROOK));
    }
    // The square passed over is the middle one: e2 (12) to e4 (28) gives e3 (20). Any other move
    // ends the chance to capture en passant.
    state.en_passant = kind == DOUBLE_PUSH ? static_cast<std::int8_t>((from + to) / 2) : std::int8_t{-1};
    // Both ends count: a rook taking from a1 to a8 leaves 13 & 7 = 5, so each side loses its queen
    // side right.
    state.castling &=
        CASTLING_KEPT[static_cast<std::size_t>(from)] & CASTLING_KEPT[static_cast<std::size_t>(to)];
    // A count at the largest stays there, where FEN can still give it.
    if ((piece & 7) == PAWN || u.captured >= 0)
        state.halfmove = 0;
    else if (state.halfmove < BoardState::LARGEST_COUNT)
        ++state.halfmove;
    // The move number steps after Black's move. Whether it did is recorded, because at the largest
    // count it stays and taking the move back must not lower it.
    u.counted = us == 1 && state.fullmove < BoardState::LARGEST_COUNT;
    if (u.counted)
        ++state.fullmove;
    state.side = ~state.side;
}

// Moves must be taken back last one first, each with the record its own make() filled. The side is
// switched first, so that "us" is again the one who moved.
void unmake(BoardState& state, const Undo& u) {
    const int from = from_of(u.move), to = to_of(u.move), kind = kind_of(u.move);
    state.side = ~state.side;
    const int us = static_cast<int>(state.side);
    if (u.counted)
        --state.fullmove;
    // A promoted piece goes back as a pawn; any other piece is read from its target square, which
    // must happen before that square is cleared.
    const int moved = kind >= PROMOTE ? code(us, PAWN) : state.board[static_cast<std::size_t>(to)];
    remove(state, to);
    put(state, from, moved);
    if (kind == CASTLE) {
        const bool king_side = to > from;
        const int rook_from = king_side ? from + 3 : from - 4, rook_to = king_side ? from + 1 : from - 1;
        remove(state, rook_to);
        put(state, rook_from, code(us, ROOK));
    }
    // The captured piece returns only after the mover has left, and for en passant to the square
    // beside the origin rather than the target.
    if (kind == EN_PASSANT)
        put(state, to + (us == 0 ? -8 : 8), u.captured);
    else if (u.captured >= 0)
        put(state, to, u.captured);
    state.castling = u.castling;
    state.en_passant = u.en_passant;
    state.halfmove = u.halfmove;
}

// Counts the move sequences of the given length. At the last level the size of the list is the
// answer, so those moves are not played. Each move is taken back before the next, so the caller's
// state ends as it began.
std::uint64_t perft(BoardState& state, int depth) {
    MoveList list;
    generate(state, list);
    if (depth <= 1)
        return static_cast<std::uint64_t>(list.size);
    std::uint64_t nodes = 0;
    Undo undo;
    for (const std::uint16_t m : list) {
        make(state, m, undo);
        nodes += perft(state, depth - 1);
        unmake(state, undo);
    }
    return nodes;
}

// The kind is dropped except for a promotion: castling becomes the king's two-square step.
Move to_move(std::uint16_t m) {
    Move move{Square::from_index(from_of(m)), Square::from_index(to_of(m)), std::nullopt};
    if (kind_of(m) >= PROMOTE)
        move.promotion = static_cast<PieceType>(KNIGHT + kind_of(m) - PROMOTE);
    return move;
}

// Searching the generated moves both proves the move legal and recovers the kind that Move does
// not carry. A move that is not legal here gives none.
std::optional<std::uint16_t> find(const BoardState& state, const Move& move) {
    MoveList list;
    generate(state, list);
    for (const std::uint16_t m : list)
        if (to_move(m) == move)
            return m;
    return std::nullopt;
}

// False means checkmate or stalemate; checkers() tells the two apart.
bool has_legal_move(const BoardState& state) {
    MoveList list;
    generate(state, list);
    return list.size > 0;
}

} // namespace chess::movegen
