// Times the decisions of the "Hard" and "Master" computer over a fixed set of mid-game
// positions. The decision runs inside a timer handler of the window, so it has to stay far
// below one frame. Build in Release for meaningful figures.

#include "plopline/minimax.h"

#include "common/random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace plopline;

namespace {

constexpr int POSITIONS = 60;
// Each decision is timed this often and its fastest run kept, so that other work on the
// machine does not show up as a slow decision.
constexpr int REPEATS = 5;

// Random play from an empty grid to an odd number of discs (yellow to move) without a line;
// only positions that the rule steps leave to the search are kept, as those are what costs.
std::vector<Board> mid_game_positions() {
    common::Random random(20260101);
    std::vector<Board> positions;
    while (static_cast<int>(positions.size()) < POSITIONS) {
        const int discs = 2 * random.uniform_int(4, 13) + 1; // 9 to 27
        Board board;
        int player = RED;
        bool line = false;
        for (int n = 0; n < discs && !line; ++n) {
            const int col = random.choice(board.valid_columns());
            line = board.simulate_move(col, player);
            board[board.get_next_open_row(col)][col] = player;
            player = other_player(player);
        }
        if (line)
            continue;
        Board probe = board;
        if (ai_minimax(probe, Level::Hard).step == DecisionStep::Search)
            positions.push_back(board);
    }
    return positions;
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Processor time of this thread: on a busy machine the wall clock also counts the time the
// scheduler gave to others.
double cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double wall_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void run(const char* name, Level level, const std::vector<Board>& positions) {
    std::vector<double> wall, cpu;
    std::vector<std::int64_t> nodes;
    for (const Board& position : positions) {
        Board board = position;
        double fastest_wall = 1e9;
        double fastest_cpu = 1e9;
        Decision decision;
        for (int run = 0; run < REPEATS; ++run) {
            const double wall_start = wall_ms();
            const double cpu_start = cpu_ms();
            decision = ai_minimax(board, level);
            fastest_cpu = std::min(fastest_cpu, cpu_ms() - cpu_start);
            fastest_wall = std::min(fastest_wall, wall_ms() - wall_start);
        }
        wall.push_back(fastest_wall);
        cpu.push_back(fastest_cpu);
        nodes.push_back(decision.nodes);
        if (!(board == position))
            std::printf("  the grid changed during a decision!\n");
    }
    std::printf("%-6s %zu positions  wall median %.3f ms worst %.3f ms  cpu median %.3f ms worst %.3f ms  "
                "nodes median %lld worst %lld\n",
                name, positions.size(), median(wall), *std::max_element(wall.begin(), wall.end()),
                median(cpu), *std::max_element(cpu.begin(), cpu.end()), static_cast<long long>(median(nodes)),
                static_cast<long long>(*std::max_element(nodes.begin(), nodes.end())));
    std::printf("RESULT %s_median %.3f ms\n", name, median(cpu));
    std::printf("RESULT %s_worst %.3f ms\n", name, *std::max_element(cpu.begin(), cpu.end()));
    std::printf("RESULT %s_nodes_worst %lld nodes\n", name,
                static_cast<long long>(*std::max_element(nodes.begin(), nodes.end())));
}

} // namespace

int main() {
    const std::vector<Board> positions = mid_game_positions();
    run("Hard", Level::Hard, positions);
    run("Master", Level::Master, positions);
    return 0;
}
