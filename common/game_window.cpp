#include "game_window.h"

#include "accessible_board.h"
#include "kept_game.h"
#include "look.h"
#include "start_menu.h"
#include "window.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>

namespace common {

GameWindow::GameWindow(const QString& title, Backdrop backdrop, QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&GameWindow::accessible_window);
        return true;
    }();
    (void)installed;
    setWindowTitle(title);
    setFixedSize(W_WIDTH, W_HEIGHT);
    if (backdrop == Backdrop::Dark) {
        // A plain QWidget paints its style-sheet background only when asked to.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(look::background_style(QStringLiteral("common--GameWindow")));
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void GameWindow::set_up_keys(const QString& help_title, std::vector<KeyHelp> game_keys,
                             const QString& new_game_action, QPushButton* new_game_button,
                             std::function<void()> undo) {
    keys_ = new GameKeys(this, help_title, std::move(game_keys), new_game_action,
                         [this](QKeyEvent& key) { return key_pressed(key); });
    keys_->set_new_game_button(new_game_button);
    if (undo)
        keys_->set_undo(std::move(undo));
    // Under the start menu the keys stay with its buttons, as they always have.
    keys_->set_covered([this] { return under_start_menu(); });
    if (menu_)
        keys_->set_menu_button(menu_->menu_button());
}

QAccessibleInterface* GameWindow::accessible_window(const QString&, QObject* object) {
    auto* window = qobject_cast<GameWindow*>(object);
    // A window that paints its board has the board's node, and the window's role, already; one
    // whose board is not there yet is left to Qt until it is.
    if (window == nullptr || window->board_painter_ == nullptr || window->board_painter_ == window ||
        !window->isWindow())
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

bool GameWindow::key_pressed(QKeyEvent&) {
    return false;
}

void GameWindow::attach_start_menu(StartMenu* menu) {
    menu_ = menu;
    menu_->build_overlay();
    if (keys_)
        keys_->set_menu_button(menu_->menu_button());
}

bool GameWindow::under_start_menu() const {
    return menu_ && !menu_->screen()->isHidden();
}

void GameWindow::expose_board(const QString& name, BoardCells cells, QWidget* painter) {
    board_painter_ = painter ? painter : this;
    // Under the start menu the board is out of sight.
    if (!cells.covered)
        cells.covered = [this] { return under_start_menu(); };
    common::expose_board(board_painter_, name, std::move(cells));
    if (board_painter_ != this) {
        // A listener that looked at the window before holds Qt's plain interface of it: that one
        // goes, so that the next look finds a window.
        if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(this))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

void GameWindow::announce(const QString& text) {
    common::announce(board_painter_ ? board_painter_ : this, text);
}

void GameWindow::changed(const QString& said) {
    show_state();
    update();
    if (!said.isEmpty())
        announce(said);
    else
        board_changed(board_painter_ ? board_painter_ : this);
}

void GameWindow::note(const QString& text) {
    // Under the start menu the game's own note line is out of sight: the menu says it.
    if (under_start_menu())
        menu_->show_note(text);
    else
        show_note(text);
    announce(text);
}

void GameWindow::show_note(const QString&) {}

void GameWindow::set_keeping(Keeping keeping) {
    keeping_ = std::move(keeping);
    keys_->set_keeping([this] { keep_game(); }, [this] { resume_game(); });
}

void GameWindow::keep_game() const {
    if (const auto text = keeping_.text())
        save_kept_game(*text);
}

void GameWindow::resume_game() {
    // A game that keeps nothing has nothing to take up.
    if (!keeping_.take_up)
        return;
    const auto loaded = load_kept_game();
    std::optional<KeptFault> fault;
    if (const auto* text = std::get_if<std::string>(&loaded))
        fault = keeping_.take_up(*text);
    else
        fault = std::get<KeptFault>(loaded);
    if (fault) {
        note(kept_fault_text(*fault));
        return;
    }
    // The game taken up is played at once, as after "Play".
    if (menu_)
        menu_->resume();
    remove_kept_game();
    announce(tr("Game resumed. %1").arg(describe()));
}

} // namespace common
