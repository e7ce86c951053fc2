// Times the decisions of the "Hard" and "Master" computer over a fixed set of mid-game
// positions. The decision runs inside a timer handler of the window, so it has to stay far
// below one frame. Build in Release for meaningful figures.

#include "plopline/minimax.h"

#include "common/random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace plopline;

namespace {

constexpr int POSITIONS = 60;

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

void run(const char* name, Level level, const std::vector<Board>& positions) {
    std::vector<double> times_ms;
    std::vector<std::int64_t> nodes;
    for (const Board& position : positions) {
        Board board = position;
        const auto start = std::chrono::steady_clock::now();
        const Decision decision = ai_minimax(board, level);
        const auto stop = std::chrono::steady_clock::now();
        times_ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        nodes.push_back(decision.nodes);
        if (!(board == position))
            std::printf("  the grid changed during a decision!\n");
    }
    std::printf("%-6s positions %zu  time median %.3f ms  worst %.3f ms  nodes median %lld  worst %lld\n",
                name, positions.size(), median(times_ms), *std::max_element(times_ms.begin(), times_ms.end()),
                static_cast<long long>(median(nodes)),
                static_cast<long long>(*std::max_element(nodes.begin(), nodes.end())));
}

} // namespace

int main() {
    const std::vector<Board> positions = mid_game_positions();
    run("Hard", Level::Hard, positions);
    run("Master", Level::Master, positions);
    return 0;
}
