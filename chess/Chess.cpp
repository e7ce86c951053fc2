#include "chess/Chess.h"

#include "chess/fault_text.h"
#include "chess/rules/pgn.h"
#include "chess/spoken_text.h"
#include "common/accessible_board.h"
#include "common/game_keys.h"
#include "common/translations.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSaveFile>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace chess {

namespace {
constexpr int LEFT_STRETCH = 3;
constexpr int RIGHT_STRETCH = 1;
// Room enough for the longest status with the computer's note: "Draw by Insufficient Material
// (computer thinking…)" wraps onto three lines of the panel.
constexpr int STATUS_LINES_WITH_COMPUTER = 3;
const char* const PGN_FILTER =
    QT_TRANSLATE_NOOP("chess::ChessMainWindow", "PGN games (*.pgn);;All files (*)");
} // namespace

ChessMainWindow::ChessMainWindow(QWidget* parent, const QString& engine_program)
    : common::GameWindow(tr("Chess"), Backdrop::System, parent), board_widget_(new ChessGuiBoard(session_)),
      control_panel_(new ChessControlPanel), game_info_(new ChessGameInfo),
      engine_(
          new UciEngine(engine_program.isEmpty() ? UciEngine::installed_program() : engine_program, this)) {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);

    auto* left_panel = new QWidget(central);
    auto* left_layout = new QVBoxLayout(left_panel);
    left_layout->addWidget(board_widget_, 0, Qt::AlignCenter);
    left_layout->addWidget(control_panel_);

    auto* right_panel = new QWidget(central);
    auto* right_layout = new QVBoxLayout(right_panel);
    right_layout->addWidget(game_info_);

    // The stretch factors alone share the width out: no text, however long in the player's
    // language, may widen the panel and push the board aside. The status wraps instead.
    for (QWidget* panel : {left_panel, right_panel})
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Named, so that a screen reader's review meets no blank between the board and the list.
    central->setAccessibleName(tr("Chess"));
    left_panel->setAccessibleName(tr("Board and buttons"));
    right_panel->setAccessibleName(tr("Game record"));
    layout->addWidget(left_panel, LEFT_STRETCH);
    layout->addWidget(right_panel, RIGHT_STRETCH);
    // Edge to edge, so that the board lies to the pixel where clicks and pictures expect it.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(central);

    connect(board_widget_, &ChessGuiBoard::move_chosen, this,
            [this](const Move& move) { play_persons_move(move, Chooser::Board); });
    connect(control_panel_, &ChessControlPanel::new_game_clicked, this, &ChessMainWindow::new_game);
    connect(control_panel_, &ChessControlPanel::flip_board_clicked, board_widget_,
            &ChessGuiBoard::flip_board);
    connect(control_panel_, &ChessControlPanel::undo_move_clicked, this, &ChessMainWindow::undo_move);
    connect(engine_, &UciEngine::move_found, this, &ChessMainWindow::computer_moved);
    connect(engine_, &UciEngine::hint_found, this, &ChessMainWindow::hint_found);
    connect(engine_, &UciEngine::failed, this, &ChessMainWindow::engine_failed);
    // A selection that ends without a move ends the promotion choice on the board: the panel follows.
    connect(board_widget_, &ChessGuiBoard::promotion_choice_changed, this, [this] { show_game(); });
    connect(board_widget_, &ChessGuiBoard::click_refused, this, &ChessMainWindow::click_refused);
    connect(game_info_, &ChessGameInfo::move_typed, this, &ChessMainWindow::play_typed_move);
    game_info_->show_game(session_.game());

    set_up_keys(tr("Chess keys"),
                {{tr("Return"), tr("type a move (Nf3, exd5, O-O, e8=N, g1f3) and play it; Escape clears it")},
                 {tr("Ctrl+Z"), tr("take back a move (against the computer, your last move)")},
                 {tr("Ctrl+F"), tr("turn the board round")},
                 {tr("Ctrl+C"), tr("copy the game as PGN")},
                 {tr("Ctrl+Shift+C"), tr("copy the position as FEN")},
                 {tr("Ctrl+V"), tr("paste a game (PGN) or a position (FEN)")},
                 {tr("Ctrl+S  Ctrl+O"), tr("save the game to a PGN file, open one")},
                 {tr("Q  R  B  N"), tr("the piece your next promotion becomes; again: the queen")},
                 {tr("Escape"), tr("let go of the piece you picked up")},
                 {tr("Left  Right"), tr("step back and forth through the game")},
                 {tr("Home  End"), tr("the start of the game; back to the game")},
                 {tr("Ctrl+D"), tr("claim a draw by repetition or by the fifty-move rule")},
                 {tr("Ctrl+E"), tr("the computer plays the side to move; again: it stops")},
                 {tr("Ctrl+1 to Ctrl+5"), tr("the computer's strength, weakest to full")},
                 {QStringLiteral("H"), tr("the engine's best move here, with its evaluation")}},
                tr("new game"), control_panel_->new_game_btn(), [this] { undo_move(); });
    set_keeping(
        {[this] { return kept_game_text(); },
         common::taking_up(
             [](std::string_view text) { return read_kept(text, UciEngine::WEAKEST, UciEngine::STRONGEST); },
             [this](KeptGame kept) { take_up(std::move(kept)); })});

    // The squares in the order they are painted, so that a listener meets them as a reader would;
    // the picture that holds them is named as they are.
    board_widget_->setAccessibleName(tr("Board"));
    expose_board(
        tr("Board"),
        {[] { return 64; },
         [this](int index) {
             return SpokenText::square(session_.shown_position(), board_widget_->painted_square(index));
         },
         [this](int index) { return board_widget_->square_rect(board_widget_->painted_square(index)); },
         [this] { return describe(); }},
        board_widget_);
    show();
}

QString ChessMainWindow::describe() const {
    // The status as the panel shows it, with its notes (the computer thinking, the move viewed).
    const QString status = game_info_->status_label()->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1; %2").arg(SpokenText::pieces(session_.shown_position()), status);
}

QString ChessMainWindow::last_move_words() const {
    Position before = session_.game();
    const std::optional<Move> last = before.pop();
    if (!last)
        return {};
    QString said = SpokenText::move(before, *last);
    if (game_status(session_.game()).kind != StatusKind::ToMove)
        said += QStringLiteral(". ") + ChessGameInfo::status_line(session_.game());
    return said;
}

bool ChessMainWindow::key_pressed(QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Letters typed into the move box are a move, not the promotion piece or the hint, and the box
    // has Return and Escape for itself; the keys with Ctrl keep their meaning everywhere.
    if (game_info_->typing() && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))
        return false;
    if (modifiers == Qt::NoModifier)
        return plain_key_pressed(key.key());
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_C) {
        QGuiApplication::clipboard()->setText(position_as_fen());
        return true;
    }
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_F:
        board_widget_->flip_board();
        return true;
    case Qt::Key_C:
        QGuiApplication::clipboard()->setText(game_as_pgn());
        return true;
    case Qt::Key_V:
        paste_text(QGuiApplication::clipboard()->text());
        return true;
    case Qt::Key_S:
        choose_file_to_save();
        return true;
    case Qt::Key_O:
        choose_file_to_open();
        return true;
    case Qt::Key_E:
        toggle_computer();
        return true;
    case Qt::Key_D:
        claim_draw();
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        engine_->set_strength(UciEngine::WEAKEST + key.key() - Qt::Key_1);
        session_changed(Change::Noted);
        return true;
    default:
        return false;
    }
}

void ChessMainWindow::play_typed_move(const QString& text) {
    const Hold hold = session_.hold(Mover::Person);
    ReadError error;
    std::optional<Move> move;
    if (hold == Hold::None)
        move = session_.read_move(text.toStdString(), &error);
    if (!move || !play_persons_move(*move, Chooser::MoveBox)) {
        const QString refusal =
            tr("Not played: %1").arg(hold != Hold::None ? hold_text(hold) : FaultText::read_error(error));
        game_info_->refuse_typed_move(refusal);
        announce(refusal);
    }
}

bool ChessMainWindow::play_persons_move(const Move& move, Chooser chooser) {
    // The session has the last word on whether the person may move now, whatever chose the move.
    if (!session_.play(move, Mover::Person))
        return false;
    // Emptied before the move is shown and said, so that the move is the last a listener hears.
    if (chooser == Chooser::MoveBox)
        game_info_->clear_typed_move();
    session_changed(Change::Played);
    return true;
}

QString ChessMainWindow::hold_text(Hold hold) const {
    switch (hold) {
    case Hold::DrawClaimed:
        return tr("the game was drawn by a claim; take back a move to play on");
    case Hold::Browsing:
        return tr("an earlier position is shown; close the box with Escape, then End shows the game");
    case Hold::ComputersTurn:
        return tr("the computer is to move; wait for its move");
    case Hold::GameOver:
        return tr("the game is over: %1").arg(ChessGameInfo::status_line(session_.game()));
    case Hold::PersonsTurn:
    case Hold::None:
        break;
    }
    return {};
}

bool ChessMainWindow::plain_key_pressed(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        game_info_->open_move_box();
        return true;
    case Qt::Key_Q:
        choose_promotion(PieceType::Queen);
        return true;
    case Qt::Key_R:
        choose_promotion(PieceType::Rook);
        return true;
    case Qt::Key_B:
        choose_promotion(PieceType::Bishop);
        return true;
    case Qt::Key_N:
        choose_promotion(PieceType::Knight);
        return true;
    case Qt::Key_Left:
        browse(Browse::Back);
        return true;
    case Qt::Key_Right:
        browse(Browse::Forward);
        return true;
    case Qt::Key_Home:
        browse(Browse::Start);
        return true;
    case Qt::Key_End:
        browse(Browse::End);
        return true;
    case Qt::Key_H:
        show_hint();
        return true;
    case Qt::Key_Escape:
        // Unused without a piece in hand, so that Escape still closes whatever else it closes.
        return board_widget_->let_go();
    default:
        return false;
    }
}

void ChessMainWindow::choose_promotion(PieceType piece) {
    session_.choose_promotion(piece);
    session_changed(Change::Noted);
}

void ChessMainWindow::browse(Browse step) {
    if (session_.browse(step))
        session_changed(Change::Browsed);
}

QString ChessMainWindow::shown_position_words() const {
    const Position& shown = session_.shown_position();
    if (!session_.shown_moves())
        return tr("The game as it stands. %1").arg(ChessGameInfo::status_line(shown));
    if (*session_.shown_moves() == 0)
        return tr("The start of the game. %1").arg(ChessGameInfo::status_line(shown));
    Position before = shown;
    const std::optional<Move> last = before.pop();
    return tr("Viewing move %1, %2").arg(before.fullmove_number()).arg(SpokenText::move(before, *last));
}

void ChessMainWindow::claim_draw() {
    if (session_.claimed_draw())
        return;
    if (!session_.claim_draw()) {
        show_message(no_draw_text(game_status(session_.game()).kind));
        return;
    }
    session_changed(Change::Claimed);
}

QString ChessMainWindow::no_draw_text(StatusKind status) {
    switch (status) {
    case StatusKind::Checkmate:
    case StatusKind::Stalemate:
        return tr("No draw can be claimed: the game is over");
    case StatusKind::InsufficientMaterial:
        return tr("No draw needs claiming: neither side has the material left to mate");
    case StatusKind::Check:
    case StatusKind::ToMove:
        break;
    }
    return tr("No draw can be claimed: the position has not come three times, and fifty moves "
              "have not passed without a capture or a pawn move");
}

QString ChessMainWindow::promotion_note(PieceType piece) {
    switch (piece) {
    case PieceType::Rook:
        return tr(" (promote to rook)");
    case PieceType::Bishop:
        return tr(" (promote to bishop)");
    case PieceType::Knight:
        return tr(" (promote to knight)");
    default:
        return tr(" (promote to queen)");
    }
}

void ChessMainWindow::session_changed(Change change, const std::vector<Move>& taken_back) {
    // What the engine was asked about a game or position that is gone is dropped: all of it when
    // the game itself went elsewhere than by a move, else a hint still on its way.
    switch (change) {
    case Change::TakenBack:
    case Change::Claimed:
    case Change::Started:
    case Change::Resumed:
        engine_->stop();
        break;
    case Change::Played:
    case Change::Browsed:
        drop_hint_question();
        break;
    case Change::Hinted:
    case Change::Noted:
        break;
    }
    let_computer_move();
    shown_change_ = change;
    changed(change_words(change, taken_back));
}

void ChessMainWindow::show_state() {
    // A selection made in the game before is no selection in another; the board keeps it otherwise
    // as long as it takes clicks.
    switch (shown_change_) {
    case Change::Played:
    case Change::TakenBack:
    case Change::Started:
    case Change::Resumed:
        board_widget_->show_session();
        break;
    case Change::Browsed:
    case Change::Claimed:
    case Change::Hinted:
    case Change::Noted:
        board_widget_->update_board();
        break;
    }
    game_info_->set_status_lines(session_.computer_side() ? STATUS_LINES_WITH_COMPUTER : 1);
    // A move brings the list to its newest line, and so does a game taken up.
    show_game(shown_change_ == Change::Played || shown_change_ == Change::Resumed ? ListScroll::ToEnd
                                                                                  : ListScroll::Keep);
}

QString ChessMainWindow::change_words(Change change, const std::vector<Move>& taken_back) const {
    switch (change) {
    case Change::Played:
        return last_move_words();
    case Change::TakenBack:
        return taken_back_words(taken_back);
    case Change::Browsed:
        return shown_position_words();
    case Change::Claimed:
        return ChessGameInfo::claimed_draw_line(*session_.claimed_draw());
    case Change::Started:
        return started_words();
    case Change::Hinted:
        return hint_words(*session_.hint());
    case Change::Resumed:
    case Change::Noted:
        break;
    }
    return {};
}

void ChessMainWindow::show_game(ListScroll scroll, const QString& aside) {
    PanelView view;
    if (const auto claim = session_.claimed_draw())
        view.status = ChessGameInfo::claimed_draw_line(*claim);
    if (computer_thinking())
        view.notes << tr(" (computer thinking…)");
    if (const auto& hint = session_.hint())
        view.notes << hint_note(*hint);
    if (const auto piece = session_.promotion_choice())
        view.notes << promotion_note(*piece);
    if (const auto side = session_.computer_side())
        view.computer = ComputerView{*side, engine_->strength(), UciEngine::STRONGEST};
    if (const auto shown = session_.shown_moves()) {
        // The position looked at says whose move it was there, or how the game stood.
        view.status = ChessGameInfo::status_line(session_.shown_position());
        // Numbered as the list numbers the move shown last; 0 before the first.
        int number = 0;
        if (*shown > 0) {
            Position before = session_.shown_position();
            before.pop();
            number = before.fullmove_number();
            view.marked_move = *shown - 1;
        }
        view.notes << tr(" (viewing move %1)").arg(number);
    }
    if (!aside.isEmpty())
        view.notes << aside;
    game_info_->show_game(session_.game(), scroll, view);
}

void ChessMainWindow::click_refused() {
    // Moves are played in the game, not in the position looked at: the player is told the way back.
    if (session_.hold(Mover::Person) == Hold::Browsing)
        show_game(ListScroll::Keep, tr(" (press End to play on)"));
}

void ChessMainWindow::new_game() {
    start_from(Position());
}

void ChessMainWindow::start_from(Position position) {
    PgnGame set_up;
    set_up.game = std::move(position);
    start_read_game(std::move(set_up));
}

void ChessMainWindow::start_read_game(PgnGame game) {
    session_.start(std::move(game));
    session_changed(Change::Started);
}

QString ChessMainWindow::started_words() const {
    const Position& game = session_.game();
    const QString status = ChessGameInfo::status_line(game);
    return game.move_stack().empty() && game.fen() == Position().fen() ? tr("New game. %1").arg(status)
                                                                       : tr("Game set up. %1").arg(status);
}

void ChessMainWindow::undo_move() {
    const std::vector<Move> played = session_.game().move_stack();
    if (!session_.take_back())
        return;
    const std::size_t left = session_.game().move_stack().size();
    session_changed(Change::TakenBack,
                    std::vector<Move>(played.begin() + static_cast<std::ptrdiff_t>(left), played.end()));
}

QString ChessMainWindow::taken_back_words(const std::vector<Move>& taken_back) const {
    // Each move taken back, said in the position it was played in.
    Position replay = session_.game();
    QStringList taken;
    for (const Move& move : taken_back) {
        taken << SpokenText::move(replay, move);
        replay.push(move);
    }
    return tr("Taken back: %1. %2")
        .arg(taken.join(QStringLiteral("; ")), ChessGameInfo::status_line(session_.game()));
}

void ChessMainWindow::toggle_computer() {
    session_.browse(Browse::End);
    if (session_.computer_side())
        stop_computer();
    else
        session_.set_computer_side(session_.game().side_to_move());
    session_changed(Change::Noted);
}

void ChessMainWindow::stop_computer() {
    engine_->stop();
    session_.set_computer_side(std::nullopt);
}

void ChessMainWindow::let_computer_move() {
    // A search under way is the one asked for this position: asking again would only start it over.
    if (session_.may_play(Mover::Computer) && !engine_->searching())
        engine_->search(session_.game());
}

void ChessMainWindow::computer_moved(const Move& move) {
    // The engine drops the answers to searches it was told to stop; the session still has the last word.
    if (!session_.may_play(Mover::Computer))
        return;
    if (!session_.play(move, Mover::Computer)) {
        engine_failed(EngineFailure::IllegalMove, 0);
        return;
    }
    session_changed(Change::Played);
}

void ChessMainWindow::show_hint() {
    // The computer's search is never stopped for a hint: while it thinks, the person may not
    // move, and H does nothing. A hint shown or on its way is not asked for again.
    if (!session_.may_play(Mover::Person) || session_.hint() || engine_->hinting())
        return;
    engine_->hint(session_.game());
}

void ChessMainWindow::hint_found(const Move& move, const std::optional<UciScore>& score) {
    // Every change of the game drops the question; the session still has the last word.
    if (!session_.may_play(Mover::Person))
        return;
    session_.show_hint({move, score});
    session_changed(Change::Hinted);
}

QString ChessMainWindow::hint_words(const Hint& hint) const {
    const QString said = SpokenText::move(session_.game(), hint.move);
    const QString evaluation = evaluation_text(hint);
    return evaluation.isEmpty() ? tr("Hint: %1").arg(said) : tr("Hint: %1, %2").arg(said, evaluation);
}

void ChessMainWindow::drop_hint_question() {
    if (engine_->hinting())
        engine_->stop();
}

QString ChessMainWindow::hint_note(const Hint& hint) const {
    const QString move = QString::fromStdString(session_.game().san(hint.move));
    const QString evaluation = evaluation_text(hint);
    return evaluation.isEmpty() ? tr(" (hint: %1)").arg(move) : tr(" (hint: %1, %2)").arg(move, evaluation);
}

QString ChessMainWindow::evaluation_text(const Hint& hint) const {
    if (!hint.score)
        return {};
    const Position& game = session_.game();
    // The engine judges for the side to move; the panel, as chess programs do, for White.
    const bool white_to_move = game.side_to_move() == Color::White;
    const int value = white_to_move ? hint.score->value : -hint.score->value;
    QString evaluation;
    if (hint.score->mate) {
        // "mate 0" would mean the side to move is mated already, which a game over never asks.
        const bool white_mates = hint.score->value > 0 ? white_to_move : !white_to_move;
        const int moves = std::abs(hint.score->value);
        evaluation = white_mates ? tr("White mates in %1").arg(moves) : tr("Black mates in %1").arg(moves);
    } else {
        // In pawns to one decimal, the sign always written: "+0.4", "-1.2", "0.0", with the decimal
        // separator of the language the panel speaks.
        const long tenths = std::lround(value / 10.0);
        const QString sign =
            tenths > 0 ? QStringLiteral("+") : (tenths < 0 ? QStringLiteral("-") : QString());
        evaluation =
            sign + common::language_locale().toString(static_cast<double>(std::labs(tenths)) / 10, 'f', 1);
    }
    return evaluation;
}

QString ChessMainWindow::engine_failure_text(EngineFailure failure, int exit_status) {
    switch (failure) {
    case EngineFailure::NotFound:
        return tr("No chess engine found: install the stockfish package");
    case EngineFailure::Exited:
        return tr("The chess engine stopped (exit status %1)").arg(exit_status);
    case EngineFailure::Crashed:
        return tr("The chess engine stopped: it crashed");
    case EngineFailure::IllegalMove:
        return tr("The chess engine answered with a move that is not legal here");
    }
    return {};
}

void ChessMainWindow::engine_failed(EngineFailure failure, int exit_status) {
    // The game goes on for two people, with every move played so far; a claimed draw stands.
    stop_computer();
    session_changed(Change::Noted);
    show_message(engine_failure_text(failure, exit_status));
}

namespace {

// A game's Date tag, for a game begun here.
std::string today() {
    return QDate::currentDate().toString("yyyy.MM.dd").toStdString();
}

} // namespace

QString ChessMainWindow::game_as_pgn() const {
    return QString::fromStdString(session_.pgn(today()));
}

std::optional<std::string> ChessMainWindow::kept_game_text() const {
    // A game not begun or ended on the board is not worth keeping, and leaves an older one kept.
    if (!worth_keeping(session_))
        return std::nullopt;
    return kept_text(session_, engine_->strength(), board_widget_->flipped(), today());
}

void ChessMainWindow::take_up(KeptGame kept) {
    session_ = std::move(kept.session);
    engine_->set_strength(kept.strength);
    if (board_widget_->flipped() != kept.flipped)
        board_widget_->flip_board();
    session_changed(Change::Resumed);
}

void ChessMainWindow::show_note(const QString& text) {
    // Until the panel shows the game anew.
    show_game(ListScroll::Keep, QStringLiteral(" (%1)").arg(text));
}

QString ChessMainWindow::position_as_fen() const {
    // The position on the board, an earlier one while the game is browsed.
    return QString::fromStdString(session_.shown_position().fen());
}

void ChessMainWindow::paste_text(const QString& text) {
    ReadError error;
    auto game = read_game_or_position(text.toStdString(), &error);
    if (!game) {
        show_message(tr("Nothing was pasted: %1").arg(FaultText::read_error(error)));
        return;
    }
    start_read_game(std::move(*game));
}

void ChessMainWindow::choose_file_to_save() {
    auto* dialog =
        new QFileDialog(this, tr("Save the game"), QDir::home().filePath("game.pgn"), tr(PGN_FILTER));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("pgn");
    connect(dialog, &QFileDialog::fileSelected, this, &ChessMainWindow::save_game_to);
    dialog->open();
}

void ChessMainWindow::choose_file_to_open() {
    auto* dialog = new QFileDialog(this, tr("Open a game"), QDir::homePath(), tr(PGN_FILTER));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, &ChessMainWindow::open_game_from);
    dialog->open();
}

void ChessMainWindow::save_game_to(const QString& path) {
    QSaveFile file(path);
    const QByteArray text = game_as_pgn().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        show_message(tr("The game was not saved to %1: %2")
                         .arg(QFileInfo(path).fileName(), FaultText::system_error(file.errorString())));
}

QString ChessMainWindow::unopened_text(const QString& name, const GameFile& file) {
    switch (file.trouble) {
    case FileTrouble::None:
        break;
    case FileTrouble::Unreadable:
        return tr("%1 could not be opened: %2").arg(name, FaultText::system_error(file.error));
    case FileTrouble::Folder:
        return tr("%1 could not be opened: it is a folder, not a file").arg(name);
    case FileTrouble::Pipe:
        return tr("%1 could not be opened: it is a named pipe, not a file").arg(name);
    case FileTrouble::Device:
        return tr("%1 could not be opened: it is a device, not a file").arg(name);
    case FileTrouble::NotRegular:
        return tr("%1 could not be opened: it is not a regular file").arg(name);
    case FileTrouble::TooLarge:
        return tr("%1 could not be opened: it is far too large for one game").arg(name);
    }
    return {};
}

void ChessMainWindow::open_game_from(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const GameFile file = read_game_file(QFile::encodeName(path).toStdString());
    if (file.trouble != FileTrouble::None) {
        show_message(unopened_text(name, file));
        return;
    }
    ReadError error;
    auto game = read_pgn(file.text, &error);
    if (!game) {
        show_message(tr("%1 holds no game that can be played: %2").arg(name, FaultText::read_error(error)));
        return;
    }
    start_read_game(std::move(*game));
}

void ChessMainWindow::show_message(const QString& text) {
    if (!message_box_)
        message_box_ = new QMessageBox(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    message_box_->setText(text);
    // Window-modal and without a loop of its own: the computer's move may still arrive meanwhile.
    message_box_->open();
}

} // namespace chess
