// The optimal solver on deals made as the game makes them: the pattern databases' build time and
// size, then nodes and processor time per deal, with the median and the worst.
//
//   nudgeboard_par_bench [DEALS [SEED]]     defaults: 100 deals, seed 2026
//
// Every path is replayed to the goal, and its length is checked against a second search over a
// different partition, whose bound is a different one: two admissible searches that agree on every
// deal. Two deep positions whose shortest lengths are published are solved first.

#include "common/random.h"
#include "nudgeboard/optimal_solver.h"
#include "nudgeboard/pattern_database.h"
#include "nudgeboard/search_space.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Groups of other shapes: 1 2 / 5 6 / 9 / 13 down the left, 3 4 / 7 8 / 11 12 on the right.
const nudgeboard::Partition CROSS_CHECK = {{1, 2, 5, 6, 9, 13}, {3, 4, 7, 8, 11, 12}, {10, 14, 15}};

// Two positions of the classic set of 100 random instances, turned half a turn so that the blank's
// home is bottom right as here, with their published shortest lengths.
struct Known {
    nudgeboard::Order start;
    std::size_t length;
};
const Known KNOWN[] = {{{13, 6, 8, 12, 15, 14, 0, 10, 11, 7, 4, 5, 9, 1, 3, 2}, 57},
                       {{10, 5, 1, 0, 15, 9, 13, 14, 2, 8, 4, 7, 6, 12, 11, 3}, 55}};

double seconds_of(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The searches run on this thread alone; the tables are built on several.
double cpu_seconds() {
    return seconds_of(CLOCK_THREAD_CPUTIME_ID);
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const int deals = argc > 1 ? std::atoi(argv[1]) : 100;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
    if (deals <= 0) {
        std::fprintf(stderr, "usage: nudgeboard_par_bench [DEALS [SEED]]\n");
        return 2;
    }

    const double build_started = seconds_of(CLOCK_PROCESS_CPUTIME_ID);
    const double build_wall_started = seconds_of(CLOCK_MONOTONIC);
    const auto databases = nudgeboard::PatternDatabases::build(nudgeboard::STANDARD_PARTITION);
    const double build_seconds = seconds_of(CLOCK_PROCESS_CPUTIME_ID) - build_started;
    const double build_wall = seconds_of(CLOCK_MONOTONIC) - build_wall_started;
    const auto check = nudgeboard::PatternDatabases::build(CROSS_CHECK);
    if (!databases || !check)
        return 2;
    std::printf("pattern databases 6-6-3: %.1f MB, built in %.2f s of processor time, %.2f s on the clock\n",
                static_cast<double>(databases->bytes()) / 1e6, build_seconds, build_wall);

    int failures = 0;
    for (const Known& known : KNOWN) {
        const auto path = nudgeboard::optimal_search(nudgeboard::board_from_order(known.start), *databases);
        const bool good = path && path->size() == known.length;
        failures += good ? 0 : 1;
        std::printf("published position: %zu moves, %s %zu\n", path ? path->size() : 0,
                    good ? "as published:" : "FAILED, published", known.length);
    }

    common::rng().seed(seed);
    std::printf("%d deals dealt from seed %llu\n", deals, static_cast<unsigned long long>(seed));
    std::printf("%5s %4s %12s %9s %6s\n", "deal", "len", "nodes", "cpu ms", "check");
    std::vector<std::uint64_t> nodes;
    std::vector<double> seconds;
    for (int i = 1; i <= deals; ++i) {
        const nudgeboard::Board board =
            nudgeboard::board_from_order(nudgeboard::random_solvable_order(common::rng()));
        nudgeboard::OptimalStats stats;
        const double started = cpu_seconds();
        const std::optional<nudgeboard::Path> path =
            nudgeboard::optimal_search(board, *databases, nullptr, &stats);
        seconds.push_back(cpu_seconds() - started);
        nodes.push_back(stats.nodes);

        nudgeboard::Board replayed = board;
        const std::optional<nudgeboard::Path> other = nudgeboard::optimal_search(board, *check);
        const bool good = path && nudgeboard::apply_path(replayed, *path) && nudgeboard::is_goal(replayed) &&
                          other && other->size() == path->size();
        failures += good ? 0 : 1;
        std::printf("%5d %4zu %12llu %9.1f %6s\n", i, path ? path->size() : 0,
                    static_cast<unsigned long long>(stats.nodes), seconds.back() * 1e3,
                    good ? "ok" : "FAILED");
        std::fflush(stdout);
    }

    std::printf("\nnodes: median %llu, worst %llu\n", static_cast<unsigned long long>(median(nodes)),
                static_cast<unsigned long long>(*std::max_element(nodes.begin(), nodes.end())));
    std::printf("processor time: median %.1f ms, worst %.1f ms\n", median(seconds) * 1e3,
                *std::max_element(seconds.begin(), seconds.end()) * 1e3);
    std::printf("optimal and legal on %d of %d deals\n", deals - failures, deals);
    std::printf("RESULT database_build_cpu %.2f s\n", build_seconds);
    std::printf("RESULT database_build_wall %.2f s\n", build_wall);
    std::printf("RESULT database_size %.1f MB\n", static_cast<double>(databases->bytes()) / 1e6);
    std::printf("RESULT median_nodes %llu\n", static_cast<unsigned long long>(median(nodes)));
    std::printf("RESULT worst_nodes %llu\n",
                static_cast<unsigned long long>(*std::max_element(nodes.begin(), nodes.end())));
    std::printf("RESULT median_cpu %.1f ms\n", median(seconds) * 1e3);
    std::printf("RESULT worst_cpu %.1f ms\n", *std::max_element(seconds.begin(), seconds.end()) * 1e3);
    std::printf("RESULT optimal_deals %d of %d\n", deals - failures, deals);
    return failures == 0 ? 0 : 1;
}
