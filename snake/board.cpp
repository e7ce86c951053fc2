/*
 * Plays the game on a body held as a deque of cells, head first, with no clock or drawing of its
 * own. Key presses pass through turn() into a short queue; tick() takes at most one of them, tests
 * the cell ahead, then moves, grows or shortens the body. Eating also scores, shortens the delay
 * and places a new apple around the body as it then stands. The delay is only a number here: the
 * caller has to apply it.
 */
#include "snake/board.h"

#include "common/random.h"

#include <algorithm>
#include <utility>

namespace snake {

Direction opposite(Direction d) {
    switch (d) {
    case Direction::Right:
        return Direction::Left;
    case Direction::Left:
        return Direction::Right;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    }
    return d;
}

Cell step_from(Cell c, Direction d) {
    switch (d) {
    case Direction::Right:
        return {c.x + BLOCK_SIZE, c.y};
    case Direction::Left:
        return {c.x - BLOCK_SIZE, c.y};
    case Direction::Up:
        return {c.x, c.y - BLOCK_SIZE};
    case Direction::Down:
        return {c.x, c.y + BLOCK_SIZE};
    }
    return c;
}

// The bounds must be tested from the highest down: a draw of 11 fails 24 and 12 and so is Gold,
// while 3 fails all three and is Poison.
AppleKind apple_kind_for_draw(int k) {
    if (k >= 24)
        return AppleKind::Green;
    if (k >= 12)
        return AppleKind::Silver;
    if (k >= 4)
        return AppleKind::Gold;
    return AppleKind::Poison;
}

int apple_points(AppleKind kind) {
    switch (kind) {
    case AppleKind::Green:
        return 10;
    case AppleKind::Silver:
        return 25;
    case AppleKind::Gold:
        return 50;
    case AppleKind::Poison:
        return 0;
    }
    return 0;
}

std::string_view apple_type_name(AppleKind kind) {
    switch (kind) {
    case AppleKind::Green:
        return "Green";
    case AppleKind::Silver:
        return "Silver";
    case AppleKind::Gold:
        return "Gold";
    case AppleKind::Poison:
        return "Poison";
    }
    return "Green";
}

// Never more than the length itself for a snake of one segment or more, so tick() cannot pop from
// an empty body. A length of 7 loses 4 and, with the new head, ends at 4; a length of 2 loses both
// and keeps just the new head.
int poison_cut(int length) {
    return length / 2 + 1;
}

// From 200 the interval is 92 after 18 apples; the 19th gives 90, not 86.
int next_delay(int delay) {
    return std::max(MIN_DELAY, delay - DELAY_DECREMENT);
}

Board::Board(common::Random& random, int start_delay) {
    reset(start_delay, random);
}

void Board::reset(int start_delay, common::Random& random) {
    apple_.reset();
    score_ = 0;
    delay_ = start_delay;
    init_snake();
    // Comes after init_snake(), since free cells are judged against the new body.
    spawn_apple(random);
}

void Board::init_snake() {
    body_.clear();
    for (int i = 0; i < 3; ++i)
        body_.push_back({BLOCK_SIZE * (3 - i), 0});
    heading_ = Direction::Right;
    pending_.clear();
}

bool Board::spawn_apple(common::Random& random) {
    apple_.reset();
    // Drawing until a free cell comes up only ends if there is one; a game always leaves one (the
    // cell the head is about to enter), but a position set up by hand need not.
    bool any_free = false;
    for (int y = 0; y < SCENE_HEIGHT && !any_free; y += BLOCK_SIZE)
        for (int x = 0; x < SCENE_WIDTH && !any_free; x += BLOCK_SIZE)
            any_free = !is_collision(x, y);
    if (!any_free)
        return false;

    Cell cell;
    do {
        cell.x = BLOCK_SIZE * random.uniform_int(0, COLS - 1);
        cell.y = BLOCK_SIZE * random.uniform_int(0, ROWS - 1);
    } while (is_collision(cell));
    apple_ = ApplePlace{cell, apple_kind_for_draw(random.uniform_int(0, 99))};
    return true;
}

bool Board::is_collision(int x, int y) const {
    if (x < 0 || x >= SCENE_WIDTH || y < 0 || y >= SCENE_HEIGHT)
        return true;
    return std::ranges::find(body_, Cell{x, y}) != body_.end();
}

bool Board::turn(Direction d) {
    // Compared with the last queued turn, not the current heading: while heading right, Up then
    // Left is accepted and turns the snake round over two ticks, but Left alone is refused.
    const Direction before = pending_.empty() ? heading_ : pending_.back();
    if (d == before || d == opposite(before) || pending_.size() >= MAX_PENDING_TURNS)
        return false;
    pending_.push_back(d);
    return true;
}

TickResult Board::tick(common::Random& random) {
    TickResult result;
    if (body_.empty()) {
        // Only a hand-made position can get here; there is no head to move.
        result.collided = true;
        return result;
    }
    const Direction step = direction();
    if (!pending_.empty())
        pending_.pop_front();
    result.head = step_from(body_.front(), step);
    // Tested before the tail moves, so entering the cell the tail is about to leave also ends the
    // game.
    if (is_collision(result.head)) {
        result.collided = true;
        return result;
    }
    heading_ = step;

    if (apple_ && apple_->cell == result.head) {
        const AppleKind kind = apple_->kind;
        result.eaten = kind;
        if (kind == AppleKind::Poison) {
            const int cut = poison_cut(static_cast<int>(body_.size()));
            for (int i = 0; i < cut; ++i)
                body_.pop_back();
            result.tail_removed = cut;
        }
        score_ += apple_points(kind);
        delay_ = next_delay(delay_);
        // The new head is not in the body yet, so the cell it enters counts as free here: even a
        // snake about to fill the board gets its apple.
        spawn_apple(random);
    } else {
        body_.pop_back();
        result.tail_removed = 1;
    }
    body_.push_front(result.head);
    return result;
}

void Board::set_body(std::deque<Cell> body, Direction heading) {
    body_ = std::move(body);
    heading_ = heading;
    // Turns still queued were checked against the old heading and might reverse the new one.
    pending_.clear();
}

} // namespace snake
