#include "chess/gui_board.h"

#include <QByteArray>
#include <QMouseEvent>
#include <algorithm>

namespace chess {

namespace {
constexpr int BOARD_PIXELS = 670;
// The picture's nominal size; the widget scales it to BOARD_PIXELS.
constexpr int PICTURE_SIZE = 400;
const char* const SELECTION_COLOR = "#ffcc00";
} // namespace

ChessGuiBoard::ChessGuiBoard(QWidget* parent) : QSvgWidget(parent) {
    setFixedSize(BOARD_PIXELS, BOARD_PIXELS);
    setMouseTracking(true);
    update_board();
}

SvgOptions ChessGuiBoard::board_options() const {
    SvgOptions options;
    options.flipped = flipped;
    if (last_move)
        options.arrows.push_back(Arrow{last_move->from, last_move->to});
    // An arrow that starts and ends on one square frames the selected piece.
    if (selected_square)
        options.arrows.push_back(Arrow{*selected_square, *selected_square, SELECTION_COLOR});
    for (const Move& move : collected_moves)
        options.marked.insert(move.to);
    options.size = PICTURE_SIZE;
    return options;
}

void ChessGuiBoard::update_board() {
    load(QByteArray::fromStdString(svg(position, board_options())));
}

std::pair<int, int> ChessGuiBoard::file_and_rank_at(QPointF point) const {
    const double s = std::min(width(), height()) / 8.0;
    const int column = static_cast<int>(point.x() / s);
    const int row = static_cast<int>(point.y() / s);
    return flipped ? std::pair{7 - column, row} : std::pair{column, 7 - row};
}

Square ChessGuiBoard::square_at(QPointF point) const {
    const auto [file, rank] = file_and_rank_at(point);
    return Square(file, rank);
}

bool ChessGuiBoard::is_piece_to_move(Square square) const {
    const std::optional<Piece> piece = position.piece_at(square);
    return piece && piece->color == position.side_to_move();
}

void ChessGuiBoard::clear_selection() {
    selected_square.reset();
    collected_moves.clear();
}

void ChessGuiBoard::mousePressEvent(QMouseEvent* event) {
    const Square clicked = square_at(event->position());
    if (!selected_square) {
        if (!is_piece_to_move(clicked))
            return;
        selected_square = clicked;
        for (const Move& move : position.legal_moves())
            if (move.from == clicked)
                collected_moves.push_back(move);
        update_board();
        return;
    }
    // The first move to the square wins, so a promotion takes the first piece the library lists.
    const auto chosen = std::find_if(collected_moves.begin(), collected_moves.end(),
                                     [&](const Move& move) { return move.to == clicked; });
    if (chosen != collected_moves.end()) {
        const Move move = *chosen;
        position.push(move);
        last_move = move;
        emit piece_selected({clicked, *selected_square});
    }
    // Any second click ends the selection, whether it played a move or not.
    clear_selection();
    update_board();
}

void ChessGuiBoard::mouseMoveEvent(QMouseEvent* event) {
    const auto [file, rank] = file_and_rank_at(event->position());
    const bool over_piece = Square::valid(file, rank) && is_piece_to_move(Square(file, rank));
    setCursor(over_piece ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QSvgWidget::mouseMoveEvent(event);
}

void ChessGuiBoard::flip_board() {
    flipped = !flipped;
    update_board();
}

void ChessGuiBoard::reset_board() {
    position = Position();
    clear_selection();
    last_move.reset();
    update_board();
}

} // namespace chess
