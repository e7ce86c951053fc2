/*
 * Gives a sentence its English wording and puts values into numbered places.
 */
#include "chess/rules/sentence.h"

namespace chess {

std::string as_written(const Sentence& sentence) {
    return sentence.text;
}

std::string filled(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A place with no value, such as %3 when there are two values, is copied as it stands.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '0') <= values.size()) {
            text += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace chess
