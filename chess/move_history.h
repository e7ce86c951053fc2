#pragma once

#include "chess/numbered_moves.h"
#include "chess/rules/position.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>

namespace chess {

// The numbered list of the moves played, one entry a line, with the move shown last marked while
// the game is browsed. It paints only the lines in sight and writes only the moves that changed,
// so that a game of thousands of moves steps as quickly as a short one.
class ChessMoveHistory : public QWidget {
    Q_OBJECT
public:
    explicit ChessMoveHistory(QWidget* parent = nullptr);

    // Lists the moves of `game`. Those it shares with the game listed before stay as they were;
    // the others are written anew, each told to `written`. Returns how many moves stayed.
    std::size_t show_moves(const Position& game, const NumberedMoves::Written& written = {});
    // Marks move `move` (0 for the first played), or none.
    void mark(std::optional<std::size_t> move);

    const NumberedMoves& moves() const { return moves_; }
    // The list as a player reads it: an entry a line, the marked move between brackets.
    QString text() const;
    // Where the line that holds move `move` is painted.
    QRect line_rect(std::size_t move) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NumberedMoves moves_;
    std::optional<std::size_t> marked_;
};

} // namespace chess
