#pragma once

// The window skeleton: what every game window does alike, written once. A game's window derives
// from GameWindow and gives only what is its own: its engine, how it draws, its keys and its
// sentences. The base gives it
//
//   - the fixed 1024 x 768 frame with its title, and the dark background (look.h) where asked for;
//   - GameKeys, made from the game's own lines of the key list and its key handler;
//   - the board node a screen reader reads, and announcing what happens;
//   - the note line: a short note in the game's own place for it, said aloud as it shows, or on
//     the start menu while that covers the game;
//   - the start menu's hook-up: M, the keys and the board left to the menu while it covers the game;
//   - the kept game: kept when the window closes, taken up by Ctrl+R with "Game resumed", or the
//     reason it could not be.
//
// Every change of a game ends in one step, changed(): the window shows the state (show_state), and
// the board node and a listener learn of it.

#include "common/game_keys.h"
#include "common/kept_text.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class QAccessibleInterface;
class QKeyEvent;
class QPushButton;

namespace common {

class StartMenu;
struct BoardCells;

// A game's part in keeping its game between runs.
struct Keeping {
    // The kept text of the game on the board, or nothing when it is not worth keeping (not begun,
    // or over): an older kept game then stays.
    std::function<std::optional<std::string>()> text;
    // Reads a kept text and, when it holds a game, takes that game up; otherwise says why not.
    std::function<std::optional<KeptFault>(std::string_view)> take_up;
};

// Keeping::take_up from an engine's reader of its kept text (text in, KeptReading<Kept> out) and
// what the window does with a game it read.
template <typename Read, typename TakeUp>
std::function<std::optional<KeptFault>(std::string_view)> taking_up(Read read, TakeUp take_up) {
    return [read = std::move(read),
            take_up = std::move(take_up)](std::string_view text) -> std::optional<KeptFault> {
        auto reading = read(text);
        if (const auto* fault = std::get_if<KeptFault>(&reading))
            return *fault;
        take_up(std::move(std::get<0>(reading)));
        return std::nullopt;
    };
}

class GameWindow : public QWidget {
    Q_OBJECT
public:
    enum class Backdrop {
        Dark,   // the games' dark background behind everything
        System, // the desktop's own (Chess's panel)
    };

    GameKeys* keys() const { return keys_; }
    // Ctrl+R: takes up the game kept when a window of the game last closed on it unfinished; the
    // kept file goes, and a listener hears "Game resumed" with the whole board. Without one, or
    // with one that cannot be read, the note line says why and nothing else changes.
    void resume_game();

protected:
    GameWindow(const QString& title, Backdrop backdrop, QWidget* parent = nullptr);

    // Makes the keys: the game's own lines of F1's list, what Ctrl+N starts and the button it
    // presses (none yet: a game that shows one later sets it on keys()), what Ctrl+Z takes back in
    // the games that take moves back, and key_pressed() as the game's handler.
    void set_up_keys(const QString& help_title, std::vector<KeyHelp> game_keys,
                     const QString& new_game_action, QPushButton* new_game_button,
                     std::function<void()> undo = {});
    // The game's own keys; true when it used the key.
    virtual bool key_pressed(QKeyEvent& key);

    // A start menu that covers the game: its overlay is built here, over every child made so far,
    // so this comes after the window's other children. M brings it back, and while it covers the
    // game the keys and the board node are its.
    void attach_start_menu(StartMenu* menu);
    bool under_start_menu() const;

    // The board node, on `painter` (the window itself unless a child paints the board).
    void expose_board(const QString& name, BoardCells cells, QWidget* painter = nullptr);

    // Says `text` to a listener; the board node reads anew.
    void announce(const QString& text);
    // The one step that ends every change of the game: the state shown (show_state and a repaint),
    // then the board node told, with `said` as what a listener hears (none: the board reads anew
    // without a word).
    void changed(const QString& said = {});
    // The window's labels and buttons as the game now stands.
    virtual void show_state() {}

    // A short note (what Ctrl+R found), shown and said: on the start menu while it covers the game,
    // otherwise in the game's own place, show_note().
    void note(const QString& text);
    // A game without a note line of its own (Snake's field is all there is) shows nothing.
    virtual void show_note(const QString& text);

    // The game kept between runs; the key list gains Ctrl+R.
    void set_keeping(Keeping keeping);
    // The whole board in words, as a listener hears it after "Game resumed".
    virtual QString describe() const = 0;

private:
    void keep_game() const;
    // A window whose board a child paints (Chess) is a window all the same to a screen reader.
    static QAccessibleInterface* accessible_window(const QString& class_name, QObject* object);

    GameKeys* keys_ = nullptr;
    StartMenu* menu_ = nullptr;
    QWidget* board_painter_ = nullptr;
    Keeping keeping_;
};

} // namespace common
