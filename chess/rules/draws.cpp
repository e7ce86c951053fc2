// The draws a player may claim: a position that has occurred three times, and fifty moves by each
// side without a capture or a pawn move.

#include "chess/rules/movegen.h"
#include "chess/rules/position.h"

#include <algorithm>

namespace chess {

using namespace movegen;

namespace {

constexpr int THREEFOLD = 3;
constexpr int FIFTY_MOVES = 100; // half-moves

// Fixed pseudo-random numbers, one for each thing a position is made of; a position's key is the
// exclusive or of those it has.
struct Keys {
    std::array<std::array<std::uint64_t, 64>, 16> piece{}; // [piece code][square]
    std::uint64_t black_to_move = 0;
    std::array<std::uint64_t, 16> castling{};  // [the four rights as bits]
    std::array<std::uint64_t, 8> en_passant{}; // [file]
};

constexpr Keys make_keys() {
    std::uint64_t state = 0x5eed0fc4e55c1a55ULL;
    auto next = [&state] {
        // splitmix64: well spread from any seed, and computable at compile time.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    Keys keys;
    for (auto& squares : keys.piece)
        for (auto& key : squares)
            key = next();
    keys.black_to_move = next();
    for (auto& key : keys.castling)
        key = next();
    for (auto& key : keys.en_passant)
        key = next();
    return keys;
}

inline constexpr Keys KEYS = make_keys();

} // namespace

std::uint64_t Position::repetition_key() const {
    std::uint64_t key = state_.side == Color::Black ? KEYS.black_to_move : 0;
    for (std::size_t square = 0; square < 64; ++square)
        if (state_.board[square] >= 0)
            key ^= KEYS.piece[static_cast<std::size_t>(state_.board[square])][square];
    key ^= KEYS.castling[state_.castling];
    if (state_.en_passant >= 0) {
        // Only a capture that can really be made sets this position apart.
        MoveList moves;
        generate(state_, moves);
        if (std::any_of(moves.begin(), moves.end(), [](std::uint16_t m) { return kind_of(m) == EN_PASSANT; }))
            key ^= KEYS.en_passant[static_cast<std::size_t>(state_.en_passant % 8)];
    }
    return key;
}

int Position::repetitions() const {
    // A capture, a pawn move or lost castling rights can never be undone, so only the positions
    // since the last of them, with the same side to move, can be the same as this one. The
    // half-move clock counts the first two; castling rights are part of the key.
    const std::uint64_t key = repetition_key();
    const std::size_t reach = std::min(moves_.size(), static_cast<std::size_t>(state_.halfmove));
    Position earlier = *this;
    int count = 1;
    for (std::size_t back = 1; back <= reach; ++back) {
        earlier.pop();
        if (back % 2 == 0 && earlier.repetition_key() == key)
            ++count;
    }
    return count;
}

bool Position::is_threefold_repetition() const {
    return repetitions() >= THREEFOLD;
}

bool Position::is_fifty_moves() const {
    return state_.halfmove >= FIFTY_MOVES;
}

} // namespace chess
