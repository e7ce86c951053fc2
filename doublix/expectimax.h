#pragma once

// The strong hint of Doublix: an expectimax search that weighs every place and value the next tile
// can take, as the game draws them, and looks several moves ahead. The greedy solver (solver.h) stays
// the AI Solver button's player; this is what H shows.
//
// The search runs on a packed copy of the board, one 64-bit word with a 4-bit exponent per cell, so
// that a move is four lookups in a table of all 65536 rows. Everything is deterministic: the same board
// always gets the same answer, whatever the machine's speed.

#include "board.h"

#include <cstdint>
#include <optional>

namespace doublix {

// Cell (row, column) holds log2 of its tile, 0 when empty, in bits 4 * (4 * row + column) up.
using PackedBoard = std::uint64_t;

// The largest tile a packed cell holds, 2^15.
inline constexpr int MAX_PACKED_TILE = 1 << 15;

// Whether every tile fits a packed cell; pack() wants such a board.
bool fits_packed(const Board& board);
PackedBoard pack(const Board& board);
Board unpack(PackedBoard board);
// The packed board after a move, before its random tile. Two 2^15 tiles merge into another 2^15,
// since no larger exponent fits: the search is never asked about boards that far on.
PackedBoard packed_move(PackedBoard board, Direction direction);

// What the search scores the boards at its leaves by: the sum of a score of each of the four rows
// and four columns, for room to move, neighbours that merge, lines that climb one way and tiles kept
// few. The board must fit the packed cells.
double expectimax_evaluation(const Board& board);
// What a board no move changes is worth to the search: below every board that can still move, by
// far, whatever its shape.
double expectimax_dead_end();

// A branch less likely than this to happen is scored as it stands instead of searched further: it
// weighs too little in the average to change the choice, and it is where most of the tree lies.
inline constexpr double CUTOFF_CHANCE = 1e-4;

// What one search found and how much it looked at.
struct ExpectimaxResult {
    std::optional<Direction> direction; // none exactly when no direction changes the board
    double value = 0;                   // its expected evaluation; 0 where the greedy solver answered
    int depth = 0;                      // moves looked ahead, the first one included
    long long evaluations = 0;          // boards scored at the leaves
};

// The direction with the highest expected evaluation, ties going to the first of Left, Right, Up,
// Down. The board must pass is_valid_board(). A board with a tile above MAX_PACKED_TILE, which only a
// game of tens of thousands of moves could reach, gets the greedy solver's answer.
ExpectimaxResult expectimax_search(const Board& board);
// The same search to a fixed depth (1 scores the boards the moves leave as they stand), for the tests
// and the benchmark.
ExpectimaxResult expectimax_search(const Board& board, int depth);
std::optional<Direction> best_direction(const Board& board);

} // namespace doublix
