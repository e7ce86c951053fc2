#pragma once

// Internal to the rules library: the small helpers shared by the readers of FEN, SAN and coordinate moves.

#include <string>
#include <string_view>
#include <utility>

namespace chess::reading {

inline void set_error(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

// The text in double quotes, for error messages.
inline std::string quote(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted += '"';
    return quoted;
}

inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace chess::reading
