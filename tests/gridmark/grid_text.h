#pragma once

#include "gridmark/board.h"
#include "gridmark/game.h"

#include <QString>

// Test fixtures write a board as "XO. .X. ..O": nine cells row by row, X a cross, O a nought,
// '.' empty; spaces are ignored.
inline gridmark::Board::Grid grid_from(const QString& text) {
    gridmark::Board::Grid grid;
    int i = 0;
    for (QChar ch : text) {
        if (ch == ' ')
            continue;
        Q_ASSERT(i < 9);
        grid[i / 3][i % 3] = ch == 'X' ? gridmark::CROSS : ch == 'O' ? gridmark::NOUGHT : gridmark::EMPTY;
        ++i;
    }
    Q_ASSERT(i == 9);
    return grid;
}

inline QString text_of(const gridmark::Board::Grid& grid) {
    QString out;
    for (int r = 0; r < 3; ++r) {
        if (r > 0)
            out += ' ';
        for (int c = 0; c < 3; ++c)
            out += grid[r][c] == gridmark::CROSS ? 'X' : grid[r][c] == gridmark::NOUGHT ? 'O' : '.';
    }
    return out;
}

// A game standing at a position a game can reach; the counts of marks say whose turn it is.
inline gridmark::Game game_from(const QString& text) {
    return gridmark::Game::from_board(gridmark::Board(grid_from(text))).value();
}
