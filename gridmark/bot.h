#pragma once

#include "board.h"

#include <array>
#include <optional>
#include <string_view>

namespace gridmark {

// The computer player. It always plays O: its own mark is NOUGHT and the opponent's CROSS,
// whatever `turn` holds; the window asks it only when O is to move.

// A uniformly random empty cell, or none on a full board.
std::optional<Cell> get_random_move(const Board& board);

// Win, else block, else (with the positional steps, as on "Hard") centre, corners, sides,
// else a random empty cell. Trial marks go into the live board and are taken out again.
std::optional<Cell> get_good_move(Board& board, bool positional_steps);

// The bot's cell for a level: "Easy", "Medium" or "Hard"; none for "Local", any other text,
// or a full board.
std::optional<Cell> get_bot_move(Board& board, std::string_view difficulty);

// For callers without a window (the command-line tool): the nine cells in row-major order,
// each EMPTY, CROSS or NOUGHT. The side to move follows from the counts of marks. Gives none
// when the cells could not arise in a game (a value out of range, impossible counts), when a
// line is already complete, when the board is full, or for a level without a bot.
std::optional<Cell> bot_move_for_cells(const std::array<int, CELL_COUNT * CELL_COUNT>& cells,
                                       std::string_view difficulty);

} // namespace gridmark
