#pragma once

// The start menu of the games that offer levels (Plopline, Gridmark): an opaque overlay with the
// game's title and the buttons "Play", "Select Difficulty" and "Exit", the modal DifficultyDialog
// with one coloured button per level, and the "Menu" button that brings the overlay back.
//
// A game describes its menu with a MenuConfig, its levels taken from its engine's table, and holds
// one StartMenu, made with its other buttons; the game's init_menu is the StartMenu's
// build_overlay(), called last so the overlay lies on top. The StartMenu is the game's whole menu:
// the game offers it through menu() and forwards nothing. A level travels as the engine's value;
// only the dialog's buttons know it by its key. The game's own level is the only one kept:
//
//     menu_ = new common::StartMenu(this, MENU, [this] { return static_cast<int>(level_); });
//     connect(menu_, &common::StartMenu::reset_requested, this, &Game::reset_game);
//     connect(menu_, &common::StartMenu::level_chosen, this,
//             [this](int value) { level_ = static_cast<Level>(value); });
//     ...
//     menu_->build_overlay();                                        // last child of the window

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace common {

// A level the dialog offers: its key ("Easy"), which names its button, and its value, the game's
// own level as a number.
struct MenuLevel {
    QString key;
    int value = 0;
};

// The levels of an engine's table (entries with a `level` and a `key`), in its order.
template <typename Table> std::vector<MenuLevel> menu_levels(const Table& table) {
    std::vector<MenuLevel> levels;
    for (const auto& entry : table)
        levels.push_back({QString::fromUtf8(entry.key.data(), static_cast<qsizetype>(entry.key.size())),
                          static_cast<int>(entry.level)});
    return levels;
}

// Everything in which one game's menu differs from another's. Colours and styles are style-sheet
// texts, so a named colour ("green") is given as it is.
struct MenuConfig {
    std::vector<MenuLevel> levels; // offered in the dialog, in this order
    QString level_button_padding;  // padding of the dialog's level buttons, e.g. "8px"
    QString title;                 // the overlay's title; '\n' separates its lines
    QString play_background;       // background of "Play"
    QString difficulty_background; // background of "Select Difficulty"
    QString exit_background;       // background of "Exit"
    QRect menu_button_rect;        // the "Menu" button on the game screen
    QString menu_button_style;     // its whole style sheet
};

// The background of a level's button in the dialog, by the level's key; the same in every game.
// An unknown key gives an empty text (the button then keeps the dialog's background).
QString level_colour(const QString& key);

// A level as its button shows it, in the player's language; an unknown key as it stands.
QString level_label(const QString& key);

// The modal dialog that offers the levels; the start menu marks the level in force. Closing it
// without a choice (title-bar button, Escape) emits nothing.
class DifficultyDialog : public QDialog {
    Q_OBJECT
public:
    explicit DifficultyDialog(const MenuConfig& config, QWidget* parent = nullptr);

    // The button of a level, by its key, or nullptr when the dialog does not offer it.
    QPushButton* level_button(const QString& key) const;
    // Marks the level of `key` as the one in force (its button checked, for screen readers) and
    // gives its button the focus; a level the dialog does not offer marks nothing.
    void mark_level(const QString& key);

public slots:
    // Prints "Selected difficulty: <key>" on standard output, reports the level through
    // difficulty_selected, then closes the dialog as accepted.
    void set_difficulty(const QString& key);

signals:
    void difficulty_selected(const QString& key);
};

// One game's start menu: the "Menu" button, the overlay and the dialog wiring. A child of the game
// window, which it never reaches into: it asks for a new game through reset_requested, reports
// every choice through level_chosen, and keeps no level of its own.
class StartMenu : public QObject {
    Q_OBJECT
public:
    // Makes the "Menu" button on `game` at once, so that it takes its place among the game's
    // other buttons. `level_in_force` gives the value of the level the game plays at, which the
    // dialog marks; without it the dialog marks none.
    StartMenu(QWidget* game, const MenuConfig& config, std::function<int()> level_in_force = {});

    // Builds the overlay, visible and above every child the game has made so far; the game calls
    // this as the last step of its construction. The overlay covers the whole window and takes
    // every mouse press that misses its buttons, so nothing reaches the game it hides. "Play" and
    // the "Menu" button run toggle(), "Select Difficulty" select_difficulty(), "Exit" closes the game.
    void build_overlay();

    QWidget* screen() const { return screen_; }
    QPushButton* menu_button() const { return menu_button_; }
    const MenuConfig& config() const { return config_; }
    // The line under the buttons where the game says what a key found while the menu covers it;
    // none until the first show_note.
    QLabel* note_label() const { return note_; }
    // Shows `note` there, until the menu hides.
    void show_note(const QString& note);

public slots:
    // Hides a visible overlay and leaves the game alone ("Play"); shows a hidden one and asks for
    // a new game (the "Menu" button).
    void toggle();
    // Runs the dialog modally, the level in force marked; a choice arrives through choose().
    void select_difficulty();
    // Emits the value of the level whose key is `key` through level_chosen, also when it is the
    // level in force. Any other text (another game's level, a label in the player's language)
    // chooses nothing.
    void choose(const QString& key);
    // A game taken up where it stood (Ctrl+R), at the level the game set: a visible overlay hides
    // as "Play" hides it.
    void resume();

signals:
    void level_chosen(int value);
    void reset_requested();

private:
    // While the overlay shows, the game's own buttons lie under it: Tab passes them by, and none of
    // them keeps the keyboard. Once it hides they take the focus as they did before.
    void cover_game(bool covered);

    QWidget* game_;
    MenuConfig config_;
    std::function<int()> level_in_force_;
    QPushButton* menu_button_ = nullptr;
    QWidget* screen_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* play_button_ = nullptr;
    // The game's widgets that took the focus before the overlay covered them, with how they took it.
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> covered_;
};

} // namespace common
