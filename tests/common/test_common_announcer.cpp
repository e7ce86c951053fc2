#include "common/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Counts the announcer's showings: each one is what a screen reader speaks.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// A window with a button that has the keyboard and a line edit beside it.
struct Window {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* button = new QPushButton(QStringLiteral("Restart"), window.get());
    QLineEdit* edit = new QLineEdit(window.get());

    Window() {
        window->resize(300, 120);
        window->setStyleSheet(QStringLiteral("background-color: #102030;"));
        button->setGeometry(0, 0, 100, 40);
        edit->setGeometry(0, 60, 200, 40);
        window->show();
        window->activateWindow();
        button->setFocus();
    }
};

} // namespace

class TestAnnouncer : public QObject {
    Q_OBJECT
private slots:
    // A reader speaks a notification that shows; its name is the text.
    void it_is_a_notification_named_by_the_text() {
        Window w;
        common::say(w.button, QStringLiteral("X in cell 5"));
        common::Announcer* announcer = common::Announcer::of(w.window.get());
        QCoreApplication::processEvents();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(announcer);
        QVERIFY(node != nullptr);
        QCOMPARE(node->role(), QAccessible::Notification);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("X in cell 5"));
        QVERIFY(announcer->isVisible());
        // One per window, whichever of its widgets asks.
        QCOMPARE(common::Announcer::of(w.edit), announcer);
    }

    // What is said in one go is one notification, in order, each sentence once; the same words said
    // again later are a new showing, so they are heard again.
    void each_saying_is_one_showing() {
        Window w;
        common::Announcer* announcer = common::Announcer::of(w.window.get());
        ShowCounter counter;
        announcer->installEventFilter(&counter);
        common::say(w.window.get(), QStringLiteral("O in cell 1."));
        common::say(w.window.get(), QStringLiteral("O wins!"));
        common::say(w.window.get(), QStringLiteral("O wins!"));
        QCOMPARE(counter.shows, 0);
        QCoreApplication::processEvents();
        QCOMPARE(counter.shows, 1);
        QCOMPARE(announcer->accessibleName(), QStringLiteral("O in cell 1. O wins!"));
        common::say(w.window.get(), QStringLiteral("O wins!"));
        QCoreApplication::processEvents();
        QCOMPARE(counter.shows, 2);
        QCOMPARE(announcer->accessibleName(), QStringLiteral("O wins!"));
        // Nothing to say is not said.
        common::say(w.window.get(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(counter.shows, 2);
    }

    // The keyboard stays where it was, and the window looks exactly as before.
    void it_takes_no_focus_and_paints_nothing() {
        Window w;
        // The window as it settles once shown, before anything is said.
        QCoreApplication::processEvents();
        const QImage before = w.window->grab().toImage();
        for (int i = 0; i < 3; ++i) {
            common::say(w.window.get(), QStringLiteral("Hint: column %1").arg(i));
            QCoreApplication::processEvents();
        }
        common::Announcer* announcer = common::Announcer::of(w.window.get());
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        QVERIFY(w.button->hasFocus());
        QVERIFY(announcer->size().isEmpty());
        QCOMPARE(w.window->grab().toImage(), before);
    }

    // A window not yet shown keeps its announcer hidden: it shows when it has words and a window.
    void a_hidden_window_stays_silent() {
        QWidget window;
        common::say(&window, QStringLiteral("Paused"));
        QCoreApplication::processEvents();
        common::Announcer* announcer = common::Announcer::of(&window);
        QVERIFY(announcer->isHidden());
        window.show();
        QVERIFY(announcer->isHidden());
    }
};

QTEST_MAIN(TestAnnouncer)
#include "test_common_announcer.moc"
