// Follows the H hint (the expectimax search) from new Doublix games, seeded 1, 2, ..., with the tiles
// placed by the game's own rules, and counts the games that reach 2048 and 4096. A game stops at
// 4096: what comes after tells nothing more about these two counts and would triple the run.
// The time of every hint is taken, since H must answer at once: the mean and the slowest, both as
// the clock on the wall sees them and as processor time, which other programs running alongside
// disturb less. Build in Release and run it alone; 100 games take the best part of an hour.
//   bench_doublix_hint [GAMES]

#include "doublix/board.h"
#include "doublix/expectimax.h"

#include "common/random.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

using namespace doublix;

namespace {

constexpr int DEFAULT_GAMES = 100;
constexpr int GOAL_TILE = 2048;
constexpr int STOP_TILE = 4096;

struct DepthTotals {
    long long hints = 0;
    double seconds = 0;
    double slowest = 0;
    long long evaluations = 0;
    long long most_evaluations = 0;
};

struct Totals {
    int games = 0;
    int reached_goal = 0;
    int reached_stop = 0;
    long long hints = 0;
    double hint_seconds = 0;
    double slowest_hint = 0;
    double hint_cpu_seconds = 0;
    double slowest_hint_cpu = 0;
    Board slowest_board{};
    std::map<int, int> highest_tiles; // highest tile reached -> games
    std::map<int, DepthTotals> by_depth;
};

void play(std::uint64_t seed, Totals& totals) {
    common::Random random(seed);
    GameState game;
    game.new_game(random);
    while (max_tile(game.board()) < STOP_TILE) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu_start = std::clock();
        const ExpectimaxResult hint = expectimax_search(game.board());
        const double cpu_seconds = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        totals.hint_cpu_seconds += cpu_seconds;
        totals.slowest_hint_cpu = std::max(totals.slowest_hint_cpu, cpu_seconds);
        DepthTotals& depth = totals.by_depth[hint.depth];
        ++depth.hints;
        depth.seconds += seconds;
        depth.slowest = std::max(depth.slowest, seconds);
        depth.evaluations += hint.evaluations;
        depth.most_evaluations = std::max(depth.most_evaluations, hint.evaluations);
        ++totals.hints;
        totals.hint_seconds += seconds;
        if (seconds > totals.slowest_hint) {
            totals.slowest_hint = seconds;
            totals.slowest_board = game.board();
        }
        if (!hint.direction)
            break;
        game.move_tiles(*hint.direction, random);
    }
    const int highest = max_tile(game.board());
    ++totals.games;
    totals.reached_goal += highest >= GOAL_TILE;
    totals.reached_stop += highest >= STOP_TILE;
    ++totals.highest_tiles[highest];
    std::printf("  seed %3llu: %5d moves, %6d points, highest tile %5d\n",
                static_cast<unsigned long long>(seed), game.moves(), game.points(), highest);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_GAMES;
    std::printf("Doublix hint: following H from %d new games, seeds 1 to %d, until %d or a dead end\n", games,
                games, STOP_TILE);
    Totals totals;
    for (int seed = 1; seed <= games; ++seed)
        play(static_cast<std::uint64_t>(seed), totals);

    std::printf("  highest tile reached:\n");
    for (const auto& [tile, count] : totals.highest_tiles)
        std::printf("    %6d  %4d games\n", tile, count);
    std::printf("  by depth: hints, mean and slowest ms, mean and most boards scored\n");
    for (const auto& [depth, d] : totals.by_depth)
        std::printf("    %d  %7lld  %7.2f %7.2f  %9.0f %9lld\n", depth, d.hints,
                    1000 * d.seconds / static_cast<double>(d.hints), 1000 * d.slowest,
                    static_cast<double>(d.evaluations) / static_cast<double>(d.hints), d.most_evaluations);
    std::printf("  slowest hint on:");
    for (const Row& row : totals.slowest_board)
        for (const int value : row)
            std::printf(" %d", value);
    std::printf("\n");
    std::printf("RESULT reached_2048 %d of %d games\n", totals.reached_goal, totals.games);
    std::printf("RESULT reached_4096 %d of %d games\n", totals.reached_stop, totals.games);
    std::printf("RESULT mean_hint %.2f ms\n", 1000 * totals.hint_seconds / static_cast<double>(totals.hints));
    std::printf("RESULT slowest_hint %.2f ms\n", 1000 * totals.slowest_hint);
    std::printf("RESULT mean_hint_cpu %.2f ms\n",
                1000 * totals.hint_cpu_seconds / static_cast<double>(totals.hints));
    std::printf("RESULT slowest_hint_cpu %.2f ms\n", 1000 * totals.slowest_hint_cpu);
    return 0;
}
