#pragma once

#include "chess/rules/position.h"
#include "chess/rules/svg.h"
#include "chess/rules/types.h"

#include <QByteArray>
#include <QPointF>
#include <QSvgWidget>
#include <optional>
#include <utility>
#include <vector>

namespace chess {

// The clickable board: keeps the game's position, shows it as the rules library draws it and plays
// moves by two clicks, one on a piece of the side to move and one on a square it may go to. Others
// read the position and ask for changes through the methods below; the last-move arrow is read from
// the position itself.
class ChessGuiBoard : public QSvgWidget {
    Q_OBJECT
public:
    explicit ChessGuiBoard(QWidget* parent = nullptr);

    const Position& position() const { return position_; }
    const std::optional<Square>& selected_square() const { return selected_square_; }
    // The legal moves of the selected piece, in the rules library's order.
    const std::vector<Move>& collected_moves() const { return collected_moves_; }
    bool flipped() const { return flipped_; }
    // The SVG document the widget was last given to show.
    const QByteArray& picture() const { return picture_; }

    // Redraws the picture from the position, the selection and the orientation.
    void update_board();
    // The square under a point of the widget; no range test, so points off the board wrap round.
    Square square_at(QPointF point) const;

    // Takes back the last move played and ends any selection. With no move played nothing at all
    // happens, and a selection stays. Returns whether a move was taken back.
    bool undo_move();
    // Shows a game set up elsewhere, with nothing selected; the orientation stays.
    void set_position(Position position);
    // Plays a move chosen elsewhere (the computer's), ending any selection. Returns false, changing
    // nothing, for a move that is not legal here.
    bool play_move(const Move& move);
    // While refused, clicks select and play nothing and no piece shows the pointing hand; refusing
    // ends any selection.
    void set_accepting_clicks(bool accepting);
    bool accepting_clicks() const { return accepting_clicks_; }

    // The piece the next promotion by click becomes; none for the queen. The choice lasts until a
    // selection ends, with a move or without.
    void set_promotion_choice(std::optional<PieceType> piece);
    std::optional<PieceType> promotion_choice() const { return promotion_choice_; }

    // Shows the position after the game's first `moves` moves, with the arrow of the last of them,
    // instead of the game as it stands; none shows the game again. While an earlier position shows,
    // clicks are refused. A move played, taken back or a new game shows the game again.
    void show_moves(std::optional<std::size_t> moves);
    std::optional<std::size_t> shown_moves() const { return shown_moves_; }
    // The position the picture shows: the one browsed to, or the game's.
    const Position& shown_position() const { return browsed_ ? *browsed_ : position_; }

public slots:
    void flip_board();
    void reset_board();

signals:
    // A move has just been played on the board: position() shows it. The receivers run before the
    // board ends the selection that made the move.
    void piece_selected();
    // The promotion choice was made, changed or ended.
    void promotion_choice_changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The picture options: the last move's arrow, the selection's frame and the marked destinations.
    SvgOptions board_options() const;
    // File and rank under a point, from the widget divided into 8 x 8 equal squares; may lie
    // outside 0..7 for points off the widget.
    std::pair<int, int> file_and_rank_at(QPointF point) const;
    bool is_piece_to_move(Square square) const;
    bool takes_clicks() const { return accepting_clicks_ && !browsed_; }
    // Ends the selection, and with it the promotion choice.
    void clear_selection();
    void end_promotion_choice();
    void show_game_again();

    Position position_;
    std::optional<Square> selected_square_;
    std::vector<Move> collected_moves_;
    bool flipped_ = false;
    bool accepting_clicks_ = true;
    std::optional<PieceType> promotion_choice_;
    std::optional<std::size_t> shown_moves_;
    std::optional<Position> browsed_;
    QByteArray picture_;
};

} // namespace chess
