#include "baseline.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace nudgeboard {

namespace {

struct Entry {
    double f;
    int g;
    double h;
    PackedState state;
    int blank;
    std::size_t node;
};

struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.f != b.f)
            return a.f > b.f;
        if (a.g != b.g)
            return a.g > b.g;
        return a.state > b.state;
    }
};

struct Node {
    std::size_t parent;
    int move;
};

constexpr std::size_t NONE = static_cast<std::size_t>(-1);

} // namespace

std::optional<Path> baseline_a_star_search(const Board& board, SearchStats* stats) {
    const Order start = flatten(board);
    if (!is_solvable(start))
        return std::nullopt;
    const PackedState goal = pack_state(GOAL_STATE);

    std::priority_queue<Entry, std::vector<Entry>, Later> queue;
    std::unordered_map<PackedState, int> visited;
    std::vector<Node> nodes;

    int blank = 0;
    while (start[static_cast<std::size_t>(blank)] != 0)
        ++blank;
    const PackedState first = pack_state(start);
    nodes.push_back({NONE, blank});
    queue.push({0.0, 0, manhattan_heuristic(start), first, blank, 0});
    visited[first] = 0;
    std::uint64_t popped = 0;

    std::optional<Path> result;
    while (!queue.empty()) {
        const Entry entry = queue.top();
        queue.pop();
        ++popped;
        if (entry.state == goal) {
            Path path;
            for (std::size_t n = entry.node; nodes[n].parent != NONE; n = nodes[n].parent)
                path.push_back(nodes[n].move);
            std::reverse(path.begin(), path.end());
            result = std::move(path);
            break;
        }
        const Neighbours& next = NEIGHBOURS[static_cast<std::size_t>(entry.blank)];
        for (int n = 0; n < next.count; ++n) {
            const int m = next.to[static_cast<std::size_t>(n)];
            Order state = unpack_state(entry.state);
            std::swap(state[static_cast<std::size_t>(entry.blank)], state[static_cast<std::size_t>(m)]);
            const PackedState packed = pack_state(state);
            const int g = entry.g + 1;
            const double h = manhattan_heuristic(state);
            const auto seen = visited.find(packed);
            if (seen == visited.end() || g < seen->second) {
                visited[packed] = g;
                nodes.push_back({entry.node, m});
                queue.push({g + h, g, h, packed, m, nodes.size() - 1});
            }
        }
    }
    if (stats) {
        stats->pushed = nodes.size();
        stats->popped = popped;
        stats->peak_bytes = 0; // measured from outside, by counting allocations
    }
    return result;
}

} // namespace nudgeboard
