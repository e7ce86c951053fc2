#include "chess/gui_board.h"

#include "common/look.h"

#include <QByteArray>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace chess {

namespace {
namespace look = common::look::chess;

constexpr int BOARD_PIXELS = 670;
// The picture's nominal size; the widget scales it to BOARD_PIXELS.
constexpr int PICTURE_SIZE = 400;
} // namespace

ChessGuiBoard::ChessGuiBoard(GameSession& session, QWidget* parent) : QSvgWidget(parent), session_(&session) {
    setFixedSize(BOARD_PIXELS, BOARD_PIXELS);
    setMouseTracking(true);
    update_board();
}

SvgOptions ChessGuiBoard::board_options() const {
    SvgOptions options;
    options.flipped = flipped_;
    if (const std::optional<Move> last = shown_position().last_move())
        options.arrows.push_back(Arrow{last->from, last->to});
    if (const std::optional<Hint>& hint = session_->hint())
        options.arrows.push_back(Arrow{hint->move.from, hint->move.to, std::string(look::HINT_ARROW)});
    // An arrow that starts and ends on one square frames the selected piece.
    if (selected_square_)
        options.arrows.push_back(
            Arrow{*selected_square_, *selected_square_, std::string(look::SELECTED_PIECE)});
    for (const Move& move : collected_moves_)
        options.marked.insert(move.to);
    options.size = PICTURE_SIZE;
    return options;
}

bool ChessGuiBoard::accepting_clicks() const {
    const Hold hold = session_->hold(Mover::Person);
    return hold == Hold::None || hold == Hold::GameOver;
}

void ChessGuiBoard::update_board() {
    if (!accepting_clicks())
        clear_selection();
    picture_ = QByteArray::fromStdString(svg(shown_position(), board_options()));
    load(picture_);
}

void ChessGuiBoard::show_session() {
    clear_selection();
    update_board();
}

std::pair<int, int> ChessGuiBoard::file_and_rank_at(QPointF point) const {
    const double s = std::min(width(), height()) / 8.0;
    // Floored, so a point left of or above the board lies off it rather than on its first column or row.
    const int column = static_cast<int>(std::floor(point.x() / s));
    const int row = static_cast<int>(std::floor(point.y() / s));
    return flipped_ ? std::pair{7 - column, row} : std::pair{column, 7 - row};
}

Square ChessGuiBoard::square_at(QPointF point) const {
    const auto [file, rank] = file_and_rank_at(point);
    return Square(file, rank);
}

Square ChessGuiBoard::painted_square(int index) const {
    const int row = index / 8;
    const int column = index % 8;
    return flipped_ ? Square(7 - column, row) : Square(column, 7 - row);
}

QRect ChessGuiBoard::square_rect(Square square) const {
    const double s = std::min(width(), height()) / 8.0;
    const int column = flipped_ ? 7 - square.file() : square.file();
    const int row = flipped_ ? square.rank() : 7 - square.rank();
    return QRectF(column * s, row * s, s, s).toRect();
}

bool ChessGuiBoard::is_piece_to_move(Square square) const {
    const std::optional<Piece> piece = position().piece_at(square);
    return piece && piece->color == position().side_to_move();
}

void ChessGuiBoard::clear_selection() {
    if (selected_square_)
        end_promotion_choice();
    selected_square_.reset();
    collected_moves_.clear();
}

void ChessGuiBoard::end_promotion_choice() {
    if (!session_->promotion_choice())
        return;
    session_->end_promotion_choice();
    emit promotion_choice_changed();
}

bool ChessGuiBoard::let_go() {
    if (!selected_square_)
        return false;
    clear_selection();
    update_board();
    return true;
}

void ChessGuiBoard::mousePressEvent(QMouseEvent* event) {
    if (!accepting_clicks()) {
        emit click_refused();
        return;
    }
    const Square clicked = square_at(event->position());
    if (!selected_square_) {
        if (!is_piece_to_move(clicked))
            return;
        selected_square_ = clicked;
        for (const Move& move : position().legal_moves())
            if (move.from == clicked)
                collected_moves_.push_back(move);
        update_board();
        return;
    }
    // The first move to the square wins, so a promotion takes the first piece the library lists
    // (the queen) unless another was chosen.
    auto chosen = std::find_if(collected_moves_.begin(), collected_moves_.end(),
                               [&](const Move& move) { return move.to == clicked; });
    const std::optional<PieceType> promotion = session_->promotion_choice();
    if (chosen != collected_moves_.end() && chosen->promotion && promotion) {
        const Move wanted{chosen->from, chosen->to, promotion};
        chosen = std::find(collected_moves_.begin(), collected_moves_.end(), wanted);
    }
    if (chosen != collected_moves_.end())
        emit move_chosen(*chosen);
    // Any second click ends the selection, whether it chose a move or not, and with it a promotion
    // choice that no move played has ended.
    clear_selection();
    update_board();
}

void ChessGuiBoard::mouseMoveEvent(QMouseEvent* event) {
    const auto [file, rank] = file_and_rank_at(event->position());
    const bool over_piece =
        accepting_clicks() && Square::valid(file, rank) && is_piece_to_move(Square(file, rank));
    setCursor(over_piece ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QSvgWidget::mouseMoveEvent(event);
}

void ChessGuiBoard::flip_board() {
    flipped_ = !flipped_;
    update_board();
}

void ChessGuiBoard::reset_board() {
    set_position(Position());
}

void ChessGuiBoard::set_position(Position position) {
    end_promotion_choice();
    session_->start(std::move(position));
    show_session();
}

} // namespace chess
