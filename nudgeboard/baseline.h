#pragma once

#include "nudgeboard/solver.h"

namespace nudgeboard {

// The same weighted A* written the straightforward way (std::priority_queue, std::unordered_map
// over packed states, one parent link per pushed entry), to measure the solver against and to
// check that both return the same path.
std::optional<Path> baseline_a_star_search(const Board& board, SearchStats* stats = nullptr);

} // namespace nudgeboard
