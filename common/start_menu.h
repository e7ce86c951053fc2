#pragma once

// The start menu of the games that offer levels (Plopline, Gridmark): an opaque overlay with the
// game's title and the buttons "Play", "Select Difficulty" and "Exit", the modal DifficultyDialog
// with one coloured button per level, and the "Menu" button that brings the overlay back.
//
// A game describes its menu with a MenuConfig and holds one StartMenu, made with its other
// buttons; the game's init_menu is the StartMenu's build_overlay(), called last so the overlay
// lies on top. The StartMenu is the game's whole menu: the game offers it through menu() and
// forwards nothing. The level stays text here; bind_level turns each chosen text into the game's
// own level type, once, when it is chosen:
//
//     menu_ = new common::StartMenu(this, MENU);                     // with the other buttons
//     connect(menu_, &common::StartMenu::reset_requested, this, &Game::reset_game);
//     common::bind_level(menu_, parse_level, level_, Level::Local);
//     ...
//     menu_->build_overlay();                                        // last child of the window

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace common {

// Everything in which one game's menu differs from another's. Colours and styles are style-sheet
// texts, so a named colour ("green") is given as it is.
struct MenuConfig {
    QStringList levels;            // offered in the dialog, in this order
    QString level_button_padding;  // padding of the dialog's level buttons, e.g. "8px"
    QString title;                 // the overlay's title; '\n' separates its lines
    QString play_background;       // background of "Play"
    QString difficulty_background; // background of "Select Difficulty"
    QString exit_background;       // background of "Exit"
    QRect menu_button_rect;        // the "Menu" button on the game screen
    QString menu_button_style;     // its whole style sheet
};

// The background of a level's button in the dialog; the same in every game.
// An unknown level gives an empty text (the button then keeps the dialog's background).
QString level_colour(const QString& level);

// A level's text as its button shows it, in the player's language; an unknown level as it stands.
QString level_label(const QString& level);

// The modal dialog that offers the levels; the start menu marks the level in force. Closing it
// without a choice (title-bar button, Escape) emits nothing.
class DifficultyDialog : public QDialog {
    Q_OBJECT
public:
    explicit DifficultyDialog(const MenuConfig& config, QWidget* parent = nullptr);

    // The button of a level, or nullptr when the dialog does not offer it.
    QPushButton* level_button(const QString& level) const;
    // Marks `level` as the one in force (its button checked, for screen readers) and gives its
    // button the focus; a level the dialog does not offer marks nothing.
    void mark_level(const QString& level);

public slots:
    // Reports the level through difficulty_selected, then closes the dialog as accepted.
    void set_difficulty(const QString& level);

signals:
    void difficulty_selected(const QString& level);
};

// One game's start menu: the "Menu" button, the overlay, the dialog wiring and the chosen level.
// A child of the game window, which it never reaches into: it asks for a new game through
// reset_requested and reports every choice through level_chosen.
class StartMenu : public QObject {
    Q_OBJECT
public:
    // Makes the "Menu" button on `game` at once, so that it takes its place among the game's
    // other buttons. `level` is the level before any choice.
    StartMenu(QWidget* game, const MenuConfig& config, const QString& level = QStringLiteral("Medium"));

    // Builds the overlay, visible and above every child the game has made so far; the game calls
    // this as the last step of its construction. The overlay covers the whole window and takes
    // every mouse press that misses its buttons, so nothing reaches the game it hides. "Play" and
    // the "Menu" button run toggle(), "Select Difficulty" select_difficulty(), "Exit" closes the game.
    void build_overlay();

    QWidget* screen() const { return screen_; }
    QPushButton* menu_button() const { return menu_button_; }
    const MenuConfig& config() const { return config_; }
    // The level last chosen, as the dialog spells it.
    const QString& level() const { return level_; }
    // The line under the buttons where the game says what a key found while the menu covers it;
    // none until the first show_note.
    QLabel* note_label() const { return note_; }
    // Shows `note` there, until the menu hides.
    void show_note(const QString& note);

public slots:
    // Hides a visible overlay and leaves the game alone ("Play"); shows a hidden one and asks for
    // a new game (the "Menu" button).
    void toggle();
    // Runs the dialog modally; a choice arrives through choose().
    void select_difficulty();
    // Keeps `level`, prints "Selected difficulty: <level>" and emits level_chosen, also when the
    // level is the one already chosen. The dialog offers only the menu's levels; a game treats any
    // other text as no computer player.
    void choose(const QString& level);
    // A game taken up where it stood (Ctrl+R): `level` is kept and reported through level_chosen as
    // a choice is, without the console line, and a visible overlay hides as "Play" hides it.
    void resume_at(const QString& level);

signals:
    void level_chosen(const QString& level);
    void reset_requested();

private:
    // While the overlay shows, the game's own buttons lie under it: Tab passes them by, and none of
    // them keeps the keyboard. Once it hides they take the focus as they did before.
    void cover_game(bool covered);

    QWidget* game_;
    MenuConfig config_;
    QString level_;
    QPushButton* menu_button_ = nullptr;
    QWidget* screen_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* play_button_ = nullptr;
    // The game's widgets that took the focus before the overlay covered them, with how they took it.
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> covered_;
};

// Keeps `level` at the level last chosen on `menu`: `parse` reads it from the menu's text (a
// std::string_view in, an optional level out), now and at every choice. A text that `parse` does
// not know gives `unknown`. `level` must live as long as choices can come: a member of the window
// that holds the menu does.
template <typename Level, typename Parse>
void bind_level(StartMenu* menu, Parse parse, Level& level, Level unknown) {
    const auto take = [parse, &level, unknown](const QString& text) {
        const std::string name = text.toStdString();
        level = parse(name).value_or(unknown);
    };
    take(menu->level());
    QObject::connect(menu, &StartMenu::level_chosen, menu, take);
}

} // namespace common
