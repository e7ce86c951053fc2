#include "snake/board.h"

#include "common/random.h"

#include <QtTest>

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace snake;

Q_DECLARE_METATYPE(snake::AppleKind)
Q_DECLARE_METATYPE(snake::Direction)
Q_DECLARE_METATYPE(snake::Cell)

namespace snake {
// Readable failures: cells as (x, y) in scene pixels.
char* toString(const Cell& c) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(c.x).arg(c.y));
}
char* toString(const std::deque<snake::Cell>& body) {
    QStringList parts;
    for (const snake::Cell c : body)
        parts << QStringLiteral("(%1, %2)").arg(c.x).arg(c.y);
    return QTest::toString(parts.join(' '));
}
} // namespace snake

namespace {

// A cell by column and row, so positions read in grid terms.
Cell at(int col, int row) {
    return {col * BLOCK_SIZE, row * BLOCK_SIZE};
}

std::deque<Cell> cells(std::initializer_list<std::pair<int, int>> col_rows) {
    std::deque<Cell> out;
    for (auto [c, r] : col_rows)
        out.push_back(at(c, r));
    return out;
}

// A straight snake on row 5 with its head at column `length` heading right, tail at column 1.
std::deque<Cell> straight(int length) {
    std::deque<Cell> out;
    for (int i = 0; i < length; ++i)
        out.push_back(at(length - i, 5));
    return out;
}

// Every cell of the board once, row by row, turning at the ends like a ploughed field.
std::vector<Cell> serpentine() {
    std::vector<Cell> path;
    for (int r = 0; r < ROWS; ++r)
        for (int i = 0; i < COLS; ++i)
            path.push_back(at(r % 2 == 0 ? i : COLS - 1 - i, r));
    return path;
}

// An apple far from everything the tests move through.
constexpr ApplePlace OUT_OF_THE_WAY{{15 * BLOCK_SIZE, 11 * BLOCK_SIZE}, AppleKind::Green};

} // namespace

class TestSnakeBoard : public QObject {
    Q_OBJECT

    common::Random random;

private slots:
    void init() { random.seed(7); }

    void start_and_first_tick() {
        Board board(random);
        QCOMPARE(board.body(), cells({{3, 0}, {2, 0}, {1, 0}}));
        QCOMPARE(board.direction(), Direction::Right);
        QCOMPARE(board.score(), 0);
        QCOMPARE(board.delay(), 210);
        QVERIFY(board.apple());
        QVERIFY(!board.is_collision(board.apple()->cell));

        board.set_apple(OUT_OF_THE_WAY);
        const TickResult step = board.tick(random);
        QVERIFY(!step.collided);
        QCOMPARE(step.head, (Cell{256, 0}));
        QCOMPARE(step.tail_removed, 1);
        QVERIFY(!step.eaten);
        QCOMPARE(board.body(), cells({{4, 0}, {3, 0}, {2, 0}}));
        QVERIFY(!board.is_collision(64, 0)); // the old tail's cell is free again
    }

    void walls_end_the_game_data() {
        QTest::addColumn<Cell>("head");
        QTest::addColumn<Direction>("heading");
        QTest::newRow("right") << at(15, 4) << Direction::Right;
        QTest::newRow("top") << at(6, 0) << Direction::Up;
        QTest::newRow("left") << at(0, 4) << Direction::Left;
        QTest::newRow("bottom") << at(6, 11) << Direction::Down;
    }
    void walls_end_the_game() {
        QFETCH(Cell, head);
        QFETCH(Direction, heading);
        Board board(random);
        const std::deque<Cell> body{head}; // one segment: any heading is possible
        board.set_body(body, heading);
        board.set_apple(std::nullopt);
        const TickResult step = board.tick(random);
        QVERIFY(step.collided);
        QCOMPARE(board.body(), body);
        QCOMPARE(board.score(), 0);
    }

    // The tail is about to move on, but its cell still counts: circling a 2 x 2 block is fatal.
    void running_into_the_tail_cell() {
        Board board(random);
        const auto ring = cells({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
        board.set_body(ring, Direction::Left);
        board.set_apple(OUT_OF_THE_WAY);
        QVERIFY(board.turn(Direction::Down));
        QVERIFY(board.tick(random).collided);
        QCOMPARE(board.body(), ring);
    }

    void apple_kinds_data() {
        QTest::addColumn<AppleKind>("kind");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("length_after"); // from 3 segments
        QTest::newRow("Green") << AppleKind::Green << 10 << 4;
        QTest::newRow("Silver") << AppleKind::Silver << 25 << 4;
        QTest::newRow("Gold") << AppleKind::Gold << 50 << 4;
        QTest::newRow("Poison") << AppleKind::Poison << 0 << 2;
    }
    void apple_kinds() {
        QFETCH(AppleKind, kind);
        QFETCH(int, points);
        QFETCH(int, length_after);
        Board board(random);
        board.set_body(straight(3), Direction::Right);
        board.set_apple(ApplePlace{at(4, 5), kind});
        const TickResult step = board.tick(random);
        QVERIFY(!step.collided);
        QCOMPARE(step.eaten, std::optional<AppleKind>(kind));
        QCOMPARE(board.score(), points);
        QCOMPARE(static_cast<int>(board.body().size()), length_after);
        QCOMPARE(board.body().front(), at(4, 5));
        QCOMPARE(board.delay(), 204);
        // The new apple is placed before the head moves in: it may lie under the new head, never
        // under the rest of the body.
        QVERIFY(board.apple());
        QVERIFY(!board.is_collision(board.apple()->cell) || board.apple()->cell == board.body().front());
        for (std::size_t i = 1; i < board.body().size(); ++i)
            QVERIFY(board.apple()->cell != board.body()[i]);
    }

    // Two free cells left, one of them the apple's: once eaten, the next apple goes to either the
    // cell the head is entering or the other free cell, and over many draws to both.
    void the_cell_being_entered_may_get_the_apple() {
        const auto path = serpentine();
        const std::deque<Cell> body(path.rbegin() + 2, path.rend()); // head on path[189]
        const Cell entered = path[190];
        const Cell other = path[191];
        int under_the_head = 0;
        int elsewhere = 0;
        for (int i = 0; i < 40; ++i) {
            Board board(random);
            board.set_body(body, Direction::Left);
            board.set_apple(ApplePlace{entered, AppleKind::Green});
            const TickResult step = board.tick(random);
            QCOMPARE(step.eaten, std::optional<AppleKind>(AppleKind::Green));
            QCOMPARE(board.body().front(), entered);
            QVERIFY(board.apple());
            const Cell apple = board.apple()->cell;
            QVERIFY(apple == entered || apple == other);
            under_the_head += apple == entered;
            elsewhere += apple == other;
        }
        QVERIFY(under_the_head > 0);
        QVERIFY(elsewhere > 0);
    }

    void poison_halves_the_snake_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("left");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("5") << 5 << 3;
    }
    void poison_halves_the_snake() {
        QFETCH(int, length);
        QFETCH(int, left);
        Board board(random);
        const auto body = straight(length);
        board.set_body(body, Direction::Right);
        board.set_apple(ApplePlace{at(length + 1, 5), AppleKind::Poison});
        const TickResult step = board.tick(random);
        QVERIFY(!step.collided);
        QCOMPARE(step.tail_removed, length / 2 + 1);
        // The cut comes off the tail end; the front of the old body stays behind the new head.
        std::deque<Cell> expected(body.begin(), body.begin() + (left - 1));
        expected.push_front(at(length + 1, 5));
        QCOMPARE(board.body(), expected);
        QCOMPARE(board.score(), 0);
        QCOMPARE(board.delay(), 204);
    }

    // Every apple, poison too, takes 6 ms off until the floor of 90 ms: 20 apples from the first
    // game's 210 ms, 19 from a restarted game's 200 ms.
    void delay_reaches_its_floor_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("apples_to_floor");
        QTest::addColumn<int>("after_first");
        QTest::addColumn<int>("before_floor");
        QTest::newRow("first game") << 210 << 20 << 204 << 96;
        QTest::newRow("restarted") << 200 << 19 << 194 << 92;
    }
    void delay_reaches_its_floor() {
        QFETCH(int, start);
        QFETCH(int, apples_to_floor);
        QFETCH(int, after_first);
        QFETCH(int, before_floor);
        Board board(random, start);
        QCOMPARE(board.delay(), start);
        std::vector<int> delays;
        for (int i = 0; i < apples_to_floor + 2; ++i) {
            board.set_body(straight(1), Direction::Right);
            board.set_apple(ApplePlace{at(2, 5), i % 2 ? AppleKind::Poison : AppleKind::Gold});
            QVERIFY(board.tick(random).eaten);
            delays.push_back(board.delay());
        }
        QCOMPARE(delays.front(), after_first);
        QCOMPARE(delays[static_cast<std::size_t>(apples_to_floor - 2)], before_floor);
        QCOMPARE(delays[static_cast<std::size_t>(apples_to_floor - 1)], 90);
        QCOMPARE(delays.back(), 90);
        for (std::size_t i = 1; i + 1 < static_cast<std::size_t>(apples_to_floor); ++i)
            QCOMPARE(delays[i - 1] - delays[i], 6);
    }

    // 191 segments and the apple on the last free cell: the new apple can only go on the cell the
    // head is entering, the board is then full and the next tick ends the game.
    void last_free_cell() {
        const auto path = serpentine();
        std::deque<Cell> body(path.rbegin() + 1, path.rend()); // head on path[190], tail on path[0]
        Board board(random);
        board.set_body(body, Direction::Left);
        board.set_apple(ApplePlace{path.back(), AppleKind::Green});
        const TickResult step = board.tick(random);
        QVERIFY(!step.collided);
        QCOMPARE(step.head, path.back());
        QCOMPARE(static_cast<int>(board.body().size()), CELL_COUNT);
        QVERIFY(board.apple());
        QCOMPARE(board.apple()->cell, path.back());
        QCOMPARE(board.score(), 10);
        QVERIFY(board.tick(random).collided);
    }

    // A position with no free cell at all must not hang the apple search.
    void full_board_gets_no_apple() {
        const auto path = serpentine();
        Board board(random);
        board.set_body(std::deque<Cell>(path.rbegin(), path.rend()), Direction::Left);
        QVERIFY(!board.spawn_apple(random));
        QVERIFY(!board.apple());
    }

    void apple_kind_thresholds_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<AppleKind>("kind");
        QTest::newRow("0") << 0 << AppleKind::Poison;
        QTest::newRow("3") << 3 << AppleKind::Poison;
        QTest::newRow("4") << 4 << AppleKind::Gold;
        QTest::newRow("11") << 11 << AppleKind::Gold;
        QTest::newRow("12") << 12 << AppleKind::Silver;
        QTest::newRow("23") << 23 << AppleKind::Silver;
        QTest::newRow("24") << 24 << AppleKind::Green;
        QTest::newRow("99") << 99 << AppleKind::Green;
    }
    void apple_kind_thresholds() {
        QFETCH(int, k);
        QFETCH(AppleKind, kind);
        QCOMPARE(snake::apple_kind_for_draw(k), kind);
    }

    // Many spawns from a fixed seed: only free cells, every free cell reachable, and the kinds near
    // 76/12/8/4 %.
    void spawned_apples() {
        Board board(random);
        board.set_body(cells({{3, 0}, {2, 0}, {1, 0}}), Direction::Right);
        std::set<std::pair<int, int>> seen;
        std::map<AppleKind, int> kinds;
        const int spawns = 10000;
        for (int i = 0; i < spawns; ++i) {
            QVERIFY(board.spawn_apple(random));
            const ApplePlace apple = *board.apple();
            QVERIFY(!board.is_collision(apple.cell));
            seen.insert({apple.cell.x, apple.cell.y});
            ++kinds[apple.kind];
        }
        QCOMPARE(static_cast<int>(seen.size()), CELL_COUNT - 3);
        const auto near = [&](AppleKind kind, double percent) {
            return std::abs(100.0 * kinds[kind] / spawns - percent) < 1.5;
        };
        QVERIFY(near(AppleKind::Green, 76));
        QVERIFY(near(AppleKind::Silver, 12));
        QVERIFY(near(AppleKind::Gold, 8));
        QVERIFY(near(AppleKind::Poison, 4));
    }

    // Up then Left within one tick while heading right: the snake goes up, then left, and lives.
    // Comparing Left with the stored Up alone would turn it into its own neck.
    void quick_turns_are_kept() {
        Board board(random);
        board.set_body(cells({{4, 2}, {3, 2}, {3, 1}}), Direction::Right);
        board.set_apple(OUT_OF_THE_WAY);
        QVERIFY(board.turn(Direction::Up));
        QVERIFY(board.turn(Direction::Left));
        QCOMPARE(board.direction(), Direction::Up);
        QVERIFY(!board.tick(random).collided);
        QCOMPARE(board.body().front(), at(4, 1));
        QCOMPARE(board.direction(), Direction::Left);
        QVERIFY(!board.tick(random).collided);
        QCOMPARE(board.body().front(), at(3, 1));
        QCOMPARE(board.direction(), Direction::Left);
    }

    // Presses within one tick, heading right from (4, 5); the snake's next three heads.
    void turn_guard_data() {
        QTest::addColumn<std::vector<Direction>>("presses");
        QTest::addColumn<std::vector<bool>>("accepted");
        QTest::addColumn<std::vector<Cell>>("heads");
        using D = Direction;
        QTest::newRow("reverse refused")
            << std::vector{D::Left} << std::vector{false} << std::vector{at(5, 5), at(6, 5), at(7, 5)};
        QTest::newRow("same direction does not hold up the next turn")
            << std::vector{D::Right, D::Down} << std::vector{false, true}
            << std::vector{at(4, 6), at(4, 7), at(4, 8)};
        QTest::newRow("second turn may not reverse the first")
            << std::vector{D::Up, D::Down} << std::vector{true, false}
            << std::vector{at(4, 4), at(4, 3), at(4, 2)};
        QTest::newRow("two pending at most")
            << std::vector{D::Up, D::Right, D::Down} << std::vector{true, true, false}
            << std::vector{at(4, 4), at(5, 4), at(6, 4)};
        QTest::newRow("second turn checked against the first")
            << std::vector{D::Down, D::Left} << std::vector{true, true}
            << std::vector{at(4, 6), at(3, 6), at(2, 6)};
    }
    void turn_guard() {
        QFETCH(std::vector<Direction>, presses);
        QFETCH(std::vector<bool>, accepted);
        QFETCH(std::vector<Cell>, heads);
        Board board(random);
        board.set_body(cells({{4, 5}, {3, 5}, {2, 5}}), Direction::Right);
        board.set_apple(OUT_OF_THE_WAY);
        for (std::size_t i = 0; i < presses.size(); ++i)
            QCOMPARE(board.turn(presses[i]), accepted[i]);
        for (const Cell head : heads) {
            QVERIFY(!board.tick(random).collided);
            QCOMPARE(board.body().front(), head);
        }
    }

    // Apples come from the source the board is handed, never from the program's own: the same seed
    // places the same apples, and the program's source is left where it was.
    void the_given_source_places_the_apples() {
        common::Random program_before = common::rng();
        common::Random first(99), second(99);
        Board a(first), b(second);
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(a.apple(), b.apple());
            a.set_body(straight(3), Direction::Right);
            b.set_body(straight(3), Direction::Right);
            a.set_apple(ApplePlace{at(4, 5), AppleKind::Green});
            b.set_apple(ApplePlace{at(4, 5), AppleKind::Green});
            QVERIFY(a.tick(first).eaten);
            QVERIFY(b.tick(second).eaten);
        }
        QCOMPARE(a.apple(), b.apple());
        QCOMPARE(common::rng().uniform_int(0, 1 << 30), program_before.uniform_int(0, 1 << 30));
    }

    // A turn pressed while the game is over does not carry into the next game.
    void reset_starts_heading_right() {
        Board board(random);
        board.set_body(straight(1), Direction::Right);
        board.set_apple(ApplePlace{at(2, 5), AppleKind::Gold});
        QVERIFY(board.tick(random).eaten);
        board.set_body(cells({{4, 0}}), Direction::Up);
        QVERIFY(board.tick(random).collided);
        QVERIFY(board.turn(Direction::Left));
        board.reset(RESTART_DELAY, random);
        QCOMPARE(board.direction(), Direction::Right);
        QCOMPARE(board.pending_turns(), 0);
        QCOMPARE(board.body(), cells({{3, 0}, {2, 0}, {1, 0}}));
        QCOMPARE(board.score(), 0);
        QCOMPARE(board.delay(), 200);
        QVERIFY(board.apple());
    }
};

QTEST_APPLESS_MAIN(TestSnakeBoard)
#include "test_snake_board.moc"
