#include "start_menu.h"

#include "accessible_board.h"
#include "caption_width.h"
#include "game_button.h"
#include "window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>

namespace common {

namespace {

constexpr int MENU_SPACING = 15;
constexpr int TITLE_GAP = 35;
constexpr int DIALOG_WIDTH = 400;
constexpr int DIALOG_HEIGHT = 300;
// The horizontal padding of the overlay's buttons, in their style sheet below.
constexpr int MENU_BUTTON_PADDING = 24;

// The screen's and the dialog's own backgrounds, named, so that no child inherits one and paints it
// over a sibling.
const char* const OVERLAY_STYLE = "QWidget#start_menu { background-color: rgba(0, 0, 0, 255); }";
const char* const TITLE_STYLE = "color: white; font-size: 60px; font-weight: bold;";
// The note line, across the window under the lowest button.
const QRect NOTE_RECT(0, 690, W_WIDTH, 40);
const char* const NOTE_STYLE = "color: #ffd966; font-size: 22px; font-weight: bold;";
const char* const DIALOG_STYLE = "common--DifficultyDialog { background-color: #444444; }";
const char* const HEADING_STYLE = "color: white; font-size: 26px; font-weight: bold;";

QString menu_button_style(const QString& background) {
    return QStringLiteral("font-size: 30px; color: white; background-color: %1; padding: 24px; "
                          "border-radius: 18px; width: 200px;")
        .arg(background);
}

QString level_button_style(const QString& background, const QString& padding) {
    return QStringLiteral("background-color: %1; color: white; padding: %2; border-radius: 10px; "
                          "font-size: 20px;")
        .arg(background, padding);
}

// The overlay is opaque, so a press on its background must not act on the game it hides.
class SwallowPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// A padding given as a style-sheet length ("8px"), in pixels.
int padding_pixels(const QString& padding) {
    return QString(padding).remove(QStringLiteral("px")).trimmed().toInt();
}

QPushButton* add_menu_button(QVBoxLayout* layout, const QString& text, const QString& description,
                             const QString& background, std::function<void()> on_click) {
    auto* button = new QPushButton(text);
    button->setAccessibleDescription(description);
    style_game_button(button, menu_button_style(background));
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    layout->addWidget(button);
    // The sizes were chosen for a narrower font than some systems have: a button whose text would
    // be cut off grows; elsewhere it keeps its given size.
    grow_to_caption(button, MENU_BUTTON_PADDING);
    return button;
}

} // namespace

// How the dialog shows each level, found by its key. The key is also the label's English text: a
// label is made from a key, never read back into one.
const struct {
    const char* key;
    const char* colour;
} LEVEL_LOOKS[] = {
    //: A difficulty level: two people play at one screen
    {QT_TRANSLATE_NOOP("common::DifficultyDialog", "Local"), "#607D8B"},
    //: A difficulty level
    {QT_TRANSLATE_NOOP("common::DifficultyDialog", "Easy"), "#4CAF50"},
    //: A difficulty level
    {QT_TRANSLATE_NOOP("common::DifficultyDialog", "Medium"), "#FF9800"},
    //: A difficulty level
    {QT_TRANSLATE_NOOP("common::DifficultyDialog", "Hard"), "#F44336"},
    //: A difficulty level, the strongest
    {QT_TRANSLATE_NOOP("common::DifficultyDialog", "Master"), "#673AB7"},
};

namespace {

const auto* look_of(const QString& key) {
    const auto* look = std::find_if(std::begin(LEVEL_LOOKS), std::end(LEVEL_LOOKS),
                                    [&](const auto& entry) { return key == QLatin1String(entry.key); });
    return look == std::end(LEVEL_LOOKS) ? nullptr : look;
}

} // namespace

QString level_colour(const QString& key) {
    const auto* look = look_of(key);
    return look ? QString::fromLatin1(look->colour) : QString();
}

QString level_label(const QString& key) {
    const auto* look = look_of(key);
    return look ? DifficultyDialog::tr(look->key) : key;
}

DifficultyDialog::DifficultyDialog(const MenuConfig& config, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Difficulty Menu"));
    setFixedSize(DIALOG_WIDTH, DIALOG_HEIGHT);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QString::fromLatin1(DIALOG_STYLE));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Choose a Difficulty"));
    heading->setStyleSheet(QString::fromLatin1(HEADING_STYLE));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    for (const MenuLevel& level : config.levels) {
        const QString key = level.key;
        auto* button = new QPushButton(level_label(key));
        button->setObjectName(key);
        button->setAccessibleDescription(key == QLatin1String("Local")
                                             ? tr("Two people take turns at this computer")
                                             : tr("Play against the computer at this level"));
        style_game_button(button, level_button_style(level_colour(key), config.level_button_padding));
        connect(button, &QPushButton::clicked, this, [this, key] { set_difficulty(key); });
        layout->addWidget(button);
        grow_to_caption(button, padding_pixels(config.level_button_padding));
    }
}

QPushButton* DifficultyDialog::level_button(const QString& key) const {
    return findChild<QPushButton*>(key, Qt::FindDirectChildrenOnly);
}

void DifficultyDialog::mark_level(const QString& key) {
    QPushButton* button = level_button(key);
    if (button == nullptr)
        return;
    // Checked is what a screen reader reports as the level in force; the style sheet draws a
    // checked button as any other, so the dialog looks as it always has.
    button->setCheckable(true);
    button->setChecked(true);
    button->setFocus();
}

void DifficultyDialog::set_difficulty(const QString& key) {
    // The line a player's choice leaves on the console, once per press, whoever listens.
    std::cout << "Selected difficulty: " << key.toStdString() << std::endl;
    emit difficulty_selected(key);
    accept();
}

StartMenu::StartMenu(QWidget* game, const MenuConfig& config, std::function<int()> level_in_force)
    : QObject(game), game_(game), config_(config), level_in_force_(std::move(level_in_force)) {
    menu_button_ = make_game_button(game_, tr("Menu"), config_.menu_button_rect, config_.menu_button_style);
    connect(menu_button_, &QPushButton::clicked, this, &StartMenu::toggle);
    menu_button_->setAccessibleDescription(tr("Back to the start menu; the game in progress is given up"));
    grow_to_caption(menu_button_, 0);
}

void StartMenu::build_overlay() {
    screen_ = new QWidget(game_);
    screen_->setObjectName(QStringLiteral("start_menu"));
    screen_->setGeometry(0, 0, W_WIDTH, W_HEIGHT);
    screen_->setStyleSheet(QString::fromLatin1(OVERLAY_STYLE));
    screen_->installEventFilter(new SwallowPresses(screen_));
    // Named, so that a screen reader's review meets no blank around the menu's buttons.
    screen_->setAccessibleName(tr("Start menu"));

    auto* layout = new QVBoxLayout(screen_);
    layout->setSpacing(MENU_SPACING);
    layout->setAlignment(Qt::AlignCenter);

    auto* title = new QLabel(config_.title);
    title->setStyleSheet(QString::fromLatin1(TITLE_STYLE));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(TITLE_GAP);

    play_button_ = add_menu_button(layout, tr("Play"), tr("Start playing at the chosen level"),
                                   config_.play_background, [this] { toggle(); });
    add_menu_button(layout, tr("Select Difficulty"),
                    tr("Choose who plays the other side: a second person or the computer at a level"),
                    config_.difficulty_background, [this] { select_difficulty(); });
    add_menu_button(layout, tr("Exit"), tr("Close the game"), config_.exit_background,
                    [this] { game_->close(); });

    screen_->raise();
    screen_->show();
    cover_game(true);
}

void StartMenu::show_note(const QString& note) {
    // Made with the first note: until then the menu is its title and its buttons, as always. Below
    // the buttons and out of the layout, so that the buttons stay where they are.
    if (!note_) {
        note_ = new QLabel(screen_);
        note_->setGeometry(NOTE_RECT);
        note_->setAlignment(Qt::AlignCenter);
        note_->setStyleSheet(QString::fromLatin1(NOTE_STYLE));
    }
    note_->setText(note);
    note_->show();
}

void StartMenu::cover_game(bool covered) {
    if (!covered) {
        for (const auto& [widget, policy] : covered_)
            if (widget)
                widget->setFocusPolicy(policy);
        covered_.clear();
        return;
    }
    for (QWidget* widget : game_->findChildren<QWidget*>()) {
        if (widget == screen_ || screen_->isAncestorOf(widget) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        covered_.emplace_back(widget, widget->focusPolicy());
        widget->setFocusPolicy(Qt::NoFocus);
        // The keyboard goes to the window: a key must not press a button nobody can see.
        if (game_->focusWidget() == widget)
            game_->setFocus();
    }
}

void StartMenu::toggle() {
    // isHidden, not isVisible: the answer must not depend on whether the window is on screen yet.
    if (!screen_->isHidden()) {
        if (note_)
            note_->hide();
        screen_->hide();
        cover_game(false);
        common::board_changed(game_);
        // The keyboard leaves the hidden Play button for the game, where a listener hears the
        // window rather than a button nobody sees.
        game_->setFocus();
        return;
    }
    screen_->show();
    cover_game(true);
    common::board_changed(game_);
    play_button_->setFocus();
    emit reset_requested();
}

void StartMenu::select_difficulty() {
    // Parentless as the games expect; the unique_ptr discards it however exec() ends.
    auto dialog = std::make_unique<DifficultyDialog>(config_);
    if (level_in_force_) {
        const int in_force = level_in_force_();
        for (const MenuLevel& level : config_.levels)
            if (level.value == in_force)
                dialog->mark_level(level.key);
    }
    connect(dialog.get(), &DifficultyDialog::difficulty_selected, this, &StartMenu::choose);
    dialog->exec();
}

void StartMenu::choose(const QString& key) {
    for (const MenuLevel& level : config_.levels)
        if (level.key == key) {
            emit level_chosen(level.value);
            return;
        }
}

void StartMenu::resume() {
    if (!screen_->isHidden())
        toggle();
}

} // namespace common
