#pragma once

// The keys every game window shares, and the way a game's own keys reach it.
//
// A window's keys must work whichever of its children has the focus: a button clicked last would
// otherwise take Space, Return or the arrows for itself. GameKeys therefore sees every key press
// meant for the window before the focused child does.
//
//   F1            shows or hides a small overlay that lists the game's keys (Escape or a click
//                 also closes it; while it shows, no other key reaches the game)
//   Ctrl+Q        closes the window
//   Ctrl+N        clicks the game's new-game button, while that button is visible and enabled
//   Ctrl+Z        takes back a move, in the games that offer it
//   Ctrl+R        takes up the game kept when a window of the game last closed, in the games that
//                 keep one; under the start menu too, which it leaves
//   M             clicks the game's Menu button, in the games with a start menu
//   R             clicks the game's High Scores button (the records), in the games that keep scores
//   Return Enter  press the focused button, as Space does, when the game's handler leaves them
//   anything else goes to the game's handler; a press it does not use goes on as it would anyway

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace common {

// The way an arrow key or W A S D points, in a game's own Direction (an enum with Left, Right, Up
// and Down); nothing for any other key. The games that steer or slide take both.
template <typename Direction> std::optional<Direction> arrows_and_wasd(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_A:
        return Direction::Left;
    case Qt::Key_Right:
    case Qt::Key_D:
        return Direction::Right;
    case Qt::Key_Up:
    case Qt::Key_W:
        return Direction::Up;
    case Qt::Key_Down:
    case Qt::Key_S:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

// One line of the help overlay: the keys, and what they do.
struct KeyHelp {
    QString keys;
    QString action;
};

class GameKeys : public QObject {
    Q_OBJECT
public:
    // `game_keys` are the game's own lines of the list; the lines of the keys every window shares
    // follow them: Ctrl+N with `new_game_action` (what it starts in this game, by the button it
    // clicks), Ctrl+Q and F1. `handler` returns true when it used the key; the press then reaches
    // no child.
    GameKeys(QWidget* window, const QString& help_title, std::vector<KeyHelp> game_keys,
             const QString& new_game_action, std::function<bool(QKeyEvent&)> handler = {});

    void set_new_game_button(QPushButton* button);
    // M clicks `button` (the start menu's Menu button), while it is visible and enabled.
    void set_menu_button(QPushButton* button);
    // R clicks `button` (High Scores), while it is visible and enabled; it may go away meanwhile.
    void set_high_scores_button(QPushButton* button);
    // Ctrl+Z runs `undo`.
    void set_undo(std::function<void()> undo);
    // The game kept between runs: `keep` runs when the window closes (a click on its close button,
    // Ctrl+Q, the program told to end), when the session ends and before the program quits, and
    // writes the game if it is unfinished; Ctrl+R runs `resume`. The key list gains Ctrl+R's line.
    void set_keeping(std::function<void()> keep, std::function<void()> resume);
    // While `covered` says so (a start menu over the game), Ctrl+Z and the game's own keys are left
    // to the covering widgets, as they always were.
    void set_covered(std::function<bool()> covered);

    // The overlay F1 shows; hidden until then.
    QWidget* help_overlay() const { return help_; }
    bool help_shown() const;
    void show_help();
    void hide_help();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle(QKeyEvent& key);
    void build_help();

    QWidget* window_;
    QString help_title_;
    std::vector<KeyHelp> game_keys_;
    QString new_game_action_;
    QWidget* help_ = nullptr;
    QPushButton* new_game_button_ = nullptr;
    QPushButton* menu_button_ = nullptr;
    QPointer<QPushButton> high_scores_button_;
    // The list as show_help() says it.
    QString spoken_help_;
    std::function<bool(QKeyEvent&)> handler_;
    std::function<void()> undo_;
    std::function<void()> keep_;
    std::function<void()> resume_;
    std::function<bool()> covered_;
};

} // namespace common
