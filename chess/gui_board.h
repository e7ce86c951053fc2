#pragma once

#include "chess/rules/position.h"
#include "chess/rules/svg.h"
#include "chess/rules/types.h"
#include "chess/session.h"

#include <QByteArray>
#include <QPointF>
#include <QRect>
#include <QSvgWidget>
#include <optional>
#include <utility>
#include <vector>

namespace chess {

// The clickable board: shows a game session's position as the rules library draws it and chooses
// moves by two clicks, one on a piece of the side to move and one on a square it may go to. It
// plays none of them: whoever holds the session plays the move chosen, as it plays a move chosen
// any other way, and then shows the session again here. The session decides whether the person
// may move now; the selection is the board's own.
class ChessGuiBoard : public QSvgWidget {
    Q_OBJECT
public:
    explicit ChessGuiBoard(GameSession& session, QWidget* parent = nullptr);

    const GameSession& session() const { return *session_; }
    const Position& position() const { return session_->game(); }
    // The position the picture shows: the one browsed to, or the game's.
    const Position& shown_position() const { return session_->shown_position(); }
    const std::optional<Square>& selected_square() const { return selected_square_; }
    // The legal moves of the selected piece, in the rules library's order.
    const std::vector<Move>& collected_moves() const { return collected_moves_; }
    bool flipped() const { return flipped_; }
    // The SVG document the widget was last given to show.
    const QByteArray& picture() const { return picture_; }
    // Whether a click picks up a piece now: while the person may move, and also once the side to
    // move has no move left, whose pieces can still be picked up though nothing is marked.
    bool accepting_clicks() const;

    // Redraws the picture from the session, the selection and the orientation. A selection ends
    // once clicks are refused (the computer's turn, a claimed draw, an earlier position shown).
    void update_board();
    // Shows the session after its game changed elsewhere (a move, a move taken back, another game):
    // any selection ends, and with it the promotion choice.
    void show_session();
    // Lets go of the selected piece; false when none was selected.
    bool let_go();
    // The square under a point of the widget; no range test, so points off the board wrap round.
    Square square_at(QPointF point) const;
    // The squares as the picture lays them out, read row by row from the top left (a8 to h1, or
    // h1 to a8 on a turned board): the one at `index`, 0 to 63, and where it is painted.
    Square painted_square(int index) const;
    QRect square_rect(Square square) const;

    // Starts the session anew at `position`, with nothing selected; the orientation stays.
    void set_position(Position position);

public slots:
    void flip_board();
    void reset_board();

signals:
    // The second click chose `move`, a legal move of the selected piece, with the promotion piece
    // chosen if it promotes. The receivers run while the selection that chose it is still set; the
    // board ends it after them, whether they played the move or not.
    void move_chosen(chess::Move move);
    // The board ended the promotion choice, with the selection it was made for or with a game
    // started here; a move played ends it in the session, not here.
    void promotion_choice_changed();
    // A press came while clicks are refused: the session holds the person (see accepting_clicks).
    void click_refused();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The picture options: the last move's arrow, the hint's, the selection's frame and the marked
    // destinations.
    SvgOptions board_options() const;
    // File and rank under a point, from the widget divided into 8 x 8 equal squares; may lie
    // outside 0..7 for points off the widget.
    std::pair<int, int> file_and_rank_at(QPointF point) const;
    bool is_piece_to_move(Square square) const;
    // Ends the selection, and with it the promotion choice, which lasts as long as a selection.
    void clear_selection();
    void end_promotion_choice();

    GameSession* session_;
    std::optional<Square> selected_square_;
    std::vector<Move> collected_moves_;
    bool flipped_ = false;
    QByteArray picture_;
};

} // namespace chess
