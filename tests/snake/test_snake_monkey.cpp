/*
 * Plays the snake window with a long random mix of ticks, keys, clicks and pointer moves, and
 * after the events compares the board with what the window shows. The step lambda makes one event
 * and notes beforehand whether the game was over; the check lambda then looks for a fault and uses
 * that note to spot a game that has just ended. Both share the counters of the test method by
 * reference. An empty string means that all is well, and the first other text fails the test.
 */
#include "tests/monkey.h"

#include "common/random.h"
#include "common/scores.h"
#include "snake/apple.h"
#include "snake_window_fixtures.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <set>
#include <utility>

namespace {

constexpr int EVENTS = 8000;

// A cell's coordinates are its top-left corner in scene units, not a column and row number, so
// they go into the rectangle unscaled.
QRectF cell_rect(snake::Cell c) {
    return QRectF(c.x, c.y, snake::BLOCK_SIZE, snake::BLOCK_SIZE);
}

// The range test is needed beside the remainders: a cell one block left of the scene has x =
// -BLOCK_SIZE, whose remainder is also 0.
bool on_grid(snake::Cell c) {
    return c.x >= 0 && c.x < snake::SCENE_WIDTH && c.y >= 0 && c.y < snake::SCENE_HEIGHT &&
           c.x % snake::BLOCK_SIZE == 0 && c.y % snake::BLOCK_SIZE == 0;
}

// The key of a player who heads for the apple: among the steps that do not run into anything, the
// one that brings the head nearest to it; the current heading when there is none.
int steering_key(const snake::Board& board) {
    struct Choice {
        snake::Direction direction;
        int key;
    };
    static constexpr Choice CHOICES[] = {{snake::Direction::Right, Qt::Key_Right},
                                         {snake::Direction::Left, Qt::Key_Left},
                                         {snake::Direction::Up, Qt::Key_Up},
                                         {snake::Direction::Down, Qt::Key_Down}};
    const snake::Cell head = board.body().front();
    // Without an apple the head is its own target. Every step then ends one block away, so the
    // first open direction in CHOICES is taken.
    const snake::Cell apple = board.apple() ? board.apple()->cell : head;
    // 0 stands for "nothing chosen yet", as no key in CHOICES has that value; best_distance means
    // nothing until best_key is set.
    int best_key = 0;
    int best_distance = 0;
    for (const Choice& choice : CHOICES) {
        if (choice.direction == snake::opposite(board.direction()))
            continue;
        const snake::Cell next = snake::step_from(head, choice.direction);
        // The tail's cell stays a candidate even when is_collision reports it, so a snake
        // following its own tail closely still has a way on.
        if (board.is_collision(next) && next != board.body().back())
            continue;
        const int distance = std::abs(next.x - apple.x) + std::abs(next.y - apple.y);
        // The strict comparison leaves ties to the earlier entry of CHOICES. With the apple one
        // block right and one block down, Right and Down both end one block from it, and Right
        // wins.
        if (best_key == 0 || distance < best_distance) {
            best_key = choice.key;
            best_distance = distance;
        }
    }
    if (best_key != 0)
        return best_key;
    for (const Choice& choice : CHOICES)
        if (choice.direction == board.direction())
            return choice.key;
    return Qt::Key_Right;
}

int recorded_games() {
    return fixtures::recorded_games(common::RecordKind::Snake);
}

} // namespace

class TestMonkeySnake : public QObject {
    Q_OBJECT

    // Everything that must hold between two events; empty when it all holds.
    static QString fault_in(const SnakeGame& g) {
        const auto& body = g.game().body();
        if (body.empty())
            return QStringLiteral("no snake");
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const snake::Cell c = body[i];
            if (!on_grid(c))
                return QStringLiteral("segment %1 at (%2, %3), off the grid").arg(i).arg(c.x).arg(c.y);
            if (!seen.insert({c.x, c.y}).second)
                return QStringLiteral("two segments at (%1, %2)").arg(c.x).arg(c.y);
            if (i > 0) {
                const snake::Cell p = body[i - 1];
                // Neighbours differ by one block along one axis. A diagonal pair adds up to two
                // blocks, and a pair at opposite edges to far more, so a body that wraps round the
                // scene is a fault too.
                if (std::abs(p.x - c.x) + std::abs(p.y - c.y) != snake::BLOCK_SIZE)
                    return QStringLiteral("segments %1 and %2 are not neighbours").arg(i - 1).arg(i);
            }
        }
        const auto& apple = g.game().apple();
        if (!apple || !on_grid(apple->cell))
            return QStringLiteral("no apple on the grid");

        // The scene: one rectangle per segment, in the body's order, the apple, and while the game
        // is over the dimming rectangle and the text; nothing else.
        const bool over = !g.overlay_items().empty();
        // Three segments make 4 items in a running game and 6 once it is over. The buttons are
        // widgets outside the scene, so they are counted separately below.
        const qsizetype expected_items = static_cast<qsizetype>(body.size()) + 1 + (over ? 2 : 0);
        if (g.scene()->items().size() != expected_items)
            return QStringLiteral("%1 scene items for %2 segments%3")
                .arg(g.scene()->items().size())
                .arg(body.size())
                .arg(over ? " and the overlay" : "");
        if (g.snake().size() != static_cast<qsizetype>(body.size()))
            return QStringLiteral("%1 segment items for %2 segments").arg(g.snake().size()).arg(body.size());
        for (qsizetype i = 0; i < g.snake().size(); ++i) {
            const QGraphicsRectItem* item = g.snake()[i];
            // rect() is in the item's own coordinates, so it gives the place in the scene only
            // while pos() is zero; an item moved with setPos would fail here.
            if (item->scene() != g.scene() || item->rect() != cell_rect(body[static_cast<std::size_t>(i)]) ||
                item->pos() != QPointF(0, 0))
                return QStringLiteral("segment item %1 is not where the segment is").arg(i);
        }
        if (!g.apple() || g.apple()->scene() != g.scene() || g.apple()->rect() != cell_rect(apple->cell) ||
            g.apple()->apple_type() !=
                QString::fromUtf8(snake::apple_type_name(apple->kind).data(),
                                  static_cast<qsizetype>(snake::apple_type_name(apple->kind).size())))
            return QStringLiteral("the apple item is not the board's apple");

        // Buttons of the overlay exist only while the game is over, three of them.
        int buttons = 0;
        // isHidden() tells whether the button itself is hidden, whatever the state of its window,
        // where isVisible() would also depend on the parents.
        for (const QPushButton* button : g.findChildren<QPushButton*>())
            buttons += !button->isHidden();
        if (buttons != (over ? 3 : 0))
            return QStringLiteral("%1 overlay buttons shown while the game %2")
                .arg(buttons)
                .arg(over ? "is over" : "runs");
        if (over && g.overlay_items().size() != 5)
            return QStringLiteral("%1 overlay entries").arg(g.overlay_items().size());

        // A pause holds only a running game, and shows as long as it lasts.
        const bool paused = SnakeGameTestAccess::paused(g);
        const bool running = SnakeGameTestAccess::running(g);
        // Once this has passed, paused and over exclude each other, which the messages below rely
        // on when they name a single state.
        if (paused && over)
            return QStringLiteral("paused on the game-over screen");
        if (g.pause_label()->isVisible() != paused)
            return QStringLiteral("the pause caption %1 while the game is %2")
                .arg(paused ? "hidden" : "shown")
                .arg(paused ? "paused" : "not paused");
        // The timer has to run exactly when the game is neither over nor paused, so both a timer
        // left running and one that never restarted are found.
        if (running != (!over && !paused))
            return QStringLiteral("the timer %1 while the game %2")
                .arg(running ? "runs" : "stands")
                .arg(over     ? "is over"
                     : paused ? "is paused"
                              : "runs");
        if (running && SnakeGameTestAccess::tick_interval(g) != g.game().delay())
            return QStringLiteral("timer interval %1 for a delay of %2")
                .arg(SnakeGameTestAccess::tick_interval(g))
                .arg(g.game().delay());
        if (g.game().delay() < snake::MIN_DELAY || g.game().delay() > snake::START_DELAY)
            return QStringLiteral("delay %1").arg(g.game().delay());
        if (g.game().score() < 0 ||
            g.score_label()->text() != QStringLiteral("Score: %1").arg(g.game().score()))
            return QStringLiteral("score label \"%1\" at score %2")
                .arg(g.score_label()->text())
                .arg(g.game().score());
        if (g.game().pending_turns() > snake::MAX_PENDING_TURNS)
            return QStringLiteral("%1 pending turns").arg(g.game().pending_turns());
        return {};
    }

private slots:
    void random_input_keeps_the_game_consistent() {
        // Stands ahead of the window because the number of records is compared directly with
        // games_over, which starts at zero.
        monkey::ScratchDirectory scratch;
        QVERIFY(scratch.ok());
        monkey::Monkey m;
        // Given m, so it is declared after it and destroyed before it.
        monkey::DialogCloser closer(m);

        SnakeGame g;
        QVERIFY(monkey::show_window(g));
        int ticks = 0;
        int games_over = 0;
        int windows_closed = 0;
        std::size_t longest = 0;
        bool was_over = false;
        const auto step = [&] {
            // Taken before the event, since check needs the state from before it to tell a game
            // that has just ended from one that ended earlier.
            was_over = !g.overlay_items().empty();
            // A player who paused comes back after a while.
            if (g.pause_label()->isVisible() && m.chance(20)) {
                // Ends the step here. When the chance fails, the paused game gets an ordinary
                // event from the bands below instead.
                m.key(g, m.chance(50) ? Qt::Key_P : Qt::Key_Escape);
                m.last_event += QStringLiteral(" (back from a pause)");
                return true;
            }
            // A running game gets mostly ticks and keys, some of them a player's steering toward the
            // apple; a finished one mostly presses on its buttons. Careful stretches, with few wild
            // keys, alternate with wild ones, so that some snakes grow long and fast.
            const bool careful = (m.event / 1000) % 2 == 1;
            // In a running game, rolls from 50 up to this bound steer and those from there to 84
            // press a random key: 83 and 84 in a careful stretch, 65 to 84 in a wild one.
            const int steering_end = careful ? 83 : 65;
            const int roll = m.uniform(0, 99);
            if (was_over ? roll < 10 : roll < 50) {
                // A careful player looks where the snake goes before every step.
                if (careful && !was_over)
                    m.key(g, steering_key(g.game()));
                // After a steering key the event's text is extended, not replaced, so that it
                // names both the key and the tick.
                m.last_event = careful && !was_over ? m.last_event + QStringLiteral(" (steering), tick")
                                                    : QStringLiteral("tick");
                // A tick drawn while the game is paused or over does nothing and is not counted,
                // though it still uses up an event.
                if (SnakeGameTestAccess::running(g)) {
                    ++ticks;
                    g.game_loop();
                }
            } else if (!was_over && roll < steering_end) {
                m.key(g, steering_key(g.game()));
                m.last_event += QStringLiteral(" (steering)");
            } else if (roll < (was_over ? 30 : 85)) {
                m.key(g, m.random_key());
            } else if (roll < (was_over ? 85 : 92)) {
                m.click(g, m.pointer_target(g, 70), Qt::LeftButton);
            } else if (roll < (was_over ? 90 : 95)) {
                m.click(g, m.pointer_target(g, 30), Qt::RightButton);
            } else {
                m.move(g, m.anywhere(g));
            }
            return true;
        };
        const auto check = [&] {
            longest = std::max(longest, g.game().body().size());

            QString fault = fault_in(g);
            // Each game that ends writes exactly one record.
            if (fault.isEmpty() && !was_over && !g.overlay_items().empty()) {
                ++games_over;
                // Totals are compared, so the third game to end must leave three records. A
                // missing record and a doubled one both show at once.
                if (recorded_games() != games_over)
                    fault = QStringLiteral("%1 records after %2 games").arg(recorded_games()).arg(games_over);
            }
            return fault;
        };
        // Exit closes the window; a player starts the program again.
        const QString failure = monkey::run(m, g, EVENTS, step, check, &windows_closed);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
        // Printed before the last two checks, so the figures are there even when one of them
        // fails.
        qInfo("%d events, %d ticks, %d games over, longest snake %zu, %d dialogs closed, %d window closes",
              EVENTS, ticks, games_over, longest, closer.dialogs_closed, windows_closed);
        // Without a finished game the record check above would never have run, and the test would
        // pass without having tried it.
        QVERIFY(games_over > 0);
        // Catches a record written after the last game over, which check would not see because it
        // counts records only when a game ends.
        QCOMPARE(recorded_games(), games_over);
    }
};

// The window and its buttons are widgets, which need the application object that this macro
// creates.
QTEST_MAIN(TestMonkeySnake)
#include "test_snake_monkey.moc"
