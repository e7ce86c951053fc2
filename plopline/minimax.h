#pragma once

#include "board.h"
#include "game.h"

#include <array>
#include <cstdint>
#include <vector>

namespace plopline {

// The levels "Hard" and "Master": a fixed ladder of rules (opening, win, block, own double
// threat, the person's double threat) and, when none applies, a depth-limited alpha-beta search.
// The computer is yellow and maximizes; red minimizes. Scores are from yellow's side.
//
// The levels must keep playing exactly as they always have, quirks included: a line scores the
// same at any depth, and the memo table keeps a value without the bounds it was found under.

constexpr int WIN_SCORE = 100000;

// The column order of every search node: the centre first, then outward, left before right.
constexpr std::array<int, COLS> CENTRE_OUT = {3, 2, 4, 1, 5, 0, 6};

// Which rule settled a decision.
enum class DecisionStep { NoMove, Opening, Win, Block, OwnDoubleThreat, PersonDoubleThreat, Search };

struct Decision {
    int column = -1;
    DecisionStep step = DecisionStep::NoMove;
    int depth = 0;          // search depth below the root move; 0 when a rule decided
    std::int64_t nodes = 0; // positions visited by minimax_with_memo
    // The search value of each root move, NOT_SEARCHED for the columns the search did not try.
    static constexpr int NOT_SEARCHED = -WIN_SCORE - 1;
    std::array<int, COLS> root_scores{NOT_SEARCHED, NOT_SEARCHED, NOT_SEARCHED, NOT_SEARCHED,
                                      NOT_SEARCHED, NOT_SEARCHED, NOT_SEARCHED};
};

// The memo table of one decision, keyed by (position hash, depth, maximizing), only ever used
// at depths 1 and 2 (it holds depths up to 3); plus the count of visited positions.
class Memo {
public:
    Memo();
    const int* find(int hash, int depth, bool maximizing) const;
    void store(int hash, int depth, bool maximizing, int value);
    std::int64_t nodes = 0;

private:
    static int key(int hash, int depth, bool maximizing);
    std::vector<int> values_; // UNSET where no value is held
};

// XOR over the discs of ((row * 7 + col) * 3 + value) * 73; below 2^14.
int position_hash(const Board& board);

// The depth of the search below the root move for a grid holding `discs` discs.
int search_depth(int discs, Level level);

// The score of four cells on a line, from yellow's side.
int score_window(const std::array<int, 4>& window);

// The static evaluation of a grid without a line, from yellow's side.
int evaluate_board(const Board& board);

// Whether a disc of `player` in `col` would leave that player at least two columns that each
// win at once. Counts columns only; it does not ask whether they can both be answered.
bool simulate_win_in_two(Board& board, int col, int player);

// The search value of the grid with `depth` plies left to look at.
int minimax_with_memo(Board& board, int depth, int alpha, int beta, bool maximizing, Memo& memo);

// The decision for `level` (Hard or Master; any other level searches as Master does). The
// board is used for trial discs and is the same again on return.
Decision ai_minimax(Board& board, Level level);

} // namespace plopline
