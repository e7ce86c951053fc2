// Times the perfect solver on positions of the end, the middle and the beginning of a game, made
// here by playing random games and solved by the solver itself; then how often the hint can be
// worked out within its second, by the number of discs on the grid. Build in Release for
// meaningful figures.
//
//     bench_plopline_exact [--empty]     --empty also solves the empty grid, which takes minutes

#include "plopline/computer.h"
#include "plopline/perfect_hint.h"
#include "plopline/solver.h"

#include "common/random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace plopline;

namespace {

// Processor time of this thread: on a busy machine the wall clock also counts the time the
// scheduler gave to others.
double cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// A column as people pick one at random: a line to make is made, a line the opponent could make
// next is blocked where one disc can, and a column under the opponent's line is avoided while
// another is left.
int sensible_column(const BitPosition& position, common::Random& random) {
    std::vector<int> columns;
    for (int col = 0; col < COLS; ++col)
        if (position.can_play(col) && position.is_winning_move(col))
            return col;
    const std::uint64_t safe = position.non_losing_moves();
    for (int col = 0; col < COLS; ++col)
        if (position.can_play(col) && (safe == 0 || (safe & BitPosition::column_cells(col))))
            columns.push_back(col);
    return random.choice(columns);
}

// A position of `discs` discs from a game played by sensible_column. None when the game ended
// first, or when the side to move can make a line at once (no search needed).
std::optional<BitPosition> played_position(common::Random& random, int discs) {
    BitPosition position;
    while (position.moves() < discs) {
        if (position.can_win_next() || position.non_losing_moves() == 0)
            return std::nullopt;
        position.play(sensible_column(position, random));
    }
    if (position.can_win_next())
        return std::nullopt;
    return position;
}

std::vector<BitPosition> positions(common::Random& random, int count, int fewest, int most) {
    std::vector<BitPosition> found;
    while (static_cast<int>(found.size()) < count)
        if (const auto position = played_position(random, random.uniform_int(fewest, most)))
            found.push_back(*position);
    return found;
}

template <class T> double mean(const std::vector<T>& values) {
    double sum = 0;
    for (const T v : values)
        sum += static_cast<double>(v);
    return sum / static_cast<double>(values.size());
}

template <class T> T worst(const std::vector<T>& values) {
    return *std::max_element(values.begin(), values.end());
}

// Each position solved on its own, with a table emptied before it.
void run_kind(const char* kind, const std::vector<BitPosition>& kind_positions, int fewest, int most) {
    Solver solver;
    std::vector<double> times;
    std::vector<std::int64_t> nodes;
    for (const BitPosition& position : kind_positions) {
        solver.clear();
        const std::int64_t first_node = solver.nodes();
        const double start = cpu_ms();
        solver.solve(position);
        times.push_back(cpu_ms() - start);
        nodes.push_back(solver.nodes() - first_node);
    }
    std::printf("%-9s %3zu positions of %2d to %2d discs  time mean %8.3f ms worst %9.3f ms  "
                "nodes mean %10.0f worst %10lld\n",
                kind, kind_positions.size(), fewest, most, mean(times), worst(times), mean(nodes),
                static_cast<long long>(worst(nodes)));
    std::printf("RESULT %s_mean %.3f ms\n", kind, mean(times));
    std::printf("RESULT %s_worst %.3f ms\n", kind, worst(times));
    std::printf("RESULT %s_nodes_mean %.0f nodes\n", kind, mean(nodes));
    std::printf("RESULT %s_nodes_worst %lld nodes\n", kind, static_cast<long long>(worst(nodes)));
}

// How often the hint's column is found within its second, for positions of each number of discs
// from random games: a table of the window's size, fresh for each position.
void run_hint_alone() {
    common::Random random(2026);
    constexpr int PER_COUNT = 6;
    constexpr int GROUP = 4; // disc counts per line of the summary
    std::printf("hints found within %lld s, a fresh table for each, %d positions of each number of discs:\n",
                static_cast<long long>(HINT_TIME.count()), PER_COUNT);
    int group_found = 0;
    for (int discs = 0; discs < 24; ++discs) {
        int found = 0;
        double slowest = 0;
        for (int i = 0; i < PER_COUNT; ++i) {
            std::optional<BitPosition> position;
            while (!position)
                position = played_position(random, discs);
            Solver solver(HINT_TABLE_BITS);
            SolveLimits limits;
            limits.max_time = HINT_TIME;
            const double start = cpu_ms();
            if (solver.best_move(*position, limits)) {
                ++found;
                slowest = std::max(slowest, cpu_ms() - start);
            }
        }
        std::printf("  %2d discs: %d of %d, the slowest found in %.0f ms\n", discs, found, PER_COUNT,
                    slowest);
        group_found += found;
        if (discs % GROUP == GROUP - 1) {
            std::printf("RESULT hints_%d_to_%d_discs %.0f %%\n", discs - GROUP + 1, discs,
                        100.0 * group_found / (GROUP * PER_COUNT));
            group_found = 0;
        }
    }
}

// Games against Master in which the person, red, asks for the hint before every move and then
// plays sensible_column; one solver for the whole game, as in the window.
void run_hint_in_games() {
    common::Random random(77);
    constexpr int GAMES = 20;
    int asked = 0;
    int found = 0;
    std::vector<int> misses_by_disc(CELLS, 0);
    for (int game = 0; game < GAMES; ++game) {
        Solver solver(HINT_TABLE_BITS);
        BitPosition position;
        while (position.moves() < CELLS) {
            int col = -1;
            if (position.to_move() == RED) {
                SolveLimits limits;
                limits.max_time = HINT_TIME;
                ++asked;
                if (solver.best_move(position, limits))
                    ++found;
                else
                    ++misses_by_disc[static_cast<std::size_t>(position.moves())];
                col = sensible_column(position, random);
            } else {
                col = choose_column(position.board(), Level::Master, random);
            }
            const bool won = position.is_winning_move(col);
            position.play(col);
            if (won)
                break;
        }
    }
    std::printf("hints in %d games against Master: %d asked, %d found within %lld s; missed at", GAMES, asked,
                found, static_cast<long long>(HINT_TIME.count()));
    for (int discs = 0; discs < CELLS; ++discs)
        if (misses_by_disc[static_cast<std::size_t>(discs)] > 0)
            std::printf(" %d discs (%d)", discs, misses_by_disc[static_cast<std::size_t>(discs)]);
    std::printf("\n");
    std::printf("RESULT hints_missed_per_game %.2f\n", static_cast<double>(asked - found) / GAMES);
    std::printf("RESULT hints_found_in_games %.0f %%\n", 100.0 * found / asked);
}

void run_empty() {
    Solver solver(24, nullptr);
    const double start = cpu_ms();
    const int score = *solver.solve(BitPosition());
    const double seconds = (cpu_ms() - start) / 1e3;
    std::printf("empty grid without a book: score %d in %.0f s, %lld nodes\n", score, seconds,
                static_cast<long long>(solver.nodes()));
    std::printf("RESULT empty_grid %.0f s\n", seconds);
}

} // namespace

int main(int argc, char** argv) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    common::Random random(20260126);
    // The beginning is where the search is long: fewer positions, and none before the seventh disc
    // (those are the hint's business below).
    run_kind("end", positions(random, 400, 28, 36), 28, 36);
    run_kind("middle", positions(random, 200, 14, 27), 14, 27);
    run_kind("beginning", positions(random, 30, 7, 13), 7, 13);
    run_hint_alone();
    run_hint_in_games();
    if (empty)
        run_empty();
    return 0;
}
