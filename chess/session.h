#pragma once

// One game as the Chess window plays it, Qt-free: the game with every move played, what it was read
// with, and the state around it that decides who may move — a claimed draw, an earlier position
// looked at, the piece of the next promotion, the side the computer plays, the hint shown. Every path that
// plays a move (a click, the computer's answer) asks hold() first, so that no flag kept elsewhere can let a
// move through that the session would refuse.

#include "chess/game_text.h"
#include "chess/rules/pgn.h"
#include "chess/rules/position.h"
#include "chess/uci_reply.h"
#include "common/kept_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chess {

// Who plays a move.
enum class Mover { Person, Computer };

// Why a move may not be played now, the first of these that holds; None when it may.
enum class Hold {
    None,
    DrawClaimed,   // a claimed draw ends the game until a move is taken back
    Browsing,      // an earlier position is shown (holds only the person: the computer's move ends it)
    ComputersTurn, // the person waits for the computer's move
    PersonsTurn,   // the computer plays no side, or not the side to move
    GameOver,      // the side to move has no legal move
};

// Steps through the positions of the game: Left, Right, Home and End.
enum class Browse { Back, Forward, Start, End };

// The engine's best move for the side to move, and its judgement of the position for that side.
struct Hint {
    Move move;
    std::optional<UciScore> score;
};

class GameSession {
public:
    // The start position, people playing both sides.
    GameSession() = default;

    // Begins another game, people playing both sides: `read` as it was read from PGN, its tags and
    // stated result kept, or a position set up here (a PgnGame with no tags and result "*").
    void start(PgnGame read);
    void start(Position position);

    // The game as it stands, with every move played.
    const Position& game() const { return game_; }

    Hold hold(Mover mover) const;
    bool may_play(Mover mover) const { return hold(mover) == Hold::None; }
    // Plays `move` for `mover` if it may play now and the move is legal; returns false, changing
    // nothing, otherwise. The game shows again, and the promotion choice ends.
    bool play(const Move& move, Mover mover);
    // Takes moves back until it is the person's turn: one move between people, and against the
    // computer its reply together with the person's move before it (only one while it thinks, or
    // when it opened the game). Ends a claimed draw, browsing and the promotion choice. Returns
    // false, changing nothing, when no move has been played.
    bool take_back();

    // The draw claimed, which ends the game until a move is taken back.
    std::optional<DrawClaim> claimed_draw() const { return claim_; }
    // Claims the draw the game as it stands allows, whatever position is looked at; then the game
    // shows again. Returns the claim, or none (changing nothing) when no draw can be claimed.
    std::optional<DrawClaim> claim_draw();

    // The number of moves after which the position shown stands, while an earlier one is looked at.
    std::optional<std::size_t> shown_moves() const { return shown_moves_; }
    // The position shown: the one browsed to, or the game's.
    const Position& shown_position() const { return browsed_ ? *browsed_ : game_; }
    // One step through the game; reaching its last move shows the game itself. Returns whether
    // the position shown changed.
    bool browse(Browse step);

    // The move a person typed, read in the game as it stands: SAN ("Nf3", "exd5", "O-O", "e8=N",
    // check marks allowed) or coordinates ("g1f3", "e7e8n"). Typing is forgiving where no other
    // move could be meant: a piece letter in lower case ("nf3") counts as the piece when the text
    // names no pawn move, and a pawn's move to the last rank that names no piece ("e8", "e7e8")
    // becomes the piece of the promotion choice, as a click makes it. None, with the fault of the
    // text as typed (or as read with the piece letter, where that reading found more), otherwise.
    std::optional<Move> read_move(std::string_view text, ReadError* error) const;

    // The piece the person's next promotion becomes; none for the queen.
    std::optional<PieceType> promotion_choice() const { return promotion_; }
    // Chooses `piece`, or goes back to the queen when it is chosen already.
    void choose_promotion(PieceType piece);
    void end_promotion_choice() { promotion_.reset(); }

    // The side the computer plays, if it plays one. A change ends the hint.
    std::optional<Color> computer_side() const { return computer_side_; }
    void set_computer_side(std::optional<Color> side);

    // The hint shown for the game as it stands. It lasts until the game or the position looked at
    // changes: a move, a move taken back, another game, a claimed draw, a step through the game.
    const std::optional<Hint>& hint() const { return hint_; }
    void show_hint(Hint hint) { hint_ = std::move(hint); }

    // The result to write: a claimed draw, else the result the game was read with while it stands as
    // read, else what the board says ("*" while the game goes on).
    std::string result() const;
    // The tags to write: the seven of every game first, in their order, with the values the game
    // was read with; those it lacks get the values of a game begun here (`today` as its date, the
    // computer named for the side it plays). The other tags follow as they were read, then SetUp
    // and FEN for a game set up elsewhere than the start, unless it was read with a FEN tag.
    std::vector<PgnTag> tags(std::string_view today) const;
    // The game as PGN with those tags and that result.
    std::string pgn(std::string_view today) const;

private:
    void show_moves(std::optional<std::size_t> moves);

    Position game_;
    // What the game was read with; no tags and "*" for a game begun here.
    std::vector<PgnTag> read_tags_;
    std::vector<Move> read_moves_;
    std::string stated_result_ = "*";
    std::optional<DrawClaim> claim_;
    std::optional<std::size_t> shown_moves_;
    // The position shown while browsing: the game's first shown_moves_ moves played from its start.
    std::optional<Position> browsed_;
    std::optional<PieceType> promotion_;
    std::optional<Color> computer_side_;
    std::optional<Hint> hint_;
};

// Reads a position given as FEN or a game given as PGN, as read_fen_or_pgn does, keeping a game's
// tags and result; a position comes as a game with no tags and no moves.
std::optional<PgnGame> read_game_or_position(std::string_view text, std::string* error = nullptr);
std::optional<PgnGame> read_game_or_position(std::string_view text, ReadError* error);

// A game left unfinished as it is kept between runs: the session (the game with its tags and stated
// result, the draw claimed, the side the computer plays), the computer's strength and whether the
// board was turned round. What is looked at, the promotion choice and the hint are of the moment.
struct KeptGame {
    GameSession session;
    int strength = 0;
    bool flipped = false;
};

// Whether a game is worth keeping: begun (a move played, or a position set up) and not ended on the
// board. A claimed draw is kept with its claim: a move taken back plays on.
bool worth_keeping(const GameSession& session);
// The kept text: the computer's side and strength, the board's turn, the claim, then the game as PGN
// with the tags `today` dates where the game has none.
std::string kept_text(const GameSession& session, int strength, bool flipped, std::string_view today);
// Damaged for any text that is not such a game: a strength outside [weakest, strongest], a game that
// is no PGN, a claim the game does not allow, a game ended on the board.
common::KeptReading<KeptGame> read_kept(std::string_view text, int weakest, int strongest);

} // namespace chess
