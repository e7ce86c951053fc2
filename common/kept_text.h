#pragma once

// The text a game left unfinished is kept in, written and read by each game's engine: a version line
// naming the game ("gridmark-kept 1"), then one field a line, a key and its value ("level Medium"),
// in the order the game writes them. A game reads its fields back in that order and takes nothing it
// does not expect, so that a damaged or edited file is turned down as a whole instead of half taken.
// Plain C++, for the engines, the windows and the fuzz target alike.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace common {

// Why no kept game could be taken up: the first four come from the file (kept_game.h), the last two
// from its text.
enum class KeptFault {
    Missing,        // no game is kept
    NotRegularFile, // a folder, a pipe or a device stands where the file would be
    TooLarge,       // longer than any game writes; not read
    Unreadable,     // the file could not be opened or read
    OtherVersion,   // the game's version line, of a version this program does not read
    Damaged,        // anything else the game's reader does not accept
};

// A kept game as its reader gives it: the game, or why there is none.
template <typename Game> using KeptReading = std::variant<Game, KeptFault>;

// Which game's kept text, at which version: what the version line says.
struct KeptForm {
    std::string_view game;
    int version = 1;
};

// Writes the version line, then each field as it is added.
class KeptWriter {
public:
    KeptWriter(std::string_view game, int version);
    explicit KeptWriter(KeptForm form) : KeptWriter(form.game, form.version) {}

    // `value` must hold no line break: it is one line.
    void add(std::string_view key, std::string_view value);
    void add(std::string_view key, long long value);
    void add_yes_no(std::string_view key, bool value);
    // The words on one line, a space between each (the moves of a game, say).
    void add_words(std::string_view key, const std::vector<std::string>& words);
    // Everything after the fields, as it is (Chess's PGN); nothing may be added after it.
    void add_rest(std::string_view rest);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Reads what KeptWriter wrote for `game` at `version`. The first fault found stays: every later call
// finds nothing, so a reader may ask for all its fields and look at fault() once.
class KeptReader {
public:
    KeptReader(std::string_view text, std::string_view game, int version);
    KeptReader(std::string_view text, KeptForm form) : KeptReader(text, form.game, form.version) {}

    // The value of the next line, which must have the key `key`.
    std::optional<std::string_view> field(std::string_view key);
    // The same, as a whole number from `least` to `most`.
    std::optional<long long> number(std::string_view key, long long least, long long most);
    // The same, as a counter the game holds in an int: from 0 to the largest int.
    std::optional<int> count(std::string_view key);
    // The same, "yes" or "no".
    std::optional<bool> yes_no(std::string_view key);
    // Everything after the fields read so far.
    std::string_view rest();

    // Marks the text damaged: the game found a value it cannot take.
    void reject() { fail(KeptFault::Damaged); }
    // Whether every line was read and nothing was wrong; fault() says what was otherwise.
    bool finished() const { return !fault_ && remaining_.empty(); }
    KeptFault fault() const { return fault_.value_or(KeptFault::Damaged); }

private:
    void fail(KeptFault fault);

    std::string_view remaining_;
    std::optional<KeptFault> fault_;
};

// A whole number written as plain decimal digits with an optional '-', within [least, most].
std::optional<long long> read_whole_number(std::string_view text, long long least, long long most);

// Calls `put` with each word of `text` separated by single or repeated spaces, until it returns
// false. Returns whether every word was taken.
template <typename Put> bool for_each_word(std::string_view text, Put put) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', i), text.size());
        if (!put(text.substr(i, end - i)))
            return false;
        i = end;
    }
    return true;
}

} // namespace common
