#pragma once

// An SVG picture of a position: board, pieces, coordinates, arrows and marked squares.
// The text keeps to the SVG Tiny 1.2 subset (paths, polygons, circles, gradients, no CSS, markers
// or filters), so QtSvg draws it as intended. The board fills the whole picture with no margin:
// a viewer that scales the picture to a square widget can map a click to a square by dividing the
// widget into 8 x 8 equal cells.

#include "chess/rules/position.h"
#include "chess/rules/types.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace chess {

// The colour of an arrow made without one: the last-move arrow of a viewer.
inline constexpr std::string_view DEFAULT_ARROW_COLOR = "#2f8f5b";

// An arrow from one square to another. An arrow whose two ends are one square marks that square
// instead, with a frame and a tint of its colour beneath the piece (a viewer's selection).
// Colours are "#rgb", "#rrggbb" or a plain colour name; anything else is drawn in the default colour.
struct Arrow {
    Square from;
    Square to;
    std::string color = std::string(DEFAULT_ARROW_COLOR);

    friend bool operator==(const Arrow&, const Arrow&) = default;
};

struct SvgOptions {
    // false: White at the bottom, file a at the left and rank 8 at the top; true: the reverse.
    bool flipped = false;
    // Drawn above the pieces, in this order.
    std::vector<Arrow> arrows;
    // Squares drawn with a dot when empty and a ring when a piece stands there (a viewer's
    // legal destinations).
    std::set<Square> marked;
    // The picture's nominal width and height in pixels; values below 1 count as 1.
    int size = 400;
    // File letters and rank digits along the bottom and left edge, inside the edge squares.
    bool coordinates = true;
};

// The picture of a position; a king in check is drawn on a red glow.
std::string svg(const Position& position, const SvgOptions& options = {});

} // namespace chess
