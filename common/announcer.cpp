#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace common {
namespace {

// Qt gives a plain widget the role of a client area, which no reader speaks on showing: the role is
// the whole point, so the announcer has an interface of its own.
class AnnouncerNode : public QAccessibleWidget {
public:
    explicit AnnouncerNode(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* announcer_factory(const QString&, QObject* object) {
    auto* announcer = qobject_cast<Announcer*>(object);
    return announcer != nullptr ? new AnnouncerNode(announcer) : nullptr;
}

// Qt asks the factories only for objects it has not seen yet: this must be in place before the
// first announcer is made.
void install_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(announcer_factory);
        return true;
    }();
    (void)installed;
}

// A reader that is still taking in a move of the focus (a game's end handing it to Play Again) may
// drop a notification that arrives with it: one said meanwhile waits until the focus has settled.
constexpr int FOCUS_SETTLES_MS = 250;

// When the focus last moved from one widget to another; a window coming to the front, with nothing
// focused before, is not a move the reader must finish first.
QElapsedTimer& last_focus_move() {
    static QElapsedTimer timer;
    static const bool watching = [] {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QApplication::focusChanged, app, [](QWidget* old, QWidget* now) {
                if (old != nullptr && now != nullptr)
                    timer.start();
            });
        return true;
    }();
    (void)watching;
    return timer;
}

// How long a notification must still wait for the focus to settle; 0 when it need not.
int until_focus_settles() {
    const QElapsedTimer& moved = last_focus_move();
    if (!moved.isValid() || moved.elapsed() >= FOCUS_SETTLES_MS)
        return 0;
    return FOCUS_SETTLES_MS - static_cast<int>(moved.elapsed());
}

} // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("common_announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No size, so nothing of the window is covered or painted over, whatever a style sheet says.
    setGeometry(0, 0, 0, 0);
    // Hidden until it first speaks: showing with the window would be heard as an empty message.
    hide();
}

Announcer* Announcer::of(QWidget* widget) {
    QWidget* window = widget->window();
    // One per window, wherever in it the first was made; a dialog of the window has its own.
    for (Announcer* found : window->findChildren<Announcer*>())
        if (found->window() == window)
            return found;
    install_factory();
    last_focus_move();
    return new Announcer(window);
}

void Announcer::say(const QString& text) {
    if (text.isEmpty() || pending_.contains(text))
        return;
    pending_ << text;
    if (pending_.size() == 1)
        QTimer::singleShot(0, this, &Announcer::speak_pending);
    spoken_ = pending_.join(QLatin1Char(' '));
}

void Announcer::speak_pending() {
    if (pending_.isEmpty())
        return;
    // The focus moved in the same turn (a game's end handing it to Play Again): the reader hears
    // that first, and this once it has.
    if (const int wait = until_focus_settles(); wait > 0) {
        QTimer::singleShot(wait, this, &Announcer::speak_pending);
        return;
    }
    pending_.clear();
    // Hidden first, so that the same words said again are a new showing; the name is given while
    // hidden, and its change is sent, so that a reader's cache reads the new text, not the last.
    hide();
    setAccessibleName(spoken_);
    // A window that is not shown has nobody to tell; its announcer stays hidden until it speaks.
    if (window()->isVisible())
        show();
}

void say(QWidget* widget, const QString& text) {
    Announcer::of(widget)->say(text);
}

QString game_over_refusal() {
    return Announcer::tr("The game is over.");
}

} // namespace common
