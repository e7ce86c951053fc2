#pragma once

// The shared part of the monkey tests: a seeded stream of random input sent to a real game window
// the way the window system would deliver it, a closer for the modal dialogs that input opens, and
// a scratch working directory for the files a game writes.
//
// A run is replayed by its seed: MONKEY_SEED=<n> in the environment, otherwise a fixed default.
// The games draw from common::rng(), which a run seeds with the same number, so one seed replays
// the whole run: the monkey's choices and the game's own.

#include <QApplication>
#include <QDir>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "common/random.h"
#include "tests/fixtures.h"

#include <cstdint>
#include <functional>

namespace monkey {

inline constexpr std::uint64_t DEFAULT_SEED = 20261215;

// MONKEY_SEED when it is set to a number, otherwise DEFAULT_SEED.
std::uint64_t seed_from_environment();

class Monkey {
public:
    // Seeded from the environment (seed_from_environment); the seed is logged, and common::rng()
    // is seeded with it too, so that the game's own draws replay along with the monkey's.
    Monkey();
    explicit Monkey(std::uint64_t seed);

    std::uint64_t seed() const { return seed_; }

    // A uniform integer in [lo, hi].
    int uniform(int lo, int hi);
    // True with probability `percent` in 100.
    bool chance(int percent);

    // Any point of the client area.
    QPoint anywhere(const QWidget& window);
    // A point inside a random visible button of the window (or of its visible overlays); anywhere
    // when it shows none. Aiming at the buttons is what makes Restart, Menu, Solve and the like
    // come up often enough to matter in a run of a few thousand events.
    QPoint on_a_button(const QWidget& window);
    // On a button in `button_percent` of the draws, anywhere otherwise.
    QPoint pointer_target(const QWidget& window, int button_percent = 25);

    // A press and release at window coordinates, sent to the child under the point as a real click
    // is; a child that ignores it hands it on to its parents.
    void click(QWidget& window, QPoint pos, Qt::MouseButton button);
    // A pointer move with no button held, to the child under the point.
    void move(QWidget& window, QPoint pos);
    // A random key of those the games know (arrows, W A S D, Space, Escape) or any other letter.
    int random_key();
    // A key press and release, sent to the widget that has the keyboard focus in the window.
    void key(QWidget& window, int key);

    // The number of the event being sent and what it was, for the failure message.
    int event = 0;
    QString last_event;

    // "seed S, event N (what): fault; replay with MONKEY_SEED=S".
    QString failure(const QString& fault) const;

private:
    std::uint64_t seed_;
    common::Random generator_;
};

// Drops QtTest's warning about a press that no widget accepted: a monkey presses where nothing
// answers all the time, and thousands of such lines would bury a real warning. Everything else
// still reaches the test log.
void quiet_unanswered_presses();

// Shows the window and waits until the platform reports it exposed: only an exposed window paints.
// Returns whether it came up.
bool show_window(QWidget& window);

// What the event loop does between two inputs: posted events, the deletions asked for with
// deleteLater, and the window's repaint. Timers are left alone; the tests fire them by hand.
// The repaint is forced because the offscreen platform schedules it with a timer: painting runs
// every frame a player sees through the sanitizers, and one game stops its clock when it paints.
// A test whose painting is costly may leave it out (`repaint` false) after an event that changed
// nothing on the screen.
void settle(QWidget& window, bool repaint = true);

// The loop of every monkey test: `events` times, a window that a player closed (Exit, Ctrl+Q) is
// shown again, as a player starts the program again; `step` sends one event (naming it in
// `monkey.last_event`) and says whether the screen must be repainted after it; the event loop then
// settles and `check` looks for a fault, empty when everything holds. Returns the first fault as
// `Monkey::failure` words it, or an empty text when the whole run held. `windows_closed` counts
// the reopenings.
QString run(Monkey& monkey, QWidget& window, int events, const std::function<bool()>& step,
            const std::function<QString()>& check, int* windows_closed = nullptr);

// Closes every modal dialog that opens while it lives, from inside the dialog's own event loop: it
// presses one of the dialog's buttons, presses Escape or closes it, chosen by the monkey.
class DialogCloser : public QObject {
    Q_OBJECT
public:
    explicit DialogCloser(Monkey& monkey);

    int dialogs_closed = 0;

private slots:
    void close_modal();

private:
    Monkey& monkey_;
    QTimer timer_;
};

// The scratch working directory of the window tests.
using ScratchDirectory = fixtures::ScratchDirectory;

} // namespace monkey
