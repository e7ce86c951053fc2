#include "chess/uci_reply.h"

#include <charconv>
#include <optional>

namespace chess {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words of a line one by one; an empty word once they are used up.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view next() {
        std::size_t start = 0;
        while (start < rest_.size() && is_blank(rest_[start]))
            ++start;
        std::size_t end = start;
        while (end < rest_.size() && !is_blank(rest_[end]))
            ++end;
        const std::string_view word = rest_.substr(start, end - start);
        rest_.remove_prefix(end);
        return word;
    }

private:
    std::string_view rest_;
};

std::optional<int> whole_number(std::string_view word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The score of an info line, whose words after "info" come in `words`.
UciReply score_of(Words& words) {
    for (std::string_view word = words.next(); !word.empty(); word = words.next()) {
        // The rest of the line is free text, which may say "score" as well.
        if (word == "string")
            break;
        if (word != "score")
            continue;
        const std::string_view unit = words.next();
        const auto value = whole_number(words.next());
        if ((unit != "cp" && unit != "mate") || !value)
            return {};
        const std::string_view after = words.next();
        return UciScore{unit == "mate", *value, after == "lowerbound" || after == "upperbound"};
    }
    return {};
}

} // namespace

UciReply read_uci_reply(std::string_view line) {
    Words words(line);
    const std::string_view command = words.next();
    if (command == "uciok")
        return UciReady{};
    if (command == "bestmove")
        return UciBestMove{std::string(words.next())};
    if (command == "info")
        return score_of(words);
    return {};
}

} // namespace chess
