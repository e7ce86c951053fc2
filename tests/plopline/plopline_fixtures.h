#pragma once

#include "plopline/board.h"

#include <QtTest>

namespace plopline {

// A grid as a failed comparison prints it: its text form, a row a line.
inline char* toString(const Board& board) {
    return QTest::toString(QString::fromStdString("\n" + board.to_string()));
}

} // namespace plopline

// A grid from six rows of seven cells, top row first: '.' empty, 'R' red, 'Y' yellow. A text that
// is no grid fails the test and gives an empty grid.
inline plopline::Board grid(const char* text) {
    const auto board = plopline::Board::from_string(text);
    if (!board) {
        QTest::qFail(qPrintable(QStringLiteral("bad grid fixture: %1").arg(QLatin1String(text))), __FILE__,
                     __LINE__);
        return {};
    }
    return *board;
}

// Forty-two discs without a line: pairs alternate along every row and every column flips.
inline const char* const FULL_NO_LINE = "RRYYRRY/"
                                        "YYRRYYR/"
                                        "RRYYRRY/"
                                        "YYRRYYR/"
                                        "RRYYRRY/"
                                        "YYRRYYR";
