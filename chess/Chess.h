#pragma once

#include "chess/control_panel.h"
#include "chess/game_info.h"
#include "chess/game_text.h"
#include "chess/gui_board.h"
#include "chess/uci_engine.h"

#include <QMainWindow>
#include <QString>
#include <optional>

class QKeyEvent;
class QMessageBox;

namespace common {
class GameKeys;
}

namespace chess {

// The Chess window: the board with its buttons on the left, status and move list on the right.
// The game lives in the board's position; the panel shows what the board reports, and the buttons
// and keys ask the board for changes. A computer opponent, an engine run as a child process, may
// take one side.
class ChessMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `engine_program` is the UCI engine the computer opponent runs; empty means the installed one.
    explicit ChessMainWindow(QWidget* parent = nullptr, const QString& engine_program = {});

    ChessGuiBoard* const board_widget;
    ChessControlPanel* const control_panel;
    ChessGameInfo* const game_info;

    // Replaces the game on the board with `position` and the moves it records; people play both
    // sides of it.
    void start_game(Position position);

    // The game as PGN and the position as FEN, as Ctrl+C and Ctrl+Shift+C copy them.
    QString game_as_pgn() const;
    QString position_as_fen() const;
    // Takes a game or a position from text, as Ctrl+V does with the clipboard's. Text that is
    // neither changes nothing and is explained in a message.
    void paste_text(const QString& text);
    // Ctrl+S and Ctrl+O once a file is chosen. Failures are explained in a message; the game on the
    // board stays.
    void save_game_to(const QString& path);
    void open_game_from(const QString& path);

    // The side the computer plays, if it plays one.
    std::optional<Color> computer_side() const { return computer_side_; }
    bool computer_thinking() const { return engine_->searching(); }
    UciEngine* engine() const { return engine_; }
    // The draw claimed with Ctrl+D, which ends the game until a move is taken back.
    std::optional<DrawClaim> claimed_draw() const { return claim_; }
    // The message last shown (a bad paste or file, no engine, no draw to claim), or none.
    QMessageBox* message_box() const { return message_box_; }
    common::GameKeys* keys() const { return keys_; }

public slots:
    void handle_move_made();
    void new_game();
    void undo_move();
    // Ctrl+E: the computer takes the side to move, or hands its side back to people.
    void toggle_computer();
    // Ctrl+D: claims a draw by repetition or by the fifty-move rule, or says that none holds.
    void claim_draw();

private:
    bool key_pressed(QKeyEvent& key);
    bool plain_key_pressed(int key);
    // Q, R, B, N: the piece of the next promotion, or back to the queen when pressed again.
    void choose_promotion(PieceType piece);
    // Left, Right, Home, End: through the positions of the game, and back to it.
    void browse(int key);
    static QString promotion_note(PieceType piece);
    void choose_file_to_save();
    void choose_file_to_open();
    // Asks the engine for a move when it is the computer's turn in a game still going on.
    void let_computer_move();
    void computer_moved(const Move& move);
    void engine_failed();
    // Hands the computer's side back to people, dropping any search under way.
    void stop_computer();
    void show_game(ListScroll scroll = ListScroll::Keep);
    void show_message(const QString& text);

    UciEngine* const engine_;
    std::optional<Color> computer_side_;
    std::optional<DrawClaim> claim_;
    QMessageBox* message_box_ = nullptr;
    common::GameKeys* keys_ = nullptr;
};

} // namespace chess
