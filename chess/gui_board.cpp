#include "chess/gui_board.h"

#include <QByteArray>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <utility>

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
    options.flipped = flipped_;
    if (const std::optional<Move> last = shown_position().last_move())
        options.arrows.push_back(Arrow{last->from, last->to});
    // An arrow that starts and ends on one square frames the selected piece.
    if (selected_square_)
        options.arrows.push_back(Arrow{*selected_square_, *selected_square_, SELECTION_COLOR});
    for (const Move& move : collected_moves_)
        options.marked.insert(move.to);
    options.size = PICTURE_SIZE;
    return options;
}

void ChessGuiBoard::update_board() {
    picture_ = QByteArray::fromStdString(svg(shown_position(), board_options()));
    load(picture_);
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

bool ChessGuiBoard::is_piece_to_move(Square square) const {
    const std::optional<Piece> piece = position_.piece_at(square);
    return piece && piece->color == position_.side_to_move();
}

void ChessGuiBoard::clear_selection() {
    if (selected_square_)
        end_promotion_choice();
    selected_square_.reset();
    collected_moves_.clear();
}

void ChessGuiBoard::end_promotion_choice() {
    if (!promotion_choice_)
        return;
    promotion_choice_.reset();
    emit promotion_choice_changed();
}

void ChessGuiBoard::set_promotion_choice(std::optional<PieceType> piece) {
    if (piece == promotion_choice_)
        return;
    promotion_choice_ = piece;
    emit promotion_choice_changed();
}

void ChessGuiBoard::mousePressEvent(QMouseEvent* event) {
    if (!takes_clicks())
        return;
    const Square clicked = square_at(event->position());
    if (!selected_square_) {
        if (!is_piece_to_move(clicked))
            return;
        selected_square_ = clicked;
        for (const Move& move : position_.legal_moves())
            if (move.from == clicked)
                collected_moves_.push_back(move);
        update_board();
        return;
    }
    // The first move to the square wins, so a promotion takes the first piece the library lists
    // (the queen) unless another was chosen.
    auto chosen = std::find_if(collected_moves_.begin(), collected_moves_.end(),
                               [&](const Move& move) { return move.to == clicked; });
    if (chosen != collected_moves_.end() && chosen->promotion && promotion_choice_) {
        const Move wanted{chosen->from, chosen->to, promotion_choice_};
        chosen = std::find(collected_moves_.begin(), collected_moves_.end(), wanted);
    }
    if (chosen != collected_moves_.end()) {
        position_.push(*chosen);
        end_promotion_choice();
        emit piece_selected();
    }
    // Any second click ends the selection, whether it played a move or not.
    clear_selection();
    update_board();
}

void ChessGuiBoard::mouseMoveEvent(QMouseEvent* event) {
    const auto [file, rank] = file_and_rank_at(event->position());
    const bool over_piece =
        takes_clicks() && Square::valid(file, rank) && is_piece_to_move(Square(file, rank));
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
    position_ = std::move(position);
    show_game_again();
    clear_selection();
    end_promotion_choice();
    update_board();
}

bool ChessGuiBoard::play_move(const Move& move) {
    if (!position_.push(move))
        return false;
    show_game_again();
    clear_selection();
    update_board();
    return true;
}

void ChessGuiBoard::show_moves(std::optional<std::size_t> moves) {
    if (moves && *moves >= position_.move_stack().size())
        moves.reset(); // the game as it stands
    if (!moves) {
        show_game_again();
    } else {
        Position browsed = position_;
        while (browsed.move_stack().size() > *moves)
            browsed.pop();
        browsed_ = std::move(browsed);
        shown_moves_ = moves;
        clear_selection();
    }
    update_board();
}

void ChessGuiBoard::show_game_again() {
    browsed_.reset();
    shown_moves_.reset();
}

void ChessGuiBoard::set_accepting_clicks(bool accepting) {
    accepting_clicks_ = accepting;
    if (!accepting && selected_square_) {
        clear_selection();
        update_board();
    }
}

bool ChessGuiBoard::undo_move() {
    if (!position_.pop())
        return false;
    show_game_again();
    clear_selection();
    update_board();
    return true;
}

} // namespace chess
