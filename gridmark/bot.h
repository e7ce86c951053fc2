#pragma once

#include "board.h"
#include "game.h"

#include <optional>

namespace common {
class Random;
}

namespace gridmark {

// The computer player. It always plays O: its own mark is NOUGHT and the opponent's CROSS,
// whatever the side to move; choose_cell asks it only when O is to move. The uniform choices
// draw from the `random` they are handed.

// A uniformly random empty cell, or none on a full board.
std::optional<Cell> get_random_move(const Board& board, common::Random& random);

// Win, else block, else (with the positional steps, as on "Hard") centre, corners, sides,
// else a random empty cell. Trial marks go into the live board and are taken out again.
std::optional<Cell> get_good_move(Board& board, bool positional_steps, common::Random& random);

// O's cell on this board for a level: Easy random, Medium win-block-random, Hard win-block-centre-
// corners-sides; none for Local or a full board.
std::optional<Cell> get_bot_move(Board& board, Level level, common::Random& random);

// The bot's reply in a game, what the window and the command-line tool ask: its cell for the
// level when it has the move (a computer level, the game still playing, O to move), none otherwise.
std::optional<Cell> choose_cell(const Game& game, Level level, common::Random& random);

} // namespace gridmark
