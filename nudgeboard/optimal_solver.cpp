#include "optimal_solver.h"

#include "nudgeboard/search_space.h"

#include <limits>
#include <vector>

namespace nudgeboard {

namespace {

constexpr std::uint64_t CANCEL_CHECK = 1 << 14; // nodes between two looks at the cancel flag
constexpr int NO_BOUND = std::numeric_limits<int>::max();

class Search {
public:
    Search(const Order& start, const PatternDatabases& databases, const std::atomic<bool>* cancel)
        : cells_(start), positions_(positions_of(start)), databases_(databases), cancel_(cancel) {
        const int groups = static_cast<int>(databases.partition().size());
        straight_.resize(static_cast<std::size_t>(groups));
        mirrored_.resize(static_cast<std::size_t>(groups));
        for (int g = 0; g < groups; ++g) {
            straight_[static_cast<std::size_t>(g)] = databases.lookup(g, positions_);
            mirrored_[static_cast<std::size_t>(g)] = databases.lookup_mirrored(g, positions_);
            straight_sum_ += straight_[static_cast<std::size_t>(g)];
            mirrored_sum_ += mirrored_[static_cast<std::size_t>(g)];
        }
    }

    std::optional<Path> run(OptimalStats& stats) {
        for (int bound = estimate();;) {
            if (cancel_ && cancel_->load(std::memory_order_relaxed))
                return std::nullopt;
            ++stats.rounds;
            next_bound_ = NO_BOUND;
            if (descend(0, bound, -1))
                break;
            if (cancelled_ || next_bound_ == NO_BOUND)
                return std::nullopt;
            bound = next_bound_;
        }
        return path_;
    }

    std::uint64_t nodes() const { return nodes_; }

private:
    int estimate() const { return std::max(straight_sum_, mirrored_sum_); }

    void swap_blank_with(int cell) {
        const int blank = positions_[0];
        const int tile = cells_[static_cast<std::size_t>(cell)];
        cells_[static_cast<std::size_t>(blank)] = tile;
        cells_[static_cast<std::size_t>(cell)] = 0;
        positions_[static_cast<std::size_t>(tile)] = blank;
        positions_[0] = cell;
    }

    // From a position within `bound` by its estimate, `moves` moves from the start: true when the
    // goal lies within `bound` moves along this line, with the path to it in path_.
    bool descend(int moves, int bound, int came_from) {
        // The bound is 0 only with every tile at home, and so the blank too.
        if (estimate() == 0)
            return true;
        const int blank = positions_[0];
        const Neighbours& next = NEIGHBOURS[static_cast<std::size_t>(blank)];
        for (int n = 0; n < next.count; ++n) {
            const int cell = next.to[static_cast<std::size_t>(n)];
            if (cell == came_from)
                continue;
            if (++nodes_ % CANCEL_CHECK == 0 && cancel_ && cancel_->load(std::memory_order_relaxed))
                cancelled_ = true;
            if (cancelled_)
                return false;
            const int tile = cells_[static_cast<std::size_t>(cell)];
            swap_blank_with(cell);
            // Only the moved tile's group changes, in each reading. The mirrored table is read only
            // when the straight one alone does not cut the line off.
            const auto g = static_cast<std::size_t>(databases_.group_of(tile));
            const int straight_before = straight_[g];
            straight_[g] = databases_.lookup(static_cast<int>(g), positions_);
            straight_sum_ += straight_[g] - straight_before;
            const auto m = static_cast<std::size_t>(databases_.group_of(mirrored_tile(tile)));
            const int mirrored_before = mirrored_[m];
            int f = moves + 1 + straight_sum_;
            if (f <= bound) {
                mirrored_[m] = databases_.lookup_mirrored(static_cast<int>(m), positions_);
                mirrored_sum_ += mirrored_[m] - mirrored_before;
                f = moves + 1 + estimate();
            }
            bool found = false;
            if (f > bound) {
                next_bound_ = std::min(next_bound_, f);
            } else {
                path_.push_back(cell);
                found = descend(moves + 1, bound, blank);
                if (!found)
                    path_.pop_back();
            }
            if (found)
                return true;
            mirrored_sum_ += mirrored_before - mirrored_[m];
            mirrored_[m] = mirrored_before;
            straight_sum_ += straight_before - straight_[g];
            straight_[g] = straight_before;
            swap_blank_with(blank);
        }
        return false;
    }

    Order cells_;
    Positions positions_;
    const PatternDatabases& databases_;
    const std::atomic<bool>* cancel_;
    std::vector<int> straight_, mirrored_;
    int straight_sum_ = 0, mirrored_sum_ = 0;
    int next_bound_ = NO_BOUND;
    std::uint64_t nodes_ = 0;
    bool cancelled_ = false;
    Path path_;
};

} // namespace

std::optional<Path> optimal_search(const Board& board, const PatternDatabases& databases,
                                   const std::atomic<bool>* cancel, OptimalStats* stats) {
    const Order start = flatten(board);
    if (!is_solvable(start))
        return std::nullopt;
    Search search(start, databases, cancel);
    OptimalStats counted;
    std::optional<Path> path = search.run(counted);
    counted.nodes = search.nodes() + 1; // the start, and every position a move led to
    if (stats)
        *stats = counted;
    return path;
}

} // namespace nudgeboard
