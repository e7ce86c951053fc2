/*
 * Drives the start menu as a player would: it builds the difficulty dialog, the Menu button and
 * the full-window menu screen from a config, clicks them and checks what shows and which callbacks
 * run. Two configs feed the tests, so what follows the config can be told from what is fixed.
 * Calls that block, such as the modal dialog and the program's event loop, are driven by timers
 * queued before them.
 */
#include "common/start_menu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <iostream>
#include <sstream>

using common::DifficultyDialog;
using common::MenuConfig;

namespace {

// Two real rows: one game with five levels and a bold white Menu button, one with four levels
// and a Menu button style that sets neither weight nor text colour.
MenuConfig five_levels() {
    // The fields go by position: levels, level button padding, title, the colours of Play, Select
    // Difficulty and Exit, then the Menu button's rectangle and style. A new field in the middle
    // shifts the rest.
    return {
        {"Local", "Easy", "Medium", "Hard", "Master"},
        "8px",
        QStringLiteral(
            "\U0001F534\U0001F534\U0001F534\U0001F534\nPlopline\n\U0001F7E1\U0001F7E1\U0001F7E1\U0001F7E1"),
        "#E53935",
        "#FFC107",
        "#455A64",
        QRect(164, 706, 135, 50),
        "font-size: 20px; font-weight: bold; border-radius: 5px; background-color: gray; color: white;"};
}

MenuConfig four_levels() {
    // Without Master here, the dialog's lookup of that level must give null, a case the five-level
    // config cannot show.
    return {{"Local", "Easy", "Medium", "Hard"},
            "12px",
            QStringLiteral("\u274C\u2B55\u274C\nGridmark\n\u2B55\u274C\u2B55"),
            "green",
            "blue",
            "red",
            QRect(538, 20, 150, 55),
            "background-color: #4EB812; border-radius: 5px; font-size: 20px; font-family: Verdana;"};
}

// A game window that counts the presses reaching it.
class Host : public QWidget {
public:
    Host() { setFixedSize(1024, 768); }
    int presses = 0;

protected:
    // Qt hands a press that a child ignores up to its parent, so one that slips through the menu
    // is counted here.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Only direct children, in the order Qt holds them, which is creation order unless one is raised
// or lowered; the tests index the result by that order.
QList<QPushButton*> buttons_of(QWidget* widget) {
    return widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// QTest sends a click straight to the widget it is given, so the widget under the point is looked
// up first, as a real press would find it. Where no child lies, the window itself takes the click.
void press_at(QWidget& window, QPoint pos) {
    QWidget* target = window.childAt(pos);
    if (!target)
        target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, pos));
}

} // namespace

Q_DECLARE_METATYPE(common::MenuConfig)

class TestStartMenu : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void dialog_offers_the_levels_in_order_data() {
        QTest::addColumn<MenuConfig>("config");
        QTest::newRow("five levels") << five_levels();
        QTest::newRow("four levels") << four_levels();
    }
    void dialog_offers_the_levels_in_order() {
        QFETCH(MenuConfig, config);
        DifficultyDialog dialog(config);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Difficulty Menu"));
        QCOMPARE(dialog.minimumSize(), QSize(400, 300));
        QCOMPARE(dialog.maximumSize(), QSize(400, 300));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.styleSheet().contains("#444444"));
        const auto labels = dialog.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front()->text(), QStringLiteral("Choose a Difficulty"));

        const QList<QPushButton*> buttons = buttons_of(&dialog);
        QCOMPARE(buttons.size(), config.levels.size());
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), config.levels[i]);
            // The lookup by name must return the same widget as the position does, since other
            // tests click the buttons by name.
            QCOMPARE(dialog.level_button(config.levels[i]), buttons[i]);
            QVERIFY(buttons[i]->styleSheet().contains(common::level_colour(config.levels[i])));
            QVERIFY(buttons[i]->styleSheet().contains("padding: " + config.level_button_padding));
            QCOMPARE(buttons[i]->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(dialog.level_button("Master") != nullptr, config.levels.contains("Master"));
    }

    void level_colours_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("colour");
        QTest::newRow("Local") << "Local"
                               << "#607D8B";
        QTest::newRow("Easy") << "Easy"
                              << "#4CAF50";
        QTest::newRow("Medium") << "Medium"
                                << "#FF9800";
        QTest::newRow("Hard") << "Hard"
                              << "#F44336";
        QTest::newRow("Master") << "Master"
                                << "#673AB7";
        QTest::newRow("unknown") << "Expert"
                                 << "";
    }
    void level_colours() {
        QFETCH(QString, level);
        QFETCH(QString, colour);
        QCOMPARE(common::level_colour(level), colour);
    }

    void choosing_emits_once_and_accepts() {
        DifficultyDialog dialog(five_levels());
        // The spy records only what is emitted after it is connected, so it comes before the
        // click.
        QSignalSpy spy(&dialog, &DifficultyDialog::difficulty_selected);
        dialog.show();
        QTest::mouseClick(dialog.level_button("Master"), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.front().front().toString(), QStringLiteral("Master"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void closing_without_a_choice_emits_nothing() {
        DifficultyDialog dialog(five_levels());
        QSignalSpy spy(&dialog, &DifficultyDialog::difficulty_selected);
        dialog.show();
        // Escape rejects a QDialog and hides it without passing through a level button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(spy.size(), 0);
    }

    void run_dialog_reports_and_discards_it() {
        QStringList chosen;
        // A QPointer turns null when its widget is deleted, which is how the test sees the dialog
        // go.
        QPointer<QWidget> seen;
        // run_difficulty_dialog returns only after its dialog closes, so the choice is queued
        // beforehand and fires inside the dialog's own event loop. The test gets no pointer to the
        // dialog and finds it as the active modal widget.
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<DifficultyDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(!dialog->parent());
            seen = dialog;
            dialog->level_button("Easy")->click();
        });
        common::run_difficulty_dialog(four_levels(), [&chosen](const QString& level) { chosen << level; });
        QCOMPARE(chosen, QStringList{"Easy"});
        QVERIFY(seen.isNull()); // discarded once closed
    }

    void menu_button_data() {
        QTest::addColumn<MenuConfig>("config");
        QTest::newRow("five levels") << five_levels();
        QTest::newRow("four levels") << four_levels();
    }
    void menu_button() {
        QFETCH(MenuConfig, config);
        Host host;
        int clicks = 0;
        QPushButton* button = common::make_menu_button(&host, config, [&clicks] { ++clicks; });
        QCOMPARE(button->parent(), &host);
        QCOMPARE(button->text(), QStringLiteral("Menu"));
        QCOMPARE(button->geometry(), config.menu_button_rect);
        QCOMPARE(button->styleSheet(), config.menu_button_style);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        host.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    void menu_screen_covers_the_window_and_takes_presses() {
        Host host;
        auto* under = new QPushButton("under", &host); // made before the menu, so beneath it
        under->setGeometry(164, 706, 135, 50);
        int plays = 0, selects = 0;
        QWidget* screen = common::make_menu_screen(
            &host, four_levels(), [&plays] { ++plays; }, [&selects] { ++selects; });
        host.show();
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->geometry(), QRect(0, 0, 1024, 768));
        QVERIFY(screen->styleSheet().contains("rgba(0, 0, 0, 255)"));
        // The point (200, 730) lies inside the button beneath, which spans x 164 to 298 and y 706
        // to 755, so getting the screen back shows that it is stacked on top.
        QCOMPARE(host.childAt(200, 730), screen);

        const auto labels = screen->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front()->text(), four_levels().title);
        const QList<QPushButton*> buttons = buttons_of(screen);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons[0]->text(), QStringLiteral("Play"));
        QCOMPARE(buttons[1]->text(), QStringLiteral("Select Difficulty"));
        QCOMPARE(buttons[2]->text(), QStringLiteral("Exit"));
        const QStringList backgrounds{"green", "blue", "red"};
        // The host's columns run from 0 to 1023, and QRect::center() rounds (0 + 1023) / 2 down to
        // 511, the centre expected of each button.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(buttons[i]->styleSheet().contains("background-color: " + backgrounds[i]));
            QCOMPARE(buttons[i]->cursor().shape(), Qt::PointingHandCursor);
            // One centred block: title above, buttons stacked below it.
            QCOMPARE(buttons[i]->geometry().center().x(), 511);
            QVERIFY(buttons[i]->y() > labels.front()->geometry().bottom());
            if (i > 0)
                QVERIFY(buttons[i]->y() > buttons[i - 1]->geometry().bottom());
        }

        // Presses on the background or the title never reach the game underneath.
        press_at(host, QPoint(20, 20));
        // A plain label ignores presses, so this one passes to the menu screen, which has to take
        // it or the host would count it.
        press_at(host, labels.front()->geometry().center());
        QCOMPARE(host.presses, 0);

        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(plays, 1);
        QCOMPARE(selects, 1);
    }

    void toggle_hides_or_shows_and_resets() {
        Host host;
        QWidget* screen = common::make_menu_screen(
            &host, five_levels(), [] {}, [] {});
        host.show();
        int resets = 0;
        // A new screen starts out shown, so the first toggle hides it and leaves the game alone;
        // the reset runs only on the toggle that shows it again.
        common::toggle_menu(screen, [&resets] { ++resets; });
        QVERIFY(!screen->isVisible());
        QCOMPARE(resets, 0);
        common::toggle_menu(screen, [&resets] { ++resets; });
        QVERIFY(screen->isVisible());
        QCOMPARE(resets, 1);
    }

    void selected_difficulty_line() {
        std::ostringstream text;
        // cout writes into the local buffer until the old one is put back. That happens before
        // QCOMPARE, which returns on failure and would otherwise leave cout pointing at a
        // destroyed buffer.
        std::streambuf* old = std::cout.rdbuf(text.rdbuf());
        common::print_selected_difficulty("Hard");
        common::print_selected_difficulty("Hard");
        std::cout.rdbuf(old);
        QCOMPARE(text.str(), std::string("Selected difficulty: Hard\nSelected difficulty: Hard\n"));
    }

    void exit_ends_the_program_with_the_loops_code() {
        Host host;
        QWidget* screen = common::make_menu_screen(
            &host, five_levels(), [] {}, [] {});
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPushButton* exit = buttons_of(screen).at(2);
        // A quit asked for before exec() runs has no effect on it, so the click waits in a zero
        // timer until the loop turns.
        QTimer::singleShot(0, exit, [exit] { QTest::mouseClick(exit, Qt::LeftButton); });
        // Should the window stay open, the loop still ends, with a code the test rejects.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        // Exit must end the loop with 0; the guard's 99 would fail here after ten seconds.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!host.isVisible());
    }
};

// Widgets need a QApplication, which this macro creates before running the slots.
QTEST_MAIN(TestStartMenu)
#include "test_start_menu.moc"
