#pragma once

// One game of noughts and crosses: the board, whose turn it is, how the game stands and the marks
// played so far. The window holds one Game and only paints it; the tests and the command-line
// tool play through the same object.

#include "board.h"

#include "common/kept_text.h"
#include "common/levels.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridmark {

// The levels of the start menu. Local is two people at one screen; every other level is a
// computer level, in which the person plays X and the bot O.
enum class Level { Local, Easy, Medium, Hard };

// Every level, in the order of their values: the start menu offers them so, and hands a choice back
// as the value.
inline constexpr common::LevelTable<Level, 4> LEVELS{{
    {Level::Local, "Local"},
    {Level::Easy, "Easy"},
    {Level::Medium, "Medium"},
    {Level::Hard, "Hard"},
}};
static_assert(common::in_value_order(LEVELS));

// The level a window plays at until one is chosen, and a kept game's until it is read.
inline constexpr Level DEFAULT_LEVEL = Level::Medium;

// The level whose key is `text`; none for any other text, another spelling included.
std::optional<Level> parse_level(std::string_view text);
std::string_view level_name(Level level);
constexpr bool has_bot(Level level) {
    return level != Level::Local;
}

enum class Outcome { Playing, CrossWins, NoughtWins, Draw };

// What became of a mark asked for.
enum class MoveResult {
    Placed,    // the mark of the side to move is on the board and the turn has passed
    OffBoard,  // no such cell; nothing changed
    CellTaken, // the cell holds a mark already; nothing changed
    GameOver,  // a line is complete or the board is full; nothing changed
};

class Game {
public:
    // A new game: every cell empty, X to move.
    Game() = default;

    // A game standing at `board`, for tests and tools. The counts of marks decide whose turn it is
    // (X opens, so X has as many marks as O or one more); the marks count as moves played, crosses
    // and noughts taken alternately, each in row-major order. Gives none for a cell value other
    // than EMPTY, CROSS or NOUGHT and for counts that no game reaches.
    static std::optional<Game> from_board(const Board& board);

    // Places the mark of the side to move in an empty cell of a game still being played, passes
    // the turn, and settles the outcome: the first complete line in scan order wins, a full board
    // without one is a draw.
    MoveResult play(Cell cell);

    // Takes the last mark back off the board: the turn returns to its side and a result it made
    // is gone. Gives the cell, or none when no mark has been played.
    std::optional<Cell> undo();
    // Takes marks back until the person is to move again: between two people the last mark only;
    // against the bot its reply and the person's mark before it, or only the person's mark when
    // that came last. Gives how many marks went (0 when there were none).
    int take_back(Level level);

    const Board& board() const { return board_; }
    int at(Cell cell) const { return board_.at(cell); }
    // CROSS or NOUGHT: the mark the next placed cell receives. The turn passes with every mark,
    // the winning one included.
    int turn() const { return turn_; }
    Outcome outcome() const { return outcome_; }
    bool is_over() const { return outcome_ != Outcome::Playing; }
    // The line that won the game, the only one highlighted; none while playing and after a draw.
    std::optional<Line> winning_line() const;
    bool is_winning_square(int row, int col) const;
    int move_count() const { return static_cast<int>(moves_.size()); }
    // Begun and not over: the only game worth keeping between runs.
    bool under_way() const { return move_count() > 0 && !is_over(); }
    // The cells marked, first move first.
    const std::vector<Cell>& moves() const { return moves_; }

    // In a computer level the bot plays O: whether it has the move now.
    bool bot_to_move(Level level) const {
        return has_bot(level) && outcome_ == Outcome::Playing && turn_ == NOUGHT;
    }

private:
    void settle_outcome();

    Board board_;
    int turn_ = CROSS;
    Outcome outcome_ = Outcome::Playing;
    std::vector<Cell> moves_;
};

// A game left unfinished, with the level it was played at, as it is kept between runs.
struct KeptGame {
    Game game;
    Level level = DEFAULT_LEVEL;
};

// The kept text: the level, the marks in the order played (cells numbered 0 to 8 row by row from the
// top left), then the board they make, to be read at a glance and checked.
std::string kept_text(const Game& game, Level level);
// The game again, its marks replayed by the rules, so that what Ctrl+Z takes back is there too.
// Damaged for any text that is not a game still being played with that board.
common::KeptReading<KeptGame> read_kept(std::string_view text);

} // namespace gridmark
