#pragma once

#include "chess/rules/position.h"
#include "chess/rules/svg.h"
#include "chess/rules/types.h"

#include <QPointF>
#include <QSvgWidget>
#include <optional>
#include <utility>
#include <vector>

namespace chess {

// (destination, origin) of a move just played on the board.
using SquarePair = std::pair<Square, Square>;

// The clickable board: shows the position as the rules library draws it and plays moves by two
// clicks, one on a piece of the side to move and one on a square it may go to. The main window
// reads the position and, for undo, sets the selection and the last move itself.
class ChessGuiBoard : public QSvgWidget {
    Q_OBJECT
public:
    explicit ChessGuiBoard(QWidget* parent = nullptr);

    // Redraws the picture from the members below.
    void update_board();
    // The picture options update_board asks the renderer for.
    SvgOptions board_options() const;
    // The square under a point of the widget; no range test, so points off the board wrap round.
    Square square_at(QPointF point) const;

    Position position;
    std::optional<Square> selected_square;
    // The legal moves of the selected piece, in the rules library's order.
    std::vector<Move> collected_moves;
    bool flipped = false;
    std::optional<Move> last_move;

public slots:
    void flip_board();
    void reset_board();

signals:
    void piece_selected(chess::SquarePair destination_and_origin);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // File and rank under a point, from the widget divided into 8 x 8 equal squares; may lie
    // outside 0..7 for points off the widget.
    std::pair<int, int> file_and_rank_at(QPointF point) const;
    bool is_piece_to_move(Square square) const;
    void clear_selection();
};

} // namespace chess
