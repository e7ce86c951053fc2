#pragma once

#include "nudgeboard/solver.h"

namespace nudgeboard_bench {

// The same weighted A* written the straightforward way (std::priority_queue, std::unordered_map
// over packed states, one parent link per pushed entry), to measure the solver against and to
// check that both return the same path.
std::optional<nudgeboard::Path> baseline_a_star_search(const nudgeboard::Board& board,
                                                       nudgeboard::SearchStats* stats = nullptr);

} // namespace nudgeboard_bench
