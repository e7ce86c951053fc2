#pragma once

// Clicking squares of the board view by name, as a player would: at the centre of the square as
// it is drawn, from White's or Black's side.

#include "chess/gui_board.h"

#include <QString>
#include <QtTest>
#include <optional>

namespace chess_test {

inline chess::Square sq(const char* name) {
    return chess::Square::parse(name).value();
}

inline QString name_of(const std::optional<chess::Square>& square) {
    return square ? QString::fromStdString(square->name()) : QString("none");
}

// The centre of a square in the board's own pixels: 670 / 8 = 83.75 pixels a square.
inline QPoint square_centre(const chess::ChessGuiBoard& board, const char* name) {
    const chess::Square s = sq(name);
    const int column = board.flipped ? 7 - s.file() : s.file();
    const int row = board.flipped ? s.rank() : 7 - s.rank();
    const double size = board.width() / 8.0;
    return QPoint(static_cast<int>((column + 0.5) * size), static_cast<int>((row + 0.5) * size));
}

inline void click_square(chess::ChessGuiBoard& board, const char* name) {
    QTest::mouseClick(&board, Qt::LeftButton, {}, square_centre(board, name));
}

// Plays moves given as origin and destination names, two clicks each.
inline void play(chess::ChessGuiBoard& board,
                 std::initializer_list<std::pair<const char*, const char*>> moves) {
    for (const auto& [from, to] : moves) {
        click_square(board, from);
        click_square(board, to);
    }
}

} // namespace chess_test
