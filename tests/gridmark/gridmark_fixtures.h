#pragma once

// Test fixtures write a board in the engine's text form, "XO. .X. ..O": nine cells row by row, X a
// cross, O a nought, '.' empty; spaces separate the rows.

#include "gridmark/board.h"
#include "gridmark/game.h"

#include <QString>
#include <QtTest>

namespace gridmark {

// A board as a failed comparison prints it.
inline char* toString(const Board& board) {
    return QTest::toString(QString::fromStdString(board.to_string()));
}

} // namespace gridmark

// A board from its text; a text that is no board fails the test and gives an empty board.
inline gridmark::Board board_from(const QString& text) {
    const auto board = gridmark::Board::from_string(text.toStdString());
    if (!board) {
        QTest::qFail(qPrintable("bad board fixture: " + text), __FILE__, __LINE__);
        return {};
    }
    return *board;
}

inline gridmark::Board::Grid grid_from(const QString& text) {
    return board_from(text).grid();
}

inline QString text_of(const gridmark::Board::Grid& grid) {
    return QString::fromStdString(gridmark::Board(grid).to_string());
}

// A game standing at a position a game can reach; the counts of marks say whose turn it is. A
// position no game reaches fails the test and gives a new game.
inline gridmark::Game game_from(const QString& text) {
    const auto game = gridmark::Game::from_board(board_from(text));
    if (!game) {
        QTest::qFail(qPrintable("no game reaches " + text), __FILE__, __LINE__);
        return {};
    }
    return *game;
}
