#pragma once

// What a screen reader speaks as it happens. Orca, measured with Qt 6.4, says nothing of a value
// change, an alert or a label's new text away from the focus; what it does speak at once is an
// object of the notification role that becomes showing. So each window holds one Announcer: a
// child widget of no size that paints nothing and never takes the focus, whose accessible role is
// a notification; saying something gives it the text as its name and shows it anew.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace common {

class Announcer : public QWidget {
    Q_OBJECT
public:
    // The announcer of `widget`'s window, made on first use.
    static Announcer* of(QWidget* widget);

    // Speaks `text` soon: everything said before control returns to the event loop goes out as
    // one notification, in the order said and each sentence once, because a reader that receives
    // two showings of the same object at once keeps only the last.
    void say(const QString& text);

    // What was last spoken (or is about to be).
    QString spoken() const { return spoken_; }

private:
    explicit Announcer(QWidget* window);
    void speak_pending();

    QStringList pending_;
    QString spoken_;
};

// Announcer::of(widget)->say(text), for a window that has nothing else to do with it.
void say(QWidget* widget, const QString& text);

// Why a move pressed after the end of a game does nothing: said the same in every game.
QString game_over_refusal();

} // namespace common
