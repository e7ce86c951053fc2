#pragma once

// Internal to the rules library: the small helpers shared by the readers of FEN, SAN, PGN and
// coordinate moves.

#include "chess/rules/read_error.h"
#include "common/outside_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace chess::reading {

inline void set_error(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

// Records `fault` with the piece of the input it names; returns none for the reader to pass on.
inline std::nullopt_t fail(ReadError& error, ReadFault fault, std::string text = {}) {
    error.fault = fault;
    error.text = std::move(text);
    return std::nullopt;
}

using common::quote;
using common::shown;
using common::without_byte_order_mark;

// The start of a longer text for an error message: its first line, cut short.
inline std::string excerpt(std::string_view text) {
    return shown(text.substr(0, text.find_first_of("\r\n")));
}

inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace chess::reading
