#pragma once

// A chess position with its game record: the legal moves, playing and taking back moves, SAN,
// FEN, the end-of-game tests and the draws a player may claim. Qt-free.

#include "chess/rules/board_state.h"
#include "chess/rules/read_error.h"
#include "chess/rules/types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chess {

class Position {
public:
    static constexpr std::string_view START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The largest half-move clock and move number, the largest their type holds. FEN gives any
    // number up to it, and playing on leaves a count there rather than step past it, so every
    // position a game reaches has a FEN that reads back, however high the game began.
    static constexpr int LARGEST_COUNT = BoardState::LARGEST_COUNT;

    // The standard starting position, White to move, no moves played.
    Position();

    // Reads a FEN record: placement, side to move, castling rights, en passant square, and
    // optionally the half-move clock and move number (0 and 1 when both are left out). Besides the
    // syntax it rejects positions the rules cannot play from: not exactly one king a side, pawns on
    // the first or last rank, a castling right without its king and rook at home, an en passant
    // square with no pawn that could just have moved two squares, the side not to move in check.
    // On failure returns none and, if `error` is given, stores a one-line English explanation
    // such as "FEN rank 3 has 7 squares; expected 8" in it, or the fault as a value to word
    // elsewhere. Never throws for bad input.
    static std::optional<Position> from_fen(std::string_view fen, std::string* error = nullptr);
    static std::optional<Position> from_fen(std::string_view fen, ReadError* error);
    // The FEN record of the current position. The en passant square is written after every
    // two-square pawn advance, whether or not a capture is possible.
    std::string fen() const;

    Color side_to_move() const { return state_.side; }
    // The piece on a square, or none when it is empty.
    std::optional<Piece> piece_at(Square square) const;
    // The square of the king of a colour (every position has exactly one king a side).
    Square king_square(Color color) const;
    int halfmove_clock() const { return state_.halfmove; }
    int fullmove_number() const { return state_.fullmove; }

    // Every legal move, in a fixed order: by origin square index (a1, b1, ..., h8), then by
    // destination square index, then promotions queen, rook, bishop, knight. So among the moves
    // with one origin and destination the first is always the queen promotion.
    std::vector<Move> legal_moves() const;
    bool is_legal(const Move& move) const;

    // Plays a legal move and appends it to the move stack. Returns false and changes nothing when
    // the move is not legal here (a promotion move must name its piece).
    bool push(const Move& move);
    // Takes back the last move played; returns it, or none (changing nothing) when the stack is empty.
    std::optional<Move> pop();
    // The last move played, or none.
    std::optional<Move> last_move() const;
    // The moves played since the position was set up (start position or FEN), oldest first.
    const std::vector<Move>& move_stack() const { return moves_; }
    // The position the game began at, with no moves played: the one set up, which the moves of
    // move_stack() lead from to this one.
    Position start_position() const { return Position(start_); }

    // The side to move is in check.
    bool is_check() const;
    // The side to move is in check and has no legal move.
    bool is_checkmate() const;
    // The side to move is not in check and has no legal move.
    bool is_stalemate() const;
    // Neither side can ever mate: no pawns, rooks or queens, and either at most one knight or bishop
    // on the board, or only bishops, all standing on squares of one colour.
    bool is_insufficient_material() const;

    // Equal for two positions that count as the same for repetition: the same pieces on the same
    // squares, the same side to move, the same castling rights and the same en passant capture (an
    // en passant square that no pawn can legally take on counts as none). Positions that differ share
    // it only by a hashing accident too rare to matter.
    std::uint64_t repetition_key() const;
    // How often the current position has occurred since the position was set up, now included.
    int repetitions() const;
    // A draw may be claimed: the position has occurred three times.
    bool is_threefold_repetition() const;
    // A draw may be claimed: fifty moves by each side, a half-move clock of 100, without a capture or
    // a pawn move.
    bool is_fifty_moves() const;

    // Standard algebraic notation of a legal move in this position: "e4", "exd5", "Nbd7", "R1e2",
    // "Qh4xe1", "O-O", "O-O-O", "e8=Q", "dxe8=N+", "Qxf7#". En passant is written like any pawn
    // capture ("exd6"). Disambiguation by file, else by rank, else by both, and only when another
    // piece of the same kind could go to the same square. Returns an empty string for a move that
    // is not legal here.
    std::string san(const Move& move) const;
    // The legal move a SAN text names ("Nf3", "exd5", "O-O", "e8=Q+"; check marks and the annotation
    // marks "!" and "?" are ignored, "0-0" is accepted for castling), or coordinates name ("g1f3",
    // "e1g1", "d7d8q", "d7d8=Q"). None, with an explanation in `error`, for a text that is malformed,
    // names no legal move, or is ambiguous.
    std::optional<Move> parse_san(std::string_view text, std::string* error = nullptr) const;
    std::optional<Move> parse_san(std::string_view text, ReadError* error) const;
    // The legal move of a coordinate text ("e2e4", "e7e8q", castling as "e1g1"). None, with an
    // explanation in `error`, when the text is malformed or the move is not legal here.
    std::optional<Move> parse_uci(std::string_view text, std::string* error = nullptr) const;

private:
    // Counts on a copy of the board alone; the move record plays no part in it.
    friend std::uint64_t perft(const Position& position, int depth);

    explicit Position(const BoardState& state) : state_(state), start_(state) {}

    BoardState state_;
    // The board as it was set up, kept so that the start of a long game is had without taking
    // every move back.
    BoardState start_;
    std::vector<BoardState::Undo> undo_;
    std::vector<Move> moves_;
};

// Counts the leaf nodes of the tree of legal moves `depth` plies deep (1 for depth 0): the standard
// proof of a move generator against published counts. A depth below 0 counts as 0.
std::uint64_t perft(const Position& position, int depth);

} // namespace chess
