#include "game_keys.h"

#include "announcer.h"
#include "window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace common {

namespace {

// Opaque, so that nothing of the game (a result text, a status) shows through between the lines.
// Named, so that no child inherits it.
const char* const HELP_STYLE = "QWidget#key_list { background-color: rgba(0, 0, 0, 255); }";
const char* const HELP_TITLE_STYLE =
    "color: white; font-size: 32px; font-weight: bold; background: transparent;";
const char* const HELP_KEYS_STYLE =
    "color: #ffd966; font-size: 20px; font-weight: bold; background: transparent;";
const char* const HELP_ACTION_STYLE = "color: white; font-size: 20px; background: transparent;";
const char* const HELP_FOOT_STYLE = "color: #bbbbbb; font-size: 16px; background: transparent;";

// The overlay covers the whole window, so a press on it must close it instead of reaching the game.
class HelpOverlay : public QWidget {
public:
    HelpOverlay(QWidget* window, const QString& title, const std::vector<KeyHelp>& help) : QWidget(window) {
        setGeometry(0, 0, W_WIDTH, W_HEIGHT);
        setAttribute(Qt::WA_StyledBackground);
        setObjectName(QStringLiteral("key_list"));
        setStyleSheet(HELP_STYLE);
        setAccessibleName(title);

        auto* outer = new QVBoxLayout(this);
        outer->addStretch();
        auto* heading = new QLabel(title, this);
        heading->setStyleSheet(HELP_TITLE_STYLE);
        heading->setAlignment(Qt::AlignCenter);
        outer->addWidget(heading);
        outer->addSpacing(20);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(30);
        grid->setVerticalSpacing(8);
        int row = 0;
        int keys_width = 0;
        std::vector<QLabel*> actions;
        for (const KeyHelp& line : help) {
            auto* keys = new QLabel(line.keys, this);
            keys->setStyleSheet(HELP_KEYS_STYLE);
            keys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* action = new QLabel(line.action, this);
            action->setStyleSheet(HELP_ACTION_STYLE);
            grid->addWidget(keys, row, 0);
            grid->addWidget(action, row, 1);
            ++row;
            // Measured in the style sheet's font, as the label is drawn.
            keys->ensurePolished();
            keys_width = std::max(keys_width, keys->sizeHint().width());
            actions.push_back(action);
        }
        // A description longer than the window leaves room for (in a wordy language) wraps there
        // instead of running off the edge; the others stay single lines as they were.
        const QMargins margins = outer->contentsMargins();
        const int room = W_WIDTH - margins.left() - margins.right() - keys_width - grid->horizontalSpacing();
        for (QLabel* action : actions) {
            action->ensurePolished();
            if (action->sizeHint().width() > room) {
                action->setWordWrap(true);
                action->setFixedWidth(room);
            }
        }
        auto* centred = new QHBoxLayout;
        centred->addStretch();
        centred->addLayout(grid);
        centred->addStretch();
        outer->addLayout(centred);
        outer->addSpacing(24);
        auto* foot = new QLabel(GameKeys::tr("F1, Escape or a click closes this list"), this);
        foot->setStyleSheet(HELP_FOOT_STYLE);
        foot->setAlignment(Qt::AlignCenter);
        outer->addWidget(foot);
        outer->addStretch();
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent*) override { hide(); }
};

bool belongs_to(const QWidget* window, QObject* watched) {
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A dialog over the window is a window of its own and keeps its keys.
    return widget == window || (widget->window() == window && window->isAncestorOf(widget));
}

// Return and Enter press the focused button, as Space does: Qt leaves them to a dialog's default
// button, and a game window is no dialog.
bool press_focused_button(const QWidget* window, const QKeyEvent& key) {
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (button == nullptr || button->window() != window || !button->isVisible() || !button->isEnabled())
        return false;
    if (!key.isAutoRepeat())
        button->click();
    return true;
}

// The game's own lines, then those of the keys handle() gives every window.
std::vector<KeyHelp> with_shared_keys(std::vector<KeyHelp> game_keys, const QString& new_game_action,
                                      bool resumes) {
    game_keys.push_back({GameKeys::tr("Ctrl+N"), new_game_action});
    if (resumes)
        game_keys.push_back({GameKeys::tr("Ctrl+R"), GameKeys::tr("resume the game left unfinished")});
    game_keys.push_back({GameKeys::tr("Ctrl+Q"), GameKeys::tr("quit")});
    game_keys.push_back({QStringLiteral("F1"), GameKeys::tr("show or hide this list")});
    return game_keys;
}

} // namespace

GameKeys::GameKeys(QWidget* window, const QString& help_title, std::vector<KeyHelp> game_keys,
                   const QString& new_game_action, std::function<bool(QKeyEvent&)> handler)
    : QObject(window), window_(window), help_title_(help_title), game_keys_(std::move(game_keys)),
      new_game_action_(new_game_action), handler_(std::move(handler)) {
    build_help();
    qApp->installEventFilter(this);
}

void GameKeys::build_help() {
    delete help_;
    const std::vector<KeyHelp> lines =
        with_shared_keys(game_keys_, new_game_action_, static_cast<bool>(resume_));
    help_ = new HelpOverlay(window_, help_title_, lines);
    // The list as a listener hears it when it opens: each line's keys, then what they do.
    QStringList said{help_title_};
    for (const KeyHelp& line : lines)
        said << tr("%1: %2").arg(line.keys, line.action);
    spoken_help_ = said.join(QStringLiteral(". "));
}

void GameKeys::set_new_game_button(QPushButton* button) {
    new_game_button_ = button;
}

void GameKeys::set_menu_button(QPushButton* button) {
    menu_button_ = button;
}

void GameKeys::set_high_scores_button(QPushButton* button) {
    high_scores_button_ = button;
}

void GameKeys::set_undo(std::function<void()> undo) {
    undo_ = std::move(undo);
}

void GameKeys::set_keeping(std::function<void()> keep, std::function<void()> resume) {
    keep_ = std::move(keep);
    resume_ = std::move(resume);
    // The list is built anew with Ctrl+R's line; the window sets its keys up before anything shows.
    build_help();
    // Every way the program ends: a session ending lets it save before it may be killed, and a quit
    // by any other path (the last window of several closing) still passes here.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { keep_(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { keep_(); });
}

void GameKeys::set_covered(std::function<bool()> covered) {
    covered_ = std::move(covered);
}

bool GameKeys::help_shown() const {
    return help_->isVisible();
}

void GameKeys::show_help() {
    help_->raise();
    help_->show();
    say(window_, spoken_help_);
}

void GameKeys::hide_help() {
    help_->hide();
}

bool GameKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && belongs_to(window_, watched))
        return handle(static_cast<QKeyEvent&>(*event));
    // Before the window's own handler, which might refuse the close: keeping the game twice is
    // harmless, losing it is not.
    if (event->type() == QEvent::Close && watched == window_ && keep_)
        keep_();
    return QObject::eventFilter(watched, event);
}

bool GameKeys::handle(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return false; // a modifier on its own means nothing yet
    default:
        break;
    }
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        help_shown() ? hide_help() : show_help();
        return true;
    }
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Q) {
        window_->close();
        return true;
    }
    if (help_shown()) {
        // The list covers the game: no key may play behind it.
        if (key.key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
            hide_help();
        return true;
    }
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_N) {
        if (new_game_button_ && new_game_button_->isVisible() && new_game_button_->isEnabled())
            new_game_button_->click();
        return true;
    }
    // The kept game replaces whatever is shown, the start menu included.
    if (resume_ && modifiers == Qt::ControlModifier && key.key() == Qt::Key_R) {
        resume_();
        return true;
    }
    // Under the start menu its buttons keep the keys.
    if (covered_ && covered_())
        return press_focused_button(window_, key);
    if (undo_ && modifiers == Qt::ControlModifier && key.key() == Qt::Key_Z) {
        undo_();
        return true;
    }
    if (high_scores_button_ && modifiers == Qt::NoModifier && key.key() == Qt::Key_R) {
        if (high_scores_button_->isVisible() && high_scores_button_->isEnabled())
            high_scores_button_->click();
        return true;
    }
    if (menu_button_ && modifiers == Qt::NoModifier && key.key() == Qt::Key_M) {
        if (menu_button_->isVisible() && menu_button_->isEnabled())
            menu_button_->click();
        return true;
    }
    if (handler_ && handler_(key))
        return true;
    return press_focused_button(window_, key);
}

} // namespace common
