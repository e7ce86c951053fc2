#include "solver.h"

#include "nudgeboard/search_tables.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace nudgeboard {

using namespace search_tables;

namespace {

constexpr int dist(std::uint64_t value, int position) {
    return goal_distance(static_cast<int>(value), position);
}

const PackedState GOAL_PACKED = pack_state(GOAL_STATE);

// Where the 0 nibble of a packed state is.
int blank_position(PackedState state) {
    constexpr std::uint64_t LOW_BITS = 0x1111111111111111ull;
    std::uint64_t any = state | (state >> 1);
    any |= any >> 2;
    const std::uint64_t zero = ~any & LOW_BITS;
    return CELLS - 1 - std::countr_zero(zero) / 4;
}

// The queue's key: 4f << G_BITS | g, so entries come out by f, then g. h is not kept: 7 D = 4f - 4g
// gives it back. `from` holds the parent link << 4 | the parent's blank position, so the move
// straight back (never pushed: its state has a smaller g already) is skipped without a look into
// the map.
constexpr int G_BITS = 15;
constexpr std::uint32_t G_MASK = (1u << G_BITS) - 1;
static_assert(4 * MAX_SEARCH_DEPTH + 7 * 6 * CELLS < (1 << (32 - G_BITS)), "4f must fit beside g");

// One word per expanded entry: the link of its parent and the blank's position, enough to walk
// back from the goal and read the path off once. 28 bits of link bound a search to MAX_EXPANSIONS.
constexpr std::uint32_t NO_PARENT = (1u << 28) - 1;

} // namespace

double manhattan_heuristic(const Order& state) {
    return 1.75 * manhattan_distance(state);
}

std::optional<Path> a_star_search(const Board& board, const std::atomic<bool>* cancel, SearchStats* stats) {
    const Order start = flatten(board);
    // An unsolvable board would exhaust all 16!/2 positions it can reach before the queue ran
    // empty; the parity rule gives the same answer at once.
    if (!is_solvable(start))
        return std::nullopt;

    MemoryMeter meter;
    std::optional<Path> result;
    std::uint64_t pushed = 0, popped = 0;
    {
        MinQueue queue(meter);
        VisitedTable visited(meter);
        ChunkedArray<std::uint32_t, 13> links(meter);

        const PackedState start_state = pack_state(start);
        // Priority 0, not g + h: it is alone anyway. Its "parent's blank" is its own blank
        // position, which no move leads to, so none of its moves is skipped.
        const auto start_blank = static_cast<std::uint32_t>(blank_position(start_state));
        queue.push({start_state, 0, (NO_PARENT << 4) | start_blank});
        visited.improve(visited.locate(start_state), 0);
        pushed = 1;

        while (!queue.empty()) {
            if ((popped & 4095) == 0 && cancel && cancel->load(std::memory_order_relaxed))
                break;
            const QueueEntry entry = queue.pop();
            ++popped;
            const std::uint32_t parent = entry.from >> 4;
            if (entry.state == GOAL_PACKED) {
                Path path;
                if (parent != NO_PARENT) {
                    path.push_back(blank_position(entry.state));
                    for (std::uint32_t link = links[parent]; (link >> 4) != NO_PARENT;
                         link = links[link >> 4])
                        path.push_back(static_cast<int>(link & 0xF));
                }
                std::reverse(path.begin(), path.end());
                result = std::move(path);
                break;
            }
            const std::uint64_t g = entry.key & G_MASK;
            if (links.size() >= MAX_EXPANSIONS || g + 1 > MAX_SEARCH_DEPTH)
                break;
            const int blank = blank_position(entry.state);
            const int d = parent == NO_PARENT ? manhattan_distance(entry.state)
                                              : static_cast<int>(((entry.key >> G_BITS) - 4 * g) / 7);
            const auto link = static_cast<std::uint32_t>(links.size());
            links.push_back((entry.from & ~0xFu) | static_cast<std::uint32_t>(blank));

            // The successors in table order; their map lines are fetched before the first look.
            struct Successor {
                PackedState state;
                VisitedTable::Place place;
                int d;
            };
            std::array<Successor, 4> successors;
            int count = 0;
            const Neighbours& next = NEIGHBOURS[static_cast<std::size_t>(blank)];
            for (int n = 0; n < next.count; ++n) {
                const int m = next.to[static_cast<std::size_t>(n)];
                if (static_cast<std::uint32_t>(m) == (entry.from & 0xF))
                    continue;
                const std::uint64_t tile = (entry.state >> nibble_shift(m)) & 0xF;
                const PackedState moved =
                    entry.state - (tile << nibble_shift(m)) + (tile << nibble_shift(blank));
                successors[static_cast<std::size_t>(count++)] = {moved, visited.locate(moved),
                                                                 d + dist(tile, blank) - dist(tile, m) +
                                                                     dist(0, m) - dist(0, blank)};
            }
            const std::uint64_t g2 = g + 1;
            const std::uint32_t from = (link << 4) | static_cast<std::uint32_t>(blank);
            for (int n = 0; n < count; ++n) {
                const Successor& next_state = successors[static_cast<std::size_t>(n)];
                if (visited.improve(next_state.place, g2)) {
                    const auto f4 =
                        static_cast<std::uint32_t>(4 * g2 + 7 * static_cast<std::uint64_t>(next_state.d));
                    queue.push({next_state.state, (f4 << G_BITS) | static_cast<std::uint32_t>(g2), from});
                    ++pushed;
                }
            }
        }
    }
    if (stats) {
        stats->pushed = pushed;
        stats->popped = popped;
        stats->peak_bytes = meter.peak;
    }
    return result;
}

} // namespace nudgeboard
