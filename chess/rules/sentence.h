#pragma once

// The sentences the chess libraries say to a person, each written once, in English, beside what it
// says. CHESS_TEXT(context, text) marks one; lupdate reads the mark as it reads QT_TRANSLATE_NOOP
// (translations/CMakeLists.txt tells it so), so the catalogues hold every sentence under its context.
// The command-line tool prints a sentence as written, the window in the player's language; both fill
// its places with the same particulars. Qt-free.

#include <string>
#include <string_view>
#include <vector>

#define CHESS_TEXT(context, text) (::chess::Sentence{context, text})

namespace chess {

struct Sentence {
    const char* context; // the catalogue's context of the text
    const char* text;    // English, with %1, %2 … where its particulars go
};

// Gives a sentence in one language: as_written for English, the window's lookup in the player's
// catalogue for the player's language.
using Translate = std::string (*)(const Sentence& sentence);
std::string as_written(const Sentence& sentence);

// `pattern` with each %1 … %9 replaced by that value, all in one pass as QString::arg fills several
// at once: a translation may put the places in another order, and a %2 inside a value stays as it is.
std::string filled(std::string_view pattern, const std::vector<std::string>& values);

} // namespace chess
