#pragma once

// What every error message of a reader must be, whatever it was given: something, on one line a
// person can read, and short, however long the input.

#include <cstddef>
#include <string_view>

inline bool is_one_short_line(std::string_view message) {
    constexpr std::size_t LONGEST = 256;
    if (message.empty() || message.size() > LONGEST)
        return false;
    for (const char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}
