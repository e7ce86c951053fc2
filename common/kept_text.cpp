#include "kept_text.h"

#include <charconv>
#include <limits>

namespace common {

namespace {

// The next line of `text`, taken off it; a line ended by "\r\n" as well, for a file an editor saved.
std::string_view take_line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

KeptWriter::KeptWriter(std::string_view game, int version) {
    text_.append(game).append("-kept ").append(std::to_string(version)).append("\n");
}

void KeptWriter::add(std::string_view key, std::string_view value) {
    text_.append(key).append(" ").append(value).append("\n");
}

void KeptWriter::add(std::string_view key, long long value) {
    add(key, std::to_string(value));
}

void KeptWriter::add_yes_no(std::string_view key, bool value) {
    add(key, value ? std::string_view("yes") : std::string_view("no"));
}

void KeptWriter::add_words(std::string_view key, const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + word;
    add(key, line);
}

void KeptWriter::add_rest(std::string_view rest) {
    text_.append(rest);
}

KeptReader::KeptReader(std::string_view text, std::string_view game, int version) : remaining_(text) {
    const std::string_view line = take_line(remaining_);
    const std::string prefix = std::string(game) + "-kept ";
    if (line.substr(0, prefix.size()) != prefix) {
        fail(KeptFault::Damaged);
        return;
    }
    // A later program may write a later version: that is a version this one cannot read, however it
    // is written. A version line of this game that is no number at all is damage.
    const std::string_view written = line.substr(prefix.size());
    if (!read_whole_number(written, 0, 1'000'000'000))
        fail(KeptFault::Damaged);
    else if (written != std::to_string(version))
        fail(KeptFault::OtherVersion);
}

std::optional<std::string_view> KeptReader::field(std::string_view key) {
    if (fault_)
        return std::nullopt;
    if (remaining_.empty()) {
        fail(KeptFault::Damaged);
        return std::nullopt;
    }
    const std::string_view line = take_line(remaining_);
    // An empty value may have lost its space to an editor that trims lines.
    if (line == key)
        return std::string_view();
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ') {
        fail(KeptFault::Damaged);
        return std::nullopt;
    }
    return line.substr(key.size() + 1);
}

std::optional<long long> KeptReader::number(std::string_view key, long long least, long long most) {
    const auto value = field(key);
    if (!value)
        return std::nullopt;
    const auto number = read_whole_number(*value, least, most);
    if (!number)
        fail(KeptFault::Damaged);
    return number;
}

std::optional<int> KeptReader::count(std::string_view key) {
    const auto value = number(key, 0, std::numeric_limits<int>::max());
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<bool> KeptReader::yes_no(std::string_view key) {
    const auto value = field(key);
    if (value == "yes")
        return true;
    if (value == "no")
        return false;
    fail(KeptFault::Damaged);
    return std::nullopt;
}

std::string_view KeptReader::rest() {
    if (fault_)
        return {};
    const std::string_view rest = remaining_;
    remaining_ = {};
    return rest;
}

void KeptReader::fail(KeptFault fault) {
    if (!fault_)
        fault_ = fault;
    remaining_ = {};
}

std::optional<long long> read_whole_number(std::string_view text, long long least, long long most) {
    // from_chars stops at the first character that is no digit: the whole text must be the number.
    if (text.empty() || text.size() > 20 || text.front() == '+')
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace common
