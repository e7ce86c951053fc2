#include "chess/Chess.h"

#include "chess/rules/pgn.h"
#include "common/game_keys.h"
#include "common/window.h"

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
#include <utility>

namespace chess {

namespace {
constexpr int LEFT_STRETCH = 3;
constexpr int RIGHT_STRETCH = 1;
// Room enough for the longest status with the computer's note: "Draw by Insufficient Material
// (computer thinking…)" wraps onto three lines of the panel.
constexpr int STATUS_LINES_WITH_COMPUTER = 3;
// Games larger than this are no game a person saved: the file is refused unread.
constexpr qint64 LARGEST_PGN_FILE = 4 * 1024 * 1024;
const char* const PGN_FILTER =
    QT_TRANSLATE_NOOP("chess::ChessMainWindow", "PGN games (*.pgn);;All files (*)");
} // namespace

ChessMainWindow::ChessMainWindow(QWidget* parent, const QString& engine_program)
    : QMainWindow(parent), board_widget(new ChessGuiBoard), control_panel(new ChessControlPanel),
      game_info(new ChessGameInfo),
      engine_(
          new UciEngine(engine_program.isEmpty() ? UciEngine::installed_program() : engine_program, this)) {
    setWindowTitle(QStringLiteral("Chess"));
    setFixedSize(common::W_WIDTH, common::W_HEIGHT);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);

    auto* left_panel = new QWidget(central);
    auto* left_layout = new QVBoxLayout(left_panel);
    left_layout->addWidget(board_widget, 0, Qt::AlignCenter);
    left_layout->addWidget(control_panel);

    auto* right_panel = new QWidget(central);
    auto* right_layout = new QVBoxLayout(right_panel);
    right_layout->addWidget(game_info);

    layout->addWidget(left_panel, LEFT_STRETCH);
    layout->addWidget(right_panel, RIGHT_STRETCH);
    setCentralWidget(central);

    connect(board_widget, &ChessGuiBoard::piece_selected, this, &ChessMainWindow::handle_move_made);
    connect(control_panel, &ChessControlPanel::new_game_clicked, this, &ChessMainWindow::new_game);
    connect(control_panel, &ChessControlPanel::flip_board_clicked, board_widget, &ChessGuiBoard::flip_board);
    connect(control_panel, &ChessControlPanel::undo_move_clicked, this, &ChessMainWindow::undo_move);
    connect(engine_, &UciEngine::move_found, this, &ChessMainWindow::computer_moved);
    connect(engine_, &UciEngine::failed, this, &ChessMainWindow::engine_failed);
    connect(board_widget, &ChessGuiBoard::promotion_choice_changed, this, [this] { show_game(); });
    game_info->show_game(board_widget->position());

    keys_ = new common::GameKeys(
        this, tr("Chess keys"),
        {{tr("Ctrl+Z"), tr("take back a move (against the computer, your last move)")},
         {tr("Ctrl+F"), tr("turn the board round")},
         {tr("Ctrl+C"), tr("copy the game as PGN")},
         {tr("Ctrl+Shift+C"), tr("copy the position as FEN")},
         {tr("Ctrl+V"), tr("paste a game (PGN) or a position (FEN)")},
         {tr("Ctrl+S  Ctrl+O"), tr("save the game to a PGN file, open one")},
         {tr("Q  R  B  N"), tr("the piece your next promotion becomes; again: the queen")},
         {tr("Left  Right"), tr("step back and forth through the game")},
         {tr("Home  End"), tr("the start of the game; back to the game")},
         {tr("Ctrl+D"), tr("claim a draw by repetition or by the fifty-move rule")},
         {tr("Ctrl+E"), tr("the computer plays the side to move; again: it stops")},
         {tr("Ctrl+1 to Ctrl+5"), tr("the computer's strength, weakest to full")},
         {tr("Ctrl+N"), tr("new game")},
         {tr("Ctrl+Q"), tr("quit")},
         {tr("F1"), tr("show or hide this list")}},
        [this](QKeyEvent& key) { return key_pressed(key); });
    keys_->set_new_game_button(control_panel->new_game_btn);
}

bool ChessMainWindow::key_pressed(QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier)
        return plain_key_pressed(key.key());
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_C) {
        QGuiApplication::clipboard()->setText(position_as_fen());
        return true;
    }
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Z:
        undo_move();
        return true;
    case Qt::Key_F:
        board_widget->flip_board();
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
        return true;
    default:
        return false;
    }
}

bool ChessMainWindow::plain_key_pressed(int key) {
    switch (key) {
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
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        browse(key);
        return true;
    default:
        return false;
    }
}

void ChessMainWindow::choose_promotion(PieceType piece) {
    board_widget->set_promotion_choice(board_widget->promotion_choice() == piece ? std::nullopt
                                                                                 : std::optional(piece));
}

void ChessMainWindow::browse(int key) {
    const std::size_t played = board_widget->position().move_stack().size();
    const std::optional<std::size_t> shown = board_widget->shown_moves();
    const std::size_t now = shown.value_or(played);
    std::optional<std::size_t> next = shown;
    if (key == Qt::Key_Left && now > 0)
        next = now - 1;
    else if (key == Qt::Key_Right && shown)
        next = now + 1; // the game itself once it reaches the last move
    else if (key == Qt::Key_Home && played > 0)
        next = 0;
    else if (key == Qt::Key_End)
        next.reset();
    if (next == shown)
        return;
    board_widget->show_moves(next);
    show_game();
}

void ChessMainWindow::claim_draw() {
    if (claim_)
        return;
    // The claim is on the game as it stands, whatever position is being looked at.
    claim_ = claimable_draw(board_widget->position());
    if (!claim_) {
        show_message(tr("No draw can be claimed: the position has not come three times, and fifty moves "
                        "have not passed without a capture or a pawn move"));
        return;
    }
    // The game is over: nobody moves until a move is taken back.
    engine_->stop();
    board_widget->show_moves(std::nullopt);
    board_widget->set_accepting_clicks(false);
    show_game();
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

void ChessMainWindow::show_game(ListScroll scroll) {
    PanelView view;
    if (claim_)
        view.status = ChessGameInfo::claimed_draw_line(*claim_);
    if (computer_thinking())
        view.note += tr(" (computer thinking…)");
    if (const auto piece = board_widget->promotion_choice())
        view.note += promotion_note(*piece);
    if (const auto shown = board_widget->shown_moves()) {
        // Numbered as the list numbers the move shown last; 0 before the first.
        int number = 0;
        if (*shown > 0) {
            Position before = board_widget->shown_position();
            before.pop();
            number = before.fullmove_number();
            view.marked_move = *shown - 1;
        }
        view.note += tr(" (viewing move %1)").arg(number);
    }
    game_info->show_game(board_widget->position(), scroll, view);
}

void ChessMainWindow::handle_move_made() {
    let_computer_move();
    show_game(ListScroll::ToEnd);
}

void ChessMainWindow::new_game() {
    start_game(Position());
}

void ChessMainWindow::start_game(Position position) {
    stop_computer();
    claim_.reset();
    board_widget->set_position(std::move(position));
    show_game();
}

void ChessMainWindow::undo_move() {
    if (board_widget->position().move_stack().empty())
        return;
    // Taking back a move ends a claimed draw with it.
    if (claim_) {
        claim_.reset();
        board_widget->set_accepting_clicks(true);
    }
    if (!computer_side_) {
        board_widget->undo_move();
        show_game();
        return;
    }
    // Against the computer, back to the person's turn: the person's move its search answers, or
    // its reply and the person's move before that.
    const bool was_thinking = computer_thinking();
    engine_->stop();
    board_widget->set_accepting_clicks(true);
    board_widget->undo_move();
    if (!was_thinking && board_widget->position().side_to_move() == *computer_side_)
        board_widget->undo_move();
    // Only when the computer opened the game is it still to move: it plays anew.
    let_computer_move();
    show_game();
}

void ChessMainWindow::toggle_computer() {
    board_widget->show_moves(std::nullopt);
    if (computer_side_) {
        stop_computer();
    } else {
        computer_side_ = board_widget->position().side_to_move();
        game_info->set_status_lines(STATUS_LINES_WITH_COMPUTER);
        let_computer_move();
    }
    show_game();
}

void ChessMainWindow::stop_computer() {
    engine_->stop();
    computer_side_.reset();
    game_info->set_status_lines(1);
    board_widget->set_accepting_clicks(true);
}

void ChessMainWindow::let_computer_move() {
    const Position& game = board_widget->position();
    if (!computer_side_ || claim_ || game.side_to_move() != *computer_side_ || game.legal_moves().empty())
        return;
    board_widget->set_accepting_clicks(false);
    engine_->search(game);
}

void ChessMainWindow::computer_moved(const Move& move) {
    board_widget->set_accepting_clicks(true);
    if (!board_widget->play_move(move)) {
        engine_failed();
        return;
    }
    show_game(ListScroll::ToEnd);
}

void ChessMainWindow::engine_failed() {
    // The game goes on for two people, with every move played so far.
    stop_computer();
    show_game();
    show_message(tr("No chess engine found: install the stockfish package"));
}

QString ChessMainWindow::game_as_pgn() const {
    PgnHeader header;
    header.date = QDate::currentDate().toString("yyyy.MM.dd").toStdString();
    if (computer_side_)
        (*computer_side_ == Color::White ? header.white : header.black) = "Computer";
    const Position& game = board_widget->position();
    return QString::fromStdString(write_pgn(game, header, claim_ ? "1/2-1/2" : game_result(game)));
}

QString ChessMainWindow::position_as_fen() const {
    // The position on the board, an earlier one while the game is browsed.
    return QString::fromStdString(board_widget->shown_position().fen());
}

void ChessMainWindow::paste_text(const QString& text) {
    std::string error;
    auto position = read_fen_or_pgn(text.toStdString(), &error);
    if (!position) {
        show_message(tr("Nothing was pasted: %1").arg(QString::fromStdString(error)));
        return;
    }
    start_game(std::move(*position));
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
        show_message(
            tr("The game was not saved to %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
}

void ChessMainWindow::open_game_from(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        show_message(tr("%1 could not be opened: %2").arg(name, file.errorString()));
        return;
    }
    if (file.size() > LARGEST_PGN_FILE) {
        show_message(tr("%1 could not be opened: it is far too large for one game").arg(name));
        return;
    }
    std::string error;
    auto game = read_pgn(file.readAll().toStdString(), &error);
    if (!game) {
        show_message(tr("%1 holds no game that can be played: %2").arg(name, QString::fromStdString(error)));
        return;
    }
    start_game(std::move(game->game));
}

void ChessMainWindow::show_message(const QString& text) {
    if (!message_box_)
        message_box_ = new QMessageBox(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    message_box_->setText(text);
    // Window-modal and without a loop of its own: the computer's move may still arrive meanwhile.
    message_box_->open();
}

} // namespace chess
