/*
 * Plays random but repeatable input into a window and reports the first event after which a check
 * fails. A Monkey draws positions, buttons and keys from one seeded generator, and run()
 * alternates a step of the caller's with settling the window and checking it. DialogCloser draws
 * from the same generator whenever a modal dialog is up, so an added or removed draw anywhere
 * changes all that follows for a given seed. The failure text carries the seed and the event
 * number needed to repeat the run.
 */
#include "tests/monkey.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>

#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace monkey {

// The whole value must be an unsigned decimal number that fits 64 bits. An unset or empty
// variable, "12x", "-1" or a number too large all give the default seed, and no part of the text
// is used.
std::uint64_t seed_from_environment() {
    const char* text = std::getenv("MONKEY_SEED");
    if (!text)
        return DEFAULT_SEED;
    const std::string_view view(text);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), seed);
    if (error != std::errc() || end != view.data() + view.size())
        return DEFAULT_SEED;
    return seed;
}

Monkey::Monkey(std::uint64_t seed) : seed_(seed), generator_(seed) {
    quiet_unanswered_presses();
}

// Beyond what the other constructor does, this one logs the seed and seeds the program's shared
// generator too, so that random choices made there repeat together with the input.
Monkey::Monkey() : Monkey(seed_from_environment()) {
    qInfo("monkey seed %llu", static_cast<unsigned long long>(seed_));
    common::rng().seed(seed_);
}

int Monkey::uniform(int lo, int hi) {
    return generator_.uniform_int(lo, hi);
}

// The draw is one of the hundred values 0 to 99, so 0 percent never holds, 100 always does, and 85
// holds for 0 to 84.
bool Monkey::chance(int percent) {
    return uniform(0, 99) < percent;
}

QPoint Monkey::anywhere(const QWidget& window) {
    return {uniform(0, window.width() - 1), uniform(0, window.height() - 1)};
}

// Picks a button first and then a point within it, so small buttons are hit as often as large
// ones. Places are in window coordinates and cut to the window, which keeps the point inside even
// when a button sticks out. With no usable button the point may be anywhere.
QPoint Monkey::on_a_button(const QWidget& window) {
    std::vector<QRect> places;
    const QRect client = window.rect();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        if (place.intersects(client))
            places.push_back(place.intersected(client));
    }
    if (places.empty())
        return anywhere(window);
    const QRect& place = places[static_cast<std::size_t>(uniform(0, static_cast<int>(places.size()) - 1))];
    return {uniform(place.left(), place.right()), uniform(place.top(), place.bottom())};
}

QPoint Monkey::pointer_target(const QWidget& window, int button_percent) {
    return chance(button_percent) ? on_a_button(window) : anywhere(window);
}

// The event is noted before it is sent, so the note is right even if handling it goes wrong. The
// click goes to the uppermost child at the point, as a real one would, because QTest delivers to
// exactly the widget it is given.
void Monkey::click(QWidget& window, QPoint pos, Qt::MouseButton button) {
    last_event = QStringLiteral("%1 click at (%2, %3)")
                     .arg(button == Qt::LeftButton ? "left" : "right")
                     .arg(pos.x())
                     .arg(pos.y());
    QWidget* target = window.childAt(pos);
    if (!target)
        target = &window;
    QTest::mouseClick(target, button, {}, target->mapFrom(&window, pos));
}

void Monkey::move(QWidget& window, QPoint pos) {
    last_event = QStringLiteral("move to (%1, %2)").arg(pos.x()).arg(pos.y());
    QWidget* target = window.childAt(pos);
    if (!target)
        target = &window;
    const QPointF local = target->mapFrom(&window, QPointF(pos));
    QMouseEvent event(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

int Monkey::random_key() {
    static constexpr std::array<int, 10> GAME_KEYS = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                                      Qt::Key_W,     Qt::Key_A,     Qt::Key_S,  Qt::Key_D,
                                                      Qt::Key_Space, Qt::Key_Escape};
    // The remaining 15 percent are letters from A to Z, which can again be W, A, S or D.
    if (chance(85))
        return GAME_KEYS[static_cast<std::size_t>(uniform(0, GAME_KEYS.size() - 1))];
    return Qt::Key_A + uniform(0, 25);
}

// Prefers the widget with the keyboard focus, but only if it belongs to this window; otherwise the
// window's own remembered focus widget gets the key, and failing that the window.
void Monkey::key(QWidget& window, int key) {
    last_event = QStringLiteral("key %1").arg(QKeySequence(key).toString());
    QWidget* target = QApplication::focusWidget();
    if (!target || (target != &window && !window.isAncestorOf(target)))
        target = window.focusWidget();
    if (!target)
        target = &window;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

QString Monkey::failure(const QString& fault) const {
    // The last two texts are filled in by one call, so a percent sign within either is not taken
    // for another placeholder.
    return QStringLiteral("seed %1, event %2 (%3): %4; replay with MONKEY_SEED=%1")
        .arg(seed_)
        .arg(event)
        .arg(last_event, fault);
}

namespace {
QtMessageHandler test_log_handler = nullptr;

void filter_unanswered_presses(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    if (test_log_handler)
        test_log_handler(type, context, message);
}
} // namespace

void quiet_unanswered_presses() {
    const QtMessageHandler previous = qInstallMessageHandler(filter_unanswered_presses);
    // On a second call the previous handler is the filter itself. Storing it would make the filter
    // call itself without end.
    if (previous != filter_unanswered_presses)
        test_log_handler = previous;
}

bool show_window(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Stands in for a turn of the event loop. Deferred deletions need their own call, since the
// general one leaves them waiting when no loop is running. repaint() paints at once, so faults in
// painting show at this event.
void settle(QWidget& window, bool repaint) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (repaint && window.isVisible())
        window.repaint();
}

QString run(Monkey& monkey, QWidget& window, int events, const std::function<bool()>& step,
            const std::function<QString()>& check, int* windows_closed) {
    // Counts from 1, and the counter lives in the monkey so that failure() can name the event. A
    // window found hidden is counted and shown again before the step. Settling comes before the
    // check, which then sees the effects of posted events too. An empty result means that every
    // event passed.
    for (monkey.event = 1; monkey.event <= events; ++monkey.event) {
        if (!window.isVisible()) {
            if (windows_closed)
                ++*windows_closed;
            if (!show_window(window))
                return monkey.failure(QStringLiteral("the window did not come up again"));
        }
        settle(window, step());
        const QString fault = check();
        if (!fault.isEmpty())
            return monkey.failure(fault);
    }
    return {};
}

DialogCloser::DialogCloser(Monkey& monkey) : monkey_(monkey) {
    // A zero interval fires at the first turn of whatever loop is running, which is the dialog's
    // own nested loop: the tests themselves never run an event loop.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &DialogCloser::close_modal);
    timer_.start();
}

// Ways 0 and 1 click a random usable button, 2 presses Escape and 3 goes straight to closing. The
// dialog may be gone after a click or key, so its pointer is first compared with the active modal
// widget and used only if they match.
void DialogCloser::close_modal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    ++dialogs_closed;
    const int way = monkey_.uniform(0, 3);
    if (way <= 1) {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled())
                buttons.push_back(button);
        if (!buttons.empty()) {
            QAbstractButton* button =
                buttons[static_cast<std::size_t>(monkey_.uniform(0, static_cast<int>(buttons.size()) - 1))];
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
    } else if (way == 2) {
        QTest::keyClick(modal, Qt::Key_Escape);
    }
    // Whatever the choice did, the dialog must not outlive this turn of its loop.
    if (modal == QApplication::activeModalWidget())
        modal->close();
}

} // namespace monkey
