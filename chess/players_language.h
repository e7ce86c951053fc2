#pragma once

// The sentences of the Qt-free chess libraries in the player's language: the catalogue's text for
// the sentence's context, or the English as written where it has none.

#include "chess/rules/sentence.h"

#include <QCoreApplication>
#include <string>

namespace chess {

inline std::string in_players_language(const Sentence& sentence) {
    return QCoreApplication::translate(sentence.context, sentence.text).toStdString();
}

} // namespace chess
