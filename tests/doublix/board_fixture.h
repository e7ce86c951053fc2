/*
 * Reads a Doublix board from rows of text, writes one back and counts its tiles, and registers the
 * engine's types so that QTest data columns can hold them.
 */
#pragma once

// Boards for the Doublix tests, written as four rows of numbers separated by '/':
// "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 4".

#include "doublix/board.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

inline doublix::Board board_from(const QString& text) {
    doublix::Board board{};
    const QStringList rows = text.split('/');
    Q_ASSERT(rows.size() == doublix::CELL_COUNT);
    for (int r = 0; r < doublix::CELL_COUNT; ++r) {
        // Skipping empty parts lets spaces surround the slashes: " 0 0 0 4" gives four cells, with
        // no empty one in front.
        const QStringList cells = rows[r].split(' ', Qt::SkipEmptyParts);
        Q_ASSERT(cells.size() == doublix::CELL_COUNT);
        for (int c = 0; c < doublix::CELL_COUNT; ++c)
            board[r][c] = cells[c].toInt();
    }
    return board;
}

inline QString board_text(const doublix::Board& board) {
    QStringList rows;
    for (const auto& row : board) {
        QStringList cells;
        for (const int value : row)
            cells << QString::number(value);
        rows << cells.join(' ');
    }
    return rows.join(" / ");
}

// A tile is any value other than zero; each comparison adds 0 or 1.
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
