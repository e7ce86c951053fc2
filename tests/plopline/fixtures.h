#pragma once

#include "plopline/board.h"

#include <QtTest>

// A grid from six rows of seven cells, top row first: '.' empty, 'R' red, 'Y' yellow.
inline plopline::Board grid(const char* text) {
    const auto board = plopline::Board::from_string(text);
    if (!board)
        qFatal("bad grid fixture: %s", text);
    return *board;
}

// Forty-two discs without a line: pairs alternate along every row and every column flips.
inline const char* const FULL_NO_LINE = "RRYYRRY/"
                                        "YYRRYYR/"
                                        "RRYYRRY/"
                                        "YYRRYYR/"
                                        "RRYYRRY/"
                                        "YYRRYYR";
