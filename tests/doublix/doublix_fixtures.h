#pragma once

// Boards for the Doublix tests, in the engine's text form: four rows of numbers separated by '/',
// "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 4".

#include "doublix/board.h"

#include <QMetaType>
#include <QString>
#include <QtTest>
#include <optional>

// A board from its text; a text that is no board fails the test and gives an empty board. The
// values are not checked, so that a test can hand the rules a board no game makes.
inline doublix::Board board_from(const QString& text) {
    const auto board = doublix::board_from_string(text.toStdString());
    if (!board) {
        QTest::qFail(qPrintable("bad board fixture: " + text), __FILE__, __LINE__);
        return {};
    }
    return *board;
}

inline QString board_text(const doublix::Board& board) {
    return QString::fromStdString(doublix::board_to_string(board));
}

inline int tile_count(const doublix::Board& board) {
    int count = 0;
    for (const auto& row : board)
        for (const int value : row)
            count += value != 0;
    return count;
}

Q_DECLARE_METATYPE(doublix::Direction)
Q_DECLARE_METATYPE(doublix::MoveOutcome)
Q_DECLARE_METATYPE(std::optional<doublix::Direction>)
