#pragma once

#include "chess/game_text.h"
#include "chess/move_box.h"
#include "chess/move_history.h"
#include "chess/rules/position.h"

#include <QLabel>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace chess {

// Where the move list stands after it is shown again.
enum class ListScroll {
    Keep,  // where it was, as after an undo
    ToEnd, // at the newest line, as after a move
};

// The side the computer plays and its strength, 1 (weakest) to `strongest`.
struct ComputerView {
    Color side;
    int strength;
    int strongest;
};

// What the panel shows besides the game's own status and moves.
struct PanelView {
    // Shown instead of the position's own status (a claimed draw, an earlier position's).
    std::optional<QString> status;
    // Shown after the status, each a phrase of its own, such as " (computer thinking…)".
    QStringList notes;
    // The move marked in the list, 0 for the first played; the list then shows it.
    std::optional<std::size_t> marked_move;
    // Shown under the status while the computer plays a side.
    std::optional<ComputerView> computer;
};

// The panel right of the board: the status line and the numbered list of the moves played, both
// worked out from the game's position.
class ChessGameInfo : public QWidget {
    Q_OBJECT
public:
    explicit ChessGameInfo(QWidget* parent = nullptr);

    // The status line of a position and of a claimed draw, in the player's language.
    static QString status_line(const Position& position);
    static QString claimed_draw_line(DrawClaim claim);

    // Shows the game of `position`: whose turn it is or how the game ended, and every move played,
    // with what `view` adds.
    void show_game(const Position& position, ListScroll scroll = ListScroll::Keep,
                   const PanelView& view = {});
    // A status too long for one line wraps inside the panel, between its phrases where it can.
    // With room for more than one line the status keeps the height of `lines` lines while notes
    // come and go, so that the list below stays put.
    void set_status_lines(int lines);

    const QLabel* status_label() const { return status_label_; }
    // The side the computer plays and its strength; hidden while people play both sides.
    const QLabel* computer_label() const { return computer_label_; }
    const QLabel* history_label() const { return history_label_; }
    const QScrollArea* scroll_area() const { return scroll_area_; }
    const ChessMoveHistory* move_history() const { return move_history_; }
    // One entry per move number, such as "1. e4 e5".
    const std::vector<std::string>& move_list() const { return move_history_->moves().entries(); }
    // Each move played in words, oldest first ("1. White: pawn e2 to e4"): the items a screen
    // reader steps through in the list's node.
    const QStringList& spoken_moves() const { return spoken_moves_; }
    // The box under the list that moves are typed into; hidden until it is opened.
    const ChessMoveBox* move_box() const { return move_box_; }
    // Opens the box and gives it the keys.
    void open_move_box() { move_box_->open(); }
    // A move is being typed: the box shows and has the keys.
    bool typing() const { return move_box_->typing(); }
    // The move typed was not played, for `reason`: the box says so and keeps the text to mend.
    void refuse_typed_move(const QString& reason) { move_box_->refuse(reason); }
    // The move typed was played: the box empties for the next.
    void clear_typed_move() { move_box_->clear(); }

signals:
    // Return in the move box, with the text typed.
    void move_typed(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lists the moves of `position`, said in words too, writing only those that changed.
    void show_moves(const Position& position);
    // Sets the phrases of both labels again, broken into lines for the labels' present width.
    void show_phrases();

    QLabel* status_label_;
    QLabel* computer_label_;
    QStringList status_phrases_;
    QStringList computer_phrases_;
    QLabel* history_label_;
    QScrollArea* scroll_area_;
    ChessMoveHistory* move_history_;
    ChessMoveBox* move_box_;
    QStringList spoken_moves_;
    int status_lines_ = 1;
};

} // namespace chess
