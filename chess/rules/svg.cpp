#include "chess/rules/svg.h"

namespace chess {

// Stub: the artwork follows.
std::string svg(const Position&, const SvgOptions& options) {
    const std::string size = std::to_string(options.size < 1 ? 1 : options.size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" + size +
           "\" height=\"" + size +
           "\" viewBox=\"0 0 800 800\"><rect width=\"800\" height=\"800\" fill=\"#b58a63\"/></svg>";
}

} // namespace chess
