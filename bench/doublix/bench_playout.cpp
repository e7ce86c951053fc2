// Plays whole Doublix games out with the greedy solver, as the AI Solver button does, from a fixed
// set of seeded starts. The play-out runs inside one click handler and freezes the window until it
// ends, so the time of the longest game matters as much as the throughput. Build in Release.

#include "doublix/board.h"
#include "doublix/solver.h"

#include "common/random.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>

using namespace doublix;

namespace {

constexpr int GAMES = 300;
constexpr std::uint64_t FIRST_SEED = 1000;

struct Totals {
    long long moves = 0;
    long long points = 0;
    double seconds = 0;
    double longest_game_ms = 0;
    std::map<int, int> highest_tiles; // highest tile reached -> games
};

Totals play_out_all() {
    Totals totals;
    for (int game_number = 0; game_number < GAMES; ++game_number) {
        common::Random random(FIRST_SEED + static_cast<std::uint64_t>(game_number));
        GameState game;
        game.new_game(random);
        const auto start = std::chrono::steady_clock::now();
        while (const auto direction = find_best_move(game.board()))
            game.move_tiles(*direction, random);
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        totals.seconds += seconds;
        totals.longest_game_ms = std::max(totals.longest_game_ms, seconds * 1000);
        totals.moves += game.moves();
        totals.points += game.points();
        ++totals.highest_tiles[max_tile(game.board())];
    }
    return totals;
}

} // namespace

int main() {
    play_out_all(); // warm-up
    const Totals totals = play_out_all();

    std::printf("Doublix greedy play-out: %d games from seeds %llu to %llu\n", GAMES,
                static_cast<unsigned long long>(FIRST_SEED),
                static_cast<unsigned long long>(FIRST_SEED + GAMES - 1));
    std::printf("  moves %lld, points %lld (fixed by the seeds)\n", totals.moves, totals.points);
    std::printf("  mean moves per game %.1f, mean points per game %.1f\n",
                static_cast<double>(totals.moves) / GAMES, static_cast<double>(totals.points) / GAMES);
    std::printf("  highest tile reached:\n");
    for (const auto& [tile, games] : totals.highest_tiles)
        std::printf("    %6d  %4d games  %5.1f %%\n", tile, games, 100.0 * games / GAMES);
    std::printf("RESULT games_per_second %.1f games/s\n", GAMES / totals.seconds);
    std::printf("RESULT moves_per_second %.0f moves/s\n", static_cast<double>(totals.moves) / totals.seconds);
    std::printf("RESULT longest_game %.2f ms\n", totals.longest_game_ms);
    return 0;
}
