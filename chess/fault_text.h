#pragma once

// The reasons a game or a position could not be read, or a file opened or saved, worded in the
// player's language for the window's messages.

#include "chess/rules/read_error.h"

#include <QCoreApplication>
#include <QString>

namespace chess {

class FaultText {
    Q_DECLARE_TR_FUNCTIONS(chess::FaultText)
public:
    // What was wrong with the text, such as "move 2 for White: \"Ke3\" is not a legal move here".
    static QString read_error(const ReadError& error);
    // Why the system refused a file, from its errno value.
    static QString system_error(int error_number);
    // The same from the system's own text for it, as Qt's file classes report it; a text not
    // recognised is kept as it is.
    static QString system_error(const QString& system_text);
};

} // namespace chess
