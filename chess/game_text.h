#pragma once

// The texts the Chess window shows beside the board: the status line and the numbered move list.
// Qt-free, so the command-line tool can print them for any position.

#include "chess/rules/position.h"
#include "chess/rules/sentence.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chess {

// What a position's status line says, the first of these that holds: checkmate (with the winner),
// stalemate, a draw by insufficient material, check (with the side in check), or whose move it is.
// Repetition and the fifty-move rule are not looked at. status_text words it.
enum class StatusKind { Checkmate, Stalemate, InsufficientMaterial, Check, ToMove };
struct GameStatus {
    StatusKind kind;
    Color side; // the winner of a checkmate, else the side to move
};
GameStatus game_status(const Position& position);

// The status line, in English unless `in_language` gives another language: "Checkmate! Black Wins"
// (or White), "Stalemate! Game is Drawn", "Draw by Insufficient Material", "White is in Check" (or
// Black), "White to Move" (or Black).
std::string status_text(const Position& position, Translate in_language = as_written);

// Adds the SAN text of a move by `mover` in move `fullmove` to a numbered move list: White's moves
// open a new entry "12. Nf3", Black's are appended to the last one as " Nc6", or open the list as
// "12... Nc6" in a game that began with Black to move.
void append_to_move_list(std::vector<std::string>& entries, int fullmove, Color mover, std::string_view san);

// The draws a player may claim.
enum class DrawClaim { Repetition, FiftyMoves };

// The draw the side to move may claim in a game still going on: threefold repetition, else fifty
// moves without a capture or a pawn move; none when neither holds or no move is left to play.
std::optional<DrawClaim> claimable_draw(const Position& position);

} // namespace chess
