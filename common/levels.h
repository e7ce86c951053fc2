#pragma once

// A game's levels as values: one table per engine pairs each value of its Level enum with its key,
// the word a kept game, gametool and the start menu know it by. The table lists the levels in the
// order of their values, so that a value finds its key by position and the menu offers them in that
// order. Plain C++, for the engines.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace common {

template <typename Level> struct LevelKey {
    Level level;
    std::string_view key;
};

template <typename Level, std::size_t N> using LevelTable = std::array<LevelKey<Level>, N>;

// Whether each level stands at the position of its value, as key_of() takes it.
template <typename Level, std::size_t N> constexpr bool in_value_order(const LevelTable<Level, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].level) != i)
            return false;
    return true;
}

// The level whose key is `key`; none for any other text, another spelling included.
template <typename Level, std::size_t N>
constexpr std::optional<Level> level_of(const LevelTable<Level, N>& table, std::string_view key) {
    for (const LevelKey<Level>& entry : table)
        if (entry.key == key)
            return entry.level;
    return std::nullopt;
}

template <typename Level, std::size_t N>
constexpr std::string_view key_of(const LevelTable<Level, N>& table, Level level) {
    return table[static_cast<std::size_t>(level)].key;
}

} // namespace common
