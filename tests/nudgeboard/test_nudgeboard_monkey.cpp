#include "tests/monkey.h"

#include "common/random.h"
#include "common/window.h"
#include "nudgeboard/Nudgeboard.h"
#include "tests/nudgeboard/nudgeboard_window_fixtures.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

using nudgeboard::Board;
using nudgeboard::CELL_COUNT;

namespace {

constexpr int EVENTS = 4000;

// Where the grid lies in the window.
constexpr int CELL_SIZE = 160;
constexpr int GRID_ORIGINX = (common::W_WIDTH - CELL_SIZE * CELL_COUNT) / 2;
constexpr int GRID_ORIGINY = 60;

std::optional<nudgeboard::Cell> cell_at(QPoint p) {
    const int size = CELL_SIZE * CELL_COUNT;
    if (p.x() < GRID_ORIGINX || p.x() >= GRID_ORIGINX + size || p.y() < GRID_ORIGINY ||
        p.y() >= GRID_ORIGINY + size)
        return std::nullopt;
    return nudgeboard::Cell{(p.y() - GRID_ORIGINY) / CELL_SIZE, (p.x() - GRID_ORIGINX) / CELL_SIZE};
}

// A point on a cell in the blank's row or column, the presses that slide something.
QPoint in_line_with_the_blank(monkey::Monkey& m, const Board& board) {
    const nudgeboard::Cell blank = nudgeboard::find_empty_cell(board);
    const bool same_row = m.chance(50);
    const int row = same_row ? blank.row : m.uniform(0, CELL_COUNT - 1);
    const int col = same_row ? m.uniform(0, CELL_COUNT - 1) : blank.col;
    return {GRID_ORIGINX + CELL_SIZE * col + m.uniform(0, CELL_SIZE - 1),
            GRID_ORIGINY + CELL_SIZE * row + m.uniform(0, CELL_SIZE - 1)};
}

// Solve's search has been asked for and its path has not come back yet. The search for a shortest
// solution (H, B) is not waited for: it moves nothing, and the next move makes it give up.
bool searching(const Nudgeboard& w) {
    return w.solving() && !w.playing_back();
}

// Where Solve's playback began: the board and the move count when its path came.
struct PlaybackStart {
    Board board{};
    int moves = 0;
};

// Everything that must hold between two events; empty when it all holds. `playback` is where the
// playback under way began.
QString fault_in(const Nudgeboard& w, const PlaybackStart& playback) {
    const nudgeboard::Order order = nudgeboard::flatten(w.game().board());
    if (!nudgeboard::is_permutation(order))
        return QStringLiteral("the cells are not 0 to 15 once each");
    // Sliding never leaves the positions that can reach the goal.
    if (!nudgeboard::is_solvable(order))
        return QStringLiteral("an unsolvable position");
    // The game's record of its moves leads from its deal to its board, one entry a move.
    nudgeboard::Board replayed = nudgeboard::board_from_order(w.game().deal());
    if (!nudgeboard::apply_path(replayed, w.game().moves_played()) || replayed != w.game().board() ||
        static_cast<std::size_t>(w.game().moves()) != w.game().moves_played().size())
        return QStringLiteral("the moves played do not lead from the deal to the board");
    if (w.game().moves() < 0)
        return QStringLiteral("%1 moves").arg(w.game().moves());
    if (w.elapsed_time() < 0 || w.elapsed_time() % 100 != 0)
        return QStringLiteral("clock at %1 ms").arg(w.elapsed_time());

    const bool goal = nudgeboard::is_goal(w.game().board());
    if (w.game().won() && !goal)
        return QStringLiteral("won on a position that is not the goal");
    // The playback's last move reaches the goal; the step after it ends the playback and the game.
    if (goal && !w.game().won() && !w.solving())
        return QStringLiteral("the goal is reached and nothing says so");
    if (w.game().won() && w.solving())
        return QStringLiteral("won while the solution still plays");
    if (w.reset_button()->isHidden() != w.game().won() || w.solve_button()->isHidden() != w.game().won())
        return QStringLiteral("Reset and Solve %1 after %2")
            .arg(w.reset_button()->isHidden() ? "hidden" : "shown")
            .arg(w.game().won() ? "a win" : "no win");
    if (w.reset_button()->isEnabled() == w.solving() || w.solve_button()->isEnabled() == w.solving())
        return QStringLiteral("Reset and Solve %1 while %2solving")
            .arg(w.solve_button()->isEnabled() ? "enabled" : "disabled")
            .arg(w.solving() ? "" : "not ");
    if (!w.solving() && w.playing_back())
        return QStringLiteral("the playback timer runs with no solution playing");
    // The winning move stops the clock.
    if (w.game().won() && w.clock_running())
        return QStringLiteral("the clock runs on after the win");
    if (!w.game().won() && !w.clock_running())
        return QStringLiteral("the clock stands during a game");
    // The hint marks a tile beside the blank: the first move of a solution.
    if (w.hint_cell()) {
        const nudgeboard::Cell blank = nudgeboard::find_empty_cell(w.game().board());
        if (w.game().won() ||
            std::abs(w.hint_cell()->row - blank.row) + std::abs(w.hint_cell()->col - blank.col) != 1)
            return QStringLiteral("a hint on cell (%1, %2), not beside the blank of a game in play")
                .arg(w.hint_cell()->row)
                .arg(w.hint_cell()->col);
    }
    // The playback has played the first moves of its path from where it began, and no more.
    if (w.playing_back()) {
        const nudgeboard::Path path = w.solution_path().value_or(nudgeboard::Path{});
        const int played = w.game().moves() - playback.moves;
        Board replayed = playback.board;
        if (played < 0 || static_cast<std::size_t>(played) > path.size() ||
            !nudgeboard::apply_path(replayed, nudgeboard::Path(path.begin(), path.begin() + played)) ||
            replayed != w.game().board())
            return QStringLiteral("%1 moves into a playback of %2 that is not its path")
                .arg(played)
                .arg(path.size());
    }
    return {};
}

} // namespace

class TestMonkeyNudgeboard : public QObject {
    Q_OBJECT
private slots:
    void random_input_keeps_the_game_consistent() {
        monkey::Monkey m;
        monkey::DialogCloser closer(m);

        Nudgeboard w;
        NudgeboardTestAccess::set_partition(w, nudgeboard_test::QUICK_PARTITION);
        QVERIFY(monkey::show_window(w));
        int slides = 0;
        int searches = 0;
        int playback_steps = 0;
        int wins = 0;
        qint64 search_ms = 0;
        Board board_before{};
        int moves_before = 0;
        bool was_won = false;
        bool was_solving = false;
        bool playback_ticked = false;
        PlaybackStart playback;
        std::optional<nudgeboard::Cell> pressed_cell;
        std::optional<nudgeboard::Direction> pressed_arrow;
        const auto step = [&] {
            board_before = w.game().board();
            moves_before = w.game().moves();
            was_won = w.game().won();
            was_solving = w.solving();
            playback_ticked = false;
            pressed_cell.reset();
            pressed_arrow.reset();

            // The playback gets more turns while it runs, or the game would hardly be played.
            int roll = m.uniform(0, 99);
            if (w.playing_back() && m.chance(60))
                roll = 90;
            if (roll < 45) {
                // Mostly presses that slide, some anywhere (the buttons included, seldom: each Solve
                // costs a whole search).
                const QPoint p =
                    m.chance(60) ? in_line_with_the_blank(m, w.game().board()) : m.pointer_target(w, 5);
                pressed_cell = cell_at(p);
                m.click(w, p, Qt::LeftButton);
            } else if (roll < 50) {
                m.click(w, m.pointer_target(w, 15), Qt::RightButton);
            } else if (roll < 62) {
                m.move(w, m.anywhere(w));
            } else if (roll < 70) {
                const int key = m.random_key();
                pressed_arrow = Nudgeboard::direction_for_key(key);
                m.key(w, key);
            } else if (roll < 85) {
                // The 100 ms clock, when it runs.
                m.last_event = QStringLiteral("clock tick");
                if (w.clock_running())
                    NudgeboardTestAccess::clock_tick(w);
            } else {
                // The 600 ms playback timer, when it runs.
                m.last_event = QStringLiteral("playback tick");
                if (w.playing_back()) {
                    ++playback_steps;
                    playback_ticked = true;
                    NudgeboardTestAccess::playback_step(w);
                }
            }
            // A search that an event started is waited for before the next one, so a run replays
            // the same whatever the speed of the machine.
            if (searching(w)) {
                ++searches;
                QElapsedTimer waited;
                waited.start();
                NudgeboardTestAccess::wait_for_search(w);
                search_ms += waited.elapsed();
                playback = {w.game().board(), w.game().moves()};
            }
            return true;
        };
        const auto check = [&] {
            QString fault = fault_in(w, playback);
            // A press on the grid during a game slides exactly what the rules slide, and counts it.
            if (fault.isEmpty() && pressed_cell && !was_won && !was_solving) {
                Board expected = board_before;
                const int shifted =
                    nudgeboard::slide_tiles(expected, pressed_cell->row, pressed_cell->col).value_or(0);
                slides += shifted > 0;
                if (w.game().board() != expected || w.game().moves() != moves_before + shifted)
                    fault = QStringLiteral("a press on cell (%1, %2) did not slide by the rules")
                                .arg(pressed_cell->row)
                                .arg(pressed_cell->col);
            }
            // An arrow during a game moves the tile beside the blank into it, or nothing at the edge.
            if (fault.isEmpty() && pressed_arrow && !was_won && !was_solving) {
                Board expected = board_before;
                const nudgeboard::Cell tile = nudgeboard::tile_for_direction(expected, *pressed_arrow);
                const int shifted = nudgeboard::slide_tiles(expected, tile.row, tile.col).value_or(0);
                slides += shifted > 0;
                if (w.game().board() != expected || w.game().moves() != moves_before + shifted || shifted > 1)
                    fault = QStringLiteral("an arrow did not slide by the rules");
            }
            // A playback step is one move of the blank to a neighbouring cell.
            if (fault.isEmpty() && playback_ticked && w.solving()) {
                const nudgeboard::Cell from = nudgeboard::find_empty_cell(board_before);
                const nudgeboard::Cell to = nudgeboard::find_empty_cell(w.game().board());
                if (std::abs(from.row - to.row) + std::abs(from.col - to.col) != 1 ||
                    w.game().moves() != moves_before + 1)
                    fault = QStringLiteral("playback step %1 is not one move")
                                .arg(w.game().moves() - playback.moves);
            }
            if (fault.isEmpty() && was_solving && !w.solving() && !w.game().won())
                fault = QStringLiteral("the solution played out without reaching the goal");
            wins += w.game().won() && !was_won;
            return fault;
        };
        const QString failure = monkey::run(m, w, EVENTS, step, check);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
        qInfo("%d events, %d slides, %d searches (%lld ms), %d playback steps, %d wins", EVENTS, slides,
              searches, static_cast<long long>(search_ms), playback_steps, wins);
        QVERIFY(slides > 0);
        QVERIFY(searches > 0);
    }
};

QTEST_MAIN(TestMonkeyNudgeboard)
#include "test_nudgeboard_monkey.moc"
