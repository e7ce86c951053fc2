#pragma once

// What every game window has in common: its fixed client area, and the integer arithmetic that
// turns a pointer position into a cell.

namespace common {

// The fixed client area of every game window, in pixels.
inline constexpr int W_WIDTH = 1024;
inline constexpr int W_HEIGHT = 768;

// Division rounding toward minus infinity. A pointer left of or above a grid has a negative
// offset, and plain `/` would round it toward zero into the first column or row.
constexpr int floor_div(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace common
