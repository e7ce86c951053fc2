#include "chess/rules/position.h"

#include "chess/rules/bitboard.h"

#include <algorithm>
#include <charconv>

namespace chess {

using namespace bitboard;

namespace {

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

} // namespace

struct PositionInternals {
    static Bits of(const Position& p, int color, int type) {
        return p.pieces_[static_cast<std::size_t>(type)] & p.colors_[static_cast<std::size_t>(color)];
    }
    static Bits occupied(const Position& p) { return p.colors_[0] | p.colors_[1]; }

    static void put(Position& p, int square, int piece) {
        p.pieces_[static_cast<std::size_t>(piece & 7)] |= bit(square);
        p.colors_[static_cast<std::size_t>(piece >> 3)] |= bit(square);
        p.board_[static_cast<std::size_t>(square)] = static_cast<std::int8_t>(piece);
    }
    static void remove(Position& p, int square) {
        const int piece = p.board_[static_cast<std::size_t>(square)];
        p.pieces_[static_cast<std::size_t>(piece & 7)] &= ~bit(square);
        p.colors_[static_cast<std::size_t>(piece >> 3)] &= ~bit(square);
        p.board_[static_cast<std::size_t>(square)] = -1;
    }

    // Whether `by` attacks `square` when the board holds `occ`.
    static bool attacked(const Position& p, int square, int by, Bits occ) {
        const auto s = static_cast<std::size_t>(square);
        const Bits them = p.colors_[static_cast<std::size_t>(by)];
        const Bits queens = p.pieces_[QUEEN];
        return (TABLES.knight[s] & p.pieces_[KNIGHT] & them) || (TABLES.king[s] & p.pieces_[KING] & them) ||
               (TABLES.pawn_attacks[static_cast<std::size_t>(by ^ 1)][s] & p.pieces_[PAWN] & them) ||
               (bishop_attacks(square, occ) & (p.pieces_[BISHOP] | queens) & them) ||
               (rook_attacks(square, occ) & (p.pieces_[ROOK] | queens) & them);
    }

    static int king(const Position& p, int color) { return first(of(p, color, KING)); }

    static Bits checkers(const Position& p) {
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
    template <int Us> static void generate(const Position& p, MoveList& list) {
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
            return (pinned & bit(from)) ? target & TABLES.through[ks][static_cast<std::size_t>(from)]
                                        : target;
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

    static void generate(const Position& p, MoveList& list) {
        if (p.side_ == Color::White)
            generate<0>(p, list);
        else
            generate<1>(p, list);
    }

    static void make(Position& p, std::uint16_t m, Position::Undo& u) {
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

    static void unmake(Position& p, const Position::Undo& u) {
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

    static std::uint64_t perft(Position& p, int depth) {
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

    static Move to_move(std::uint16_t m) {
        Move move{Square::from_index(from_of(m)), Square::from_index(to_of(m)), std::nullopt};
        if (kind_of(m) >= PROMOTE)
            move.promotion = static_cast<PieceType>(KNIGHT + kind_of(m) - PROMOTE);
        return move;
    }

    // The packed legal move equal to `move`, if it is legal.
    static std::optional<std::uint16_t> find(const Position& p, const Move& move) {
        MoveList list;
        generate(p, list);
        for (const std::uint16_t m : list)
            if (to_move(m) == move)
                return m;
        return std::nullopt;
    }

    static bool has_legal_move(const Position& p) {
        MoveList list;
        generate(p, list);
        return list.size > 0;
    }

    static std::string san(const Position& p, std::uint16_t m);
    static std::optional<Position> read_fen(std::string_view fen, std::string& error);
};

using PI = PositionInternals;

// ---- The game record -------------------------------------------------------------------------

Position::Position() {
    // Read once; every new game copies it.
    static const Position start = *from_fen(START_FEN);
    *this = start;
}

std::optional<Piece> Position::piece_at(Square square) const {
    const int piece = board_[static_cast<std::size_t>(square.index())];
    if (piece < 0)
        return std::nullopt;
    return Piece{static_cast<PieceType>(piece & 7), static_cast<Color>(piece >> 3)};
}

Square Position::king_square(Color color) const {
    return Square::from_index(PI::king(*this, static_cast<int>(color)));
}

std::optional<Square> Position::en_passant_square() const {
    if (en_passant_ < 0)
        return std::nullopt;
    return Square::from_index(en_passant_);
}

bool Position::has_castling_right(Color color, bool king_side) const {
    return castling_ & (1 << ((color == Color::Black ? 2 : 0) + (king_side ? 0 : 1)));
}

std::vector<Move> Position::legal_moves() const {
    MoveList list;
    PI::generate(*this, list);
    std::vector<Move> moves;
    moves.reserve(static_cast<std::size_t>(list.size));
    for (const std::uint16_t m : list)
        moves.push_back(PI::to_move(m));
    // Queen first among promotions: the reverse of the piece order.
    auto key = [](const Move& m) {
        const int promotion =
            m.promotion ? static_cast<int>(PieceType::Queen) - static_cast<int>(*m.promotion) : 0;
        return (m.from.index() * 64 + m.to.index()) * 8 + promotion;
    };
    std::sort(moves.begin(), moves.end(), [&](const Move& a, const Move& b) { return key(a) < key(b); });
    return moves;
}

bool Position::is_legal(const Move& move) const {
    return PI::find(*this, move).has_value();
}

bool Position::push(const Move& move) {
    const auto m = PI::find(*this, move);
    if (!m)
        return false;
    Undo undo;
    PI::make(*this, *m, undo);
    undo_.push_back(undo);
    moves_.push_back(move);
    return true;
}

std::optional<Move> Position::pop() {
    if (moves_.empty())
        return std::nullopt;
    PI::unmake(*this, undo_.back());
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
    return PI::checkers(*this) != 0;
}
bool Position::is_checkmate() const {
    return is_check() && !PI::has_legal_move(*this);
}
bool Position::is_stalemate() const {
    return !is_check() && !PI::has_legal_move(*this);
}

bool Position::is_insufficient_material() const {
    if (pieces_[PAWN] | pieces_[ROOK] | pieces_[QUEEN])
        return false;
    const Bits minors = pieces_[KNIGHT] | pieces_[BISHOP];
    if (std::popcount(minors) <= 1)
        return true;
    constexpr Bits DARK = 0xaa55aa55aa55aa55ULL; // a1 is dark
    const Bits bishops = pieces_[BISHOP];
    return !pieces_[KNIGHT] && (!(bishops & DARK) || !(bishops & ~DARK));
}

std::uint64_t perft(const Position& position, int depth) {
    if (depth <= 0)
        return 1;
    Position scratch = position;
    return PI::perft(scratch, depth);
}

// ---- SAN -------------------------------------------------------------------------------------

std::string PositionInternals::san(const Position& p, std::uint16_t m) {
    const int from = from_of(m), to = to_of(m), kind = kind_of(m);
    const int type = p.board_[static_cast<std::size_t>(from)] & 7;
    std::string text;
    if (kind == CASTLE) {
        text = to > from ? "O-O" : "O-O-O";
    } else {
        const bool capture = kind == EN_PASSANT || p.board_[static_cast<std::size_t>(to)] >= 0;
        if (type == PAWN) {
            if (capture)
                text += static_cast<char>('a' + from % 8);
        } else {
            text += piece_letter(static_cast<PieceType>(type));
            // Other pieces of the same kind that could also go there decide how much of the
            // origin must be named.
            bool rivals = false, same_file = false, same_rank = false;
            MoveList list;
            generate(p, list);
            for (const std::uint16_t other : list) {
                const int f = from_of(other);
                if (to_of(other) != to || f == from || (p.board_[static_cast<std::size_t>(f)] & 7) != type)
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
    Position after = p;
    Position::Undo undo;
    make(after, m, undo);
    if (checkers(after))
        text += has_legal_move(after) ? '+' : '#';
    return text;
}

std::string Position::san(const Move& move) const {
    const auto m = PI::find(*this, move);
    return m ? PI::san(*this, *m) : std::string();
}

namespace {

void set_error(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

// The text in double quotes, for error messages.
std::string quote(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted += '"';
    return quoted;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<Move> Position::parse_san(std::string_view text, std::string* error) const {
    const std::string_view given = trim(text);
    std::string_view s = given;
    while (!s.empty() && (s.back() == '+' || s.back() == '#' || s.back() == '!' || s.back() == '?'))
        s.remove_suffix(1);
    const std::string quoted = quote(given);
    if (s.empty()) {
        set_error(error, "empty move text");
        return std::nullopt;
    }

    const std::vector<Move> moves = legal_moves();
    if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
        const Square king = king_square(side_);
        const int to_file = s.size() == 3 ? 6 : 2;
        for (const Move& m : moves)
            if (m.from == king && king.file() == 4 && m.to == Square(to_file, king.rank())) {
                return m;
            }
        set_error(error, "castling " + quoted + " is not legal here");
        return std::nullopt;
    }

    std::optional<PieceType> promotion;
    if (s.size() >= 2 && std::string_view("QRBN").find(s.back()) != std::string_view::npos &&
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
    if (!to) {
        set_error(error, "cannot read " + quoted + " as a move in algebraic notation");
        return std::nullopt;
    }
    s.remove_suffix(2);
    if (!s.empty() && s.back() == 'x')
        s.remove_suffix(1);
    int from_file = -1, from_rank = -1;
    for (const char c : s) {
        if (c >= 'a' && c <= 'h' && from_file < 0 && from_rank < 0)
            from_file = c - 'a';
        else if (c >= '1' && c <= '8' && from_rank < 0)
            from_rank = c - '1';
        else {
            set_error(error, "cannot read " + quoted + " as a move in algebraic notation");
            return std::nullopt;
        }
    }

    std::optional<Move> found;
    int count = 0;
    for (const Move& m : moves) {
        const int moved = board_[static_cast<std::size_t>(m.from.index())];
        if (static_cast<PieceType>(moved & 7) != type || m.to != *to || m.promotion != promotion)
            continue;
        if ((from_file >= 0 && m.from.file() != from_file) || (from_rank >= 0 && m.from.rank() != from_rank))
            continue;
        // A king's two-square move is castling, which SAN spells out.
        if (type == PieceType::King && std::abs(m.to.file() - m.from.file()) == 2)
            continue;
        found = m;
        ++count;
    }
    if (count == 1)
        return found;
    set_error(error, count == 0 ? quoted + " is not a legal move here" : quoted + " is ambiguous here");
    return std::nullopt;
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

// ---- FEN -------------------------------------------------------------------------------------

namespace {

const char* color_name(int color) {
    return color == 0 ? "White" : "Black";
}

// A whole number of the given field, at most `limit`; none for anything else.
std::optional<int> read_number(std::string_view field, int limit) {
    int value = 0;
    if (field.empty() || field.size() > 7)
        return std::nullopt;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size() || value < 0 || value > limit)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Position> PositionInternals::read_fen(std::string_view fen, std::string& error) {
    std::vector<std::string_view> fields;
    for (std::string_view rest = trim(fen); !rest.empty(); rest = trim(rest)) {
        const auto end = rest.find_first_of(" \t\r\n");
        fields.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    if (fields.size() != 6 && fields.size() != 4) {
        error = "FEN has " + std::to_string(fields.size()) +
                " fields; expected 6 (placement, side, castling, en passant, half-moves, move number) or the "
                "first 4";
        return std::nullopt;
    }

    Position p{Position::Empty{}};
    int rank = 7, file = 0, pieces_of[2] = {0, 0}, kings[2] = {0, 0};
    auto rank_error = [&](const std::string& what) {
        error = "FEN rank " + std::to_string(rank + 1) + " " + what;
        return std::nullopt;
    };
    for (const char c : fields[0]) {
        if (c == '/') {
            if (file != 8)
                return rank_error("has " + std::to_string(file) + " squares; expected 8");
            if (--rank < 0) {
                error = "FEN placement has more than 8 ranks";
                return std::nullopt;
            }
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8)
                return rank_error("has more than 8 squares");
        } else if (const auto piece = Piece::from_symbol(c)) {
            if (file >= 8)
                return rank_error("has more than 8 squares");
            const int color = static_cast<int>(piece->color), type = static_cast<int>(piece->type);
            if (type == PAWN && (rank == 0 || rank == 7))
                return rank_error("has a pawn, which can never stand on the first or last rank");
            if (++pieces_of[color] > 16) {
                error = std::string("FEN gives ") + color_name(color) + " more than 16 pieces";
                return std::nullopt;
            }
            kings[color] += type == KING;
            put(p, rank * 8 + file, code(color, type));
            ++file;
        } else {
            return rank_error(std::string("has the character '") + c +
                              "', which is neither a piece letter nor 1-8");
        }
    }
    if (rank != 0 || file != 8) {
        if (rank > 0) {
            error = "FEN placement has " + std::to_string(8 - rank) + " ranks; expected 8";
            return std::nullopt;
        }
        return rank_error("has " + std::to_string(file) + " squares; expected 8");
    }
    for (int color : {0, 1})
        if (kings[color] != 1) {
            error = std::string("FEN gives ") + color_name(color) + " " + std::to_string(kings[color]) +
                    " kings; expected exactly one";
            return std::nullopt;
        }

    if (fields[1] == "w" || fields[1] == "b") {
        p.side_ = fields[1] == "w" ? Color::White : Color::Black;
    } else {
        error = "FEN side to move is \"" + std::string(fields[1]) + "\"; expected w or b";
        return std::nullopt;
    }

    if (fields[2] != "-") {
        for (const char c : fields[2]) {
            const auto at = std::string_view("KQkq").find(c);
            if (at == std::string_view::npos || (p.castling_ & (1 << at))) {
                error =
                    "FEN castling rights \"" + std::string(fields[2]) + "\" are not a selection of KQkq or -";
                return std::nullopt;
            }
            const int color = static_cast<int>(at / 2), home = color == 0 ? 0 : 56;
            const int rook = home + (at % 2 == 0 ? 7 : 0);
            if (p.board_[static_cast<std::size_t>(home + 4)] != code(color, KING) ||
                p.board_[static_cast<std::size_t>(rook)] != code(color, ROOK)) {
                error = std::string("FEN castling right ") + c + " needs the " + color_name(color) +
                        " king on " + Square::from_index(home + 4).name() + " and a rook on " +
                        Square::from_index(rook).name();
                return std::nullopt;
            }
            p.castling_ |= static_cast<std::uint8_t>(1 << at);
        }
    }

    if (fields[3] != "-") {
        const auto square = Square::parse(fields[3]);
        if (!square) {
            error = "FEN en passant field \"" + std::string(fields[3]) + "\" is not a square or -";
            return std::nullopt;
        }
        const int us = static_cast<int>(p.side_), sq = square->index();
        const int ahead = us == 0 ? -8 : 8; // toward the pawn that moved
        const bool fits = square->rank() == (us == 0 ? 5 : 2) && p.board_[static_cast<std::size_t>(sq)] < 0 &&
                          p.board_[static_cast<std::size_t>(sq - ahead)] < 0 &&
                          p.board_[static_cast<std::size_t>(sq + ahead)] == code(us ^ 1, PAWN);
        if (!fits) {
            error = "FEN en passant square " + square->name() + " has no " + color_name(us ^ 1) +
                    " pawn that could just have moved two squares past it";
            return std::nullopt;
        }
        p.en_passant_ = static_cast<std::int8_t>(sq);
    }

    p.halfmove_ = 0;
    p.fullmove_ = 1;
    if (fields.size() == 6) {
        const auto half = read_number(fields[4], 100000);
        const auto full = read_number(fields[5], 100000);
        if (!half) {
            error = "FEN half-move clock \"" + std::string(fields[4]) + "\" is not a number from 0 to 100000";
            return std::nullopt;
        }
        if (!full || *full < 1) {
            error = "FEN move number \"" + std::string(fields[5]) + "\" is not a number from 1 to 100000";
            return std::nullopt;
        }
        p.halfmove_ = *half;
        p.fullmove_ = *full;
    }

    const int them = static_cast<int>(p.side_) ^ 1;
    if (attacked(p, king(p, them), them ^ 1, occupied(p))) {
        error = std::string("FEN position has ") + color_name(them) + " in check with " +
                color_name(them ^ 1) + " to move";
        return std::nullopt;
    }
    return p;
}

std::optional<Position> Position::from_fen(std::string_view fen, std::string* error) {
    std::string text;
    auto position = PI::read_fen(fen, text);
    if (!position)
        set_error(error, text);
    return position;
}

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
    text += side_ == Color::White ? " w " : " b ";
    std::string rights;
    for (int i = 0; i < 4; ++i)
        if (castling_ & (1 << i))
            rights += "KQkq"[i];
    text += rights.empty() ? "-" : rights;
    text += ' ';
    text += en_passant_ >= 0 ? Square::from_index(en_passant_).name() : "-";
    text += ' ' + std::to_string(halfmove_) + ' ' + std::to_string(fullmove_);
    return text;
}

} // namespace chess
