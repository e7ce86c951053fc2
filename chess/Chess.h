#pragma once

#include "chess/control_panel.h"
#include "chess/game_file.h"
#include "chess/game_info.h"
#include "chess/game_text.h"
#include "chess/gui_board.h"
#include "chess/session.h"
#include "chess/uci_engine.h"
#include "common/game_window.h"

#include <QString>
#include <optional>
#include <string>

class QKeyEvent;
class QMessageBox;

namespace chess {

// The Chess window: the board with its buttons on the left, status and move list on the right.
// The window holds one game session and shows it: the board draws it and chooses the person's
// moves by clicks, which the window plays as it plays typed ones; the panel reads it, and the
// buttons and keys change it. A computer opponent, an engine run as a child process, may take one
// side. Unlike the other games it keeps the desktop's own light panel behind everything.
class ChessMainWindow : public common::GameWindow {
    Q_OBJECT
public:
    // `engine_program` is the UCI engine the computer opponent runs; empty means the installed one.
    // The window shows itself.
    explicit ChessMainWindow(QWidget* parent = nullptr, const QString& engine_program = {});

    // The game and what surrounds it: the claimed draw, the position looked at, the promotion
    // choice, the computer's side.
    const GameSession& session() const { return session_; }

    // Replaces the game on the board with `position` and the moves it records, as tests set up a
    // position; people play both sides of it, as after a new game.
    void start_from(Position position);

    // The board, the row of buttons under it and the panel beside it, to read; the row hands out
    // its buttons to press.
    const ChessGuiBoard* board_widget() const { return board_widget_; }
    const ChessControlPanel* control_panel() const { return control_panel_; }
    const ChessGameInfo* game_info() const { return game_info_; }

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

    // The engine is searching for the computer's move, as the status line says.
    bool computer_thinking() const { return engine_->searching(); }
    // The message last shown (a bad paste or file, no engine, no draw to claim), or none.
    QMessageBox* message_box() const { return message_box_; }

public slots:
    void new_game();
    void undo_move();
    // Ctrl+E: the computer takes the side to move, or hands its side back to people.
    void toggle_computer();
    // Ctrl+D: claims a draw by repetition or by the fifty-move rule, or says that none holds.
    void claim_draw();
    // H: asks the engine for the best move for the side to move, shown as an arrow and an
    // evaluation until the game changes. Only while the person may move: not while the computer
    // thinks, nor once the game is over or an earlier position is shown.
    void show_hint();

private slots:
    // A press on the board that could not pick up a piece now.
    void click_refused();

private:
    bool key_pressed(QKeyEvent& key) override;
    bool plain_key_pressed(int key);
    // Where the person chose a move.
    enum class Chooser { Board, MoveBox };
    // Every move of the person's comes here, clicked or typed: played if the session lets the
    // person move now, else false with nothing changed.
    bool play_persons_move(const Move& move, Chooser chooser);
    // Return in the move box: plays the move typed as a clicked one is played, or says in the box
    // why it was not played and keeps the text.
    void play_typed_move(const QString& text);
    // Why the person may not play now.
    QString hold_text(Hold hold) const;
    // Q, R, B, N: the piece of the next promotion, or back to the queen when pressed again.
    void choose_promotion(PieceType piece);
    // Left, Right, Home, End: through the positions of the game, and back to it.
    void browse(Browse step);
    // What changed in the session, which decides what is shown, asked and said anew.
    enum class Change {
        Played,    // a move, the person's or the computer's
        TakenBack, // moves taken back
        Browsed,   // another position of the game looked at
        Claimed,   // a draw claimed
        Started,   // another game: new, set up, pasted or opened
        Resumed,   // the game kept, taken up: the base says so, with the whole board
        Hinted,    // the engine's hint came
        Noted,     // only what stands beside the game: the promotion piece, the computer's side or strength
    };
    // Every change of the session ends here, so that no part of the window goes on showing what
    // was: the engine drops what the change makes stale and is asked for the computer's move when
    // it is due, then the step that ends every change shows the session (show_state) and a
    // listener hears what happened. `taken_back` holds the moves a take-back took, oldest first.
    void session_changed(Change change, const std::vector<Move>& taken_back = {});
    // The board and the panel as the session stands after `shown_change_`.
    void show_state() override;
    // What a listener hears of a change; empty when nothing is said.
    QString change_words(Change change, const std::vector<Move>& taken_back) const;
    // The last move played, with the check or the result it brings.
    QString last_move_words() const;
    QString taken_back_words(const std::vector<Move>& taken_back) const;
    // The position looked at: an earlier one, or the game as it stands.
    QString shown_position_words() const;
    QString started_words() const;
    QString hint_words(const Hint& hint) const;
    static QString promotion_note(PieceType piece);
    // Why Ctrl+D claims nothing in a game whose status is `status`.
    static QString no_draw_text(StatusKind status);
    void choose_file_to_save();
    void choose_file_to_open();
    // Replaces the game with one read or set up, for people to play.
    void start_read_game(PgnGame game);
    // Asks the engine for a move when it is the computer's turn in a game still going on.
    void let_computer_move();
    void computer_moved(const Move& move);
    void hint_found(const Move& move, const std::optional<UciScore>& score);
    // An answer still to come for a hint asked for in a position that is changing is dropped.
    void drop_hint_question();
    // The hint's move and evaluation, for the status line.
    QString hint_note(const Hint& hint) const;
    // The hint's evaluation ("+0.4", "White mates in 3"); empty without one.
    QString evaluation_text(const Hint& hint) const;
    // The board as a whole, as a listener hears it, with the status as the panel shows it.
    QString describe() const override;
    void engine_failed(EngineFailure failure, int exit_status);
    static QString engine_failure_text(EngineFailure failure, int exit_status);
    // Why the file at `name` gave no text to read a game from.
    static QString unopened_text(const QString& name, const GameFile& file);
    // Hands the computer's side back to people, dropping any search under way.
    void stop_computer();
    // Shows the game in the panel, with `aside` after the notes of the session's state: as every
    // change of the session does, and alone for a note of the moment.
    void show_game(ListScroll scroll = ListScroll::Keep, const QString& aside = {});
    void show_message(const QString& text);
    // What Ctrl+R found instead of a game, after the status as the session's own notes are.
    void show_note(const QString& text) override;
    // Kept when the window closes, if it is under way: it then replaces the one kept before.
    std::optional<std::string> kept_game_text() const;
    // Ctrl+R: the game kept, with its tags and stated result, the draw claimed, the computer's side
    // and strength and the board's turn; the computer moves if it is to move.
    void take_up(KeptGame kept);

    // First, so that the board is built on it.
    GameSession session_;
    ChessGuiBoard* const board_widget_;
    ChessControlPanel* const control_panel_;
    ChessGameInfo* const game_info_;
    UciEngine* const engine_;
    QMessageBox* message_box_ = nullptr;
    // The change show_state() shows: what the board keeps and where the list scrolls depend on it.
    Change shown_change_ = Change::Noted;
};

} // namespace chess
