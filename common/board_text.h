#pragma once

// The text form of the games' boards: the cells row by row from the top, with spaces, line breaks
// and '/' free to separate them (the tools print rows on lines, the tests write "XO./.X./..O" or
// "XO. .X. ..O"). Each engine says what one cell is written as; the reading is the same for all.
// Plain C++, for the engines, the tools and the tests alike.

#include <string_view>

namespace common {

inline bool is_cell_separator(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '/';
}

// Reads `count` cells of one character each from `text`, handing each to `put(index, ch)`, which
// stores it and returns false for a character that is no cell. True when every character was a
// cell or a separator and there were exactly `count` cells.
template <typename Put> bool read_cells(std::string_view text, int count, Put put) {
    int n = 0;
    for (const char ch : text) {
        if (is_cell_separator(ch))
            continue;
        if (n >= count || !put(n, ch))
            return false;
        ++n;
    }
    return n == count;
}

// Reads `count` cells written as words (the tile values of Doublix), handing each word to
// `put(index, word)` as read_cells hands characters.
template <typename Put> bool read_cell_words(std::string_view text, int count, Put put) {
    int n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_cell_separator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !is_cell_separator(text[end]))
            ++end;
        if (n >= count || !put(n, text.substr(i, end - i)))
            return false;
        ++n;
        i = end;
    }
    return n == count;
}

} // namespace common
