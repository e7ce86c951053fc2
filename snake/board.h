#pragma once

// The rules of Snake without a window: the grid of 64-pixel cells, the snake's body, the apple, the
// score, the tick interval and the turns the player has asked for. The window (SnakeGame) owns one
// Board, calls tick() from its timer and mirrors every change onto its scene.
//
// Cells are named by their top-left corner in scene pixels, as the window draws them, so the numbers
// a test or a tool sees are the ones on screen: x in 0, 64, …, 960 and y in 0, 64, …, 704.

#include <deque>
#include <optional>
#include <string_view>

namespace common {
class Random;
}

namespace snake {

// The field is 16 cells by 12; the window makes it fill its client area, cell for cell.
constexpr int COLS = 16;
constexpr int ROWS = 12;
constexpr int BLOCK_SIZE = 64;
constexpr int SCENE_WIDTH = COLS * BLOCK_SIZE;  // 1024
constexpr int SCENE_HEIGHT = ROWS * BLOCK_SIZE; // 768
constexpr int CELL_COUNT = COLS * ROWS;         // 192

constexpr int START_DELAY = 210;   // ms, the first game after the program starts
constexpr int RESTART_DELAY = 200; // ms, every game started with Play Again
constexpr int DELAY_DECREMENT = 6; // ms, taken off the interval by every apple, poison included
constexpr int MIN_DELAY = 90;      // ms, the interval never gets shorter

// Turns pressed faster than the snake moves wait for their ticks, but only this many: a player
// mashing keys should not steer the snake several ticks into the future.
constexpr int MAX_PENDING_TURNS = 2;

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(Cell, Cell) = default;
};

enum class Direction { Right, Left, Up, Down };

Direction opposite(Direction d);
// The neighbouring cell one step in direction d (possibly off the grid).
Cell step_from(Cell c, Direction d);

enum class AppleKind { Green, Silver, Gold, Poison };

// The kind for a draw k of 0..99: 76 % Green, 12 % Silver, 8 % Gold, 4 % Poison.
AppleKind apple_kind_for_draw(int k);
// Points an apple is worth; Poison is worth none (it shortens the snake instead).
int apple_points(AppleKind kind);
// The kind's name as the game shows and stores it: "Green", "Silver", "Gold", "Poison".
std::string_view apple_type_name(AppleKind kind);
// How many segments a Poison apple cuts from a snake of `length` segments: length div 2 + 1.
int poison_cut(int length);
// The interval after one more apple.
int next_delay(int delay);

struct ApplePlace {
    Cell cell;
    AppleKind kind = AppleKind::Green;
    friend bool operator==(const ApplePlace&, const ApplePlace&) = default;
};

// What one tick did, for the window to mirror: on a collision nothing changed; otherwise
// `tail_removed` segments went from the tail end (0 when an apple made the snake grow), a new head
// was added at `head`, and when `eaten` is set the apple was replaced by a new one.
struct TickResult {
    bool collided = false;
    Cell head;
    int tail_removed = 0;
    std::optional<AppleKind> eaten;
};

class Board {
public:
    // A fresh game: the start snake heading right, an apple, score 0 and the given interval.
    explicit Board(common::Random& random, int start_delay = START_DELAY);

    // Starts a new game on the same board, as Play Again does.
    void reset(int start_delay, common::Random& random);

    // Puts the three start segments (192, 0), (128, 0), (64, 0) in place of the whole body and heads
    // the snake right.
    void init_snake();

    // Replaces the apple by one on a randomly drawn free cell. Returns false (and leaves no apple)
    // only when the snake covers every cell, which a game never reaches at this point.
    bool spawn_apple(common::Random& random);

    // Whether the cell with top-left (x, y) is off the grid or under any segment, the tail included.
    bool is_collision(int x, int y) const;
    bool is_collision(Cell c) const { return is_collision(c.x, c.y); }

    // A turn asked for by the player. It is refused when it would reverse the step taken just before
    // it (the last step the snake took, or the turn queued before it), repeats that direction, or
    // the queue is full. Returns whether it was queued.
    bool turn(Direction d);

    // One step of the snake; `random` places the next apple when this one is eaten.
    TickResult tick(common::Random& random);

    // Head first, tail last.
    const std::deque<Cell>& body() const { return body_; }
    const std::optional<ApplePlace>& apple() const { return apple_; }
    int score() const { return score_; }
    int delay() const { return delay_; }
    // The heading of the next step.
    Direction direction() const { return pending_.empty() ? heading_ : pending_.front(); }
    int pending_turns() const { return static_cast<int>(pending_.size()); }

    // Positions for tests and tools. `heading` is the direction of the step that brought the head
    // where it is; the caller keeps the body a chain of neighbouring cells.
    void set_body(std::deque<Cell> body, Direction heading);
    void set_apple(std::optional<ApplePlace> apple) { apple_ = apple; }
    void set_delay(int delay) { delay_ = delay; }

private:
    std::deque<Cell> body_;
    std::optional<ApplePlace> apple_;
    int score_ = 0;
    int delay_ = START_DELAY;
    Direction heading_ = Direction::Right; // the direction of the last step taken
    std::deque<Direction> pending_;
};

} // namespace snake
