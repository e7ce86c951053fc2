/*
 * Qt Test cases that drive the start menu and its difficulty dialog through real widgets, clicks
 * and key presses, many of them once per game configuration. A StartMenu is built on a Host
 * window, build_overlay() lays its screen over that window, and the cases then work its buttons
 * while signal spies count chosen levels and reset requests. The dialog runs modally inside
 * select_difficulty(), so a case that has to act on it queues a zero timer first and lets the
 * dialog's event loop fire it. The dialog prints a chosen level to standard output, so the cases
 * that check the text redirect std::cout for their duration.
 */
#include "common/start_menu.h"

#include "gridmark/menu_config.h"
#include "plopline/menu_config.h"
#include "tests/fixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <iostream>
#include <sstream>

using common::DifficultyDialog;
using common::MenuConfig;
using common::StartMenu;

namespace {

// A game window that counts the presses reaching it.
class Host : public QWidget {
public:
    // The overlay's expected geometry and the expected button centre of 511 are worked out from
    // this size, so they change together with it.
    Host() { setFixedSize(1024, 768); }
    int presses = 0;

protected:
    // Qt passes a mouse press on to the parent when a child ignores it, so this also counts
    // presses that a label or the overlay let through, not just those on bare window.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Only direct children count, so a button nested in a further container would be missed. The
// result follows the parent's child list, and the cases index into it, taking 0, 1 and 2 of the
// overlay as Play, Select Difficulty and Exit.
QList<QPushButton*> buttons_of(QWidget* widget) {
    return widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

using fixtures::press_at;

// childAt() gives the innermost visible widget at the point, so a hit on the screen's title or
// buttons counts as covered too. Where no child lies there it gives null, and isAncestorOf(null)
// is false.
bool covered_by(QWidget& window, QWidget* screen, QPoint pos) {
    QWidget* top = window.childAt(pos);
    return top == screen || screen->isAncestorOf(top);
}

// Whether the whole text fits between the button's paddings.
bool shows_whole_text(QPushButton* button, int side_padding) {
    // The padding counts once on each side: a text 100 pixels wide with a side padding of 24 needs
    // a button of at least 148.
    return button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 2 * side_padding;
}

// Captures standard output while it lives.
class CaptureStdout {
public:
    // The old buffer is kept so that the destructor can put it back. Without that, std::cout would
    // go on writing to a buffer that dies with this object.
    CaptureStdout() : old_(std::cout.rdbuf(text_.rdbuf())) {}
    ~CaptureStdout() { std::cout.rdbuf(old_); }
    std::string text() const { return text_.str(); }

private:
    // Declared before old_ because members are initialised in this order, and old_'s initialiser
    // already hands out the buffer of text_.
    std::ostringstream text_;
    std::streambuf* old_;
};

// The keys of the levels a menu offers, in its order.
QStringList keys_of(const MenuConfig& config) {
    QStringList keys;
    for (const common::MenuLevel& level : config.levels)
        keys << level.key;
    return keys;
}

// Walks the levels in the same order as keys_of(), so equal positions in the two lists belong to
// the same level.
QList<int> values_of(const MenuConfig& config) {
    QList<int> values;
    for (const common::MenuLevel& level : config.levels)
        values << level.value;
    return values;
}

// Presses the button of `key` in the difficulty dialog once it is open (it runs modally).
void press_in_dialog(const QString& key) {
    // Call this before select_difficulty(), which does not return until the dialog is closed. The
    // zero timer waits for an event loop to run, and that is the dialog's own. It fires once, so
    // each opening needs a new call.
    QTimer::singleShot(0, [key] {
        auto* dialog = qobject_cast<DifficultyDialog*>(QApplication::activeModalWidget());
        // On failure this leaves the lambda only; the calling test function still runs on with the
        // failure recorded.
        QVERIFY(dialog);
        dialog->level_button(key)->click();
    });
}

// Shared by the _data slots whose case should hold for both games. The row name appears in the
// test output and tells which game failed.
void add_game_rows() {
    QTest::addColumn<MenuConfig>("config");
    QTest::newRow("Plopline") << plopline::MENU;
    QTest::newRow("Gridmark") << gridmark::MENU;
}

} // namespace

// Lets Qt's metatype system carry a config through the test data table to QFETCH. The macro
// specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(common::MenuConfig)

class TestStartMenu : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a case and takes the rows for a case from the slot of the
    // same name with _data added, so the two names must be changed together.
    void dialog_offers_the_levels_in_order_data() { add_game_rows(); }
    void dialog_offers_the_levels_in_order() {
        QFETCH(MenuConfig, config);
        DifficultyDialog dialog(config);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Difficulty Menu"));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), QSize(400, 300));
        QCOMPARE(dialog.maximumSize(), QSize(400, 300));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.styleSheet().contains("#444444"));
        const auto labels = dialog.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front()->text(), QStringLiteral("Choose a Difficulty"));

        const QList<QPushButton*> buttons = buttons_of(&dialog);
        const QStringList keys = keys_of(config);
        QCOMPARE(buttons.size(), keys.size());
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), keys[i]);
            // Compares pointers: looking a level up by its key must give the very button that
            // stands at that place in the dialog.
            QCOMPARE(dialog.level_button(keys[i]), buttons[i]);
            QVERIFY(buttons[i]->styleSheet().contains(common::level_colour(keys[i])));
            QVERIFY(buttons[i]->styleSheet().contains("padding: " + config.level_button_padding));
            QCOMPARE(buttons[i]->cursor().shape(), Qt::PointingHandCursor);
            // chopped(2) drops the unit, so a setting of "12px" becomes 12. The setting has to be
            // one number with a two-letter unit; for other text toInt() gives 0 and only the bare
            // text width would be compared.
            QVERIFY(shows_whole_text(buttons[i], config.level_button_padding.chopped(2).toInt()));
        }
        // Both outcomes occur: Plopline offers Master and must have the button, while Gridmark
        // does not, and the lookup must then give null.
        QCOMPARE(dialog.level_button("Master") != nullptr, keys.contains("Master"));
    }

    // A screen reader names each button by its caption and says what it does.
    void buttons_are_named_and_described_data() { add_game_rows(); }
    void buttons_are_named_and_described() {
        QFETCH(MenuConfig, config);
        // Declared before the menu, here and in the other cases, so that it is destroyed after it:
        // the menu never outlives the window it was given.
        Host host;
        StartMenu menu(&host, config);
        // Comes before the first use of screen(), as in the other cases that reach for the
        // overlay.
        menu.build_overlay();
        DifficultyDialog dialog(config);
        QList<QPushButton*> buttons = buttons_of(menu.screen()) + buttons_of(&dialog);
        buttons << menu.menu_button();
        // Three overlay buttons, one button per level and the Menu button: 3 + 5 + 1 = 9 for
        // Plopline and 3 + 4 + 1 = 8 for Gridmark.
        QCOMPARE(buttons.size(), 3 + keys_of(config).size() + 1);
        for (QPushButton* button : buttons) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(accessible->text(QAccessible::Name), button->text());
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(button->text()));
        }
        QCOMPARE(dialog.level_button("Local")->accessibleDescription(),
                 QStringLiteral("Two people take turns at this computer"));
        QCOMPARE(dialog.level_button("Hard")->accessibleDescription(),
                 QStringLiteral("Play against the computer at this level"));
    }

    // Each level the dialog offers carries its engine's value, which is what a choice hands back.
    void the_games_offer_their_levels() {
        QCOMPARE(keys_of(plopline::MENU), QStringList({"Local", "Easy", "Medium", "Hard", "Master"}));
        // The expected numbers come from the game's own enum, so renumbering it needs no change
        // here, but adding, dropping or reordering a menu level does.
        QCOMPARE(
            values_of(plopline::MENU),
            QList<int>({int(plopline::Level::Local), int(plopline::Level::Easy), int(plopline::Level::Medium),
                        int(plopline::Level::Hard), int(plopline::Level::Master)}));
        QCOMPARE(keys_of(gridmark::MENU), QStringList({"Local", "Easy", "Medium", "Hard"}));
        QCOMPARE(values_of(gridmark::MENU),
                 QList<int>({int(gridmark::Level::Local), int(gridmark::Level::Easy),
                             int(gridmark::Level::Medium), int(gridmark::Level::Hard)}));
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
        DifficultyDialog dialog(plopline::MENU);
        QSignalSpy spy(&dialog, &DifficultyDialog::difficulty_selected);
        // Shown without exec(), so the click below is handled at once in this function and needs
        // no timer.
        dialog.show();
        CaptureStdout out;
        QTest::mouseClick(dialog.level_button("Master"), Qt::LeftButton);
        QCOMPARE(out.text(), std::string("Selected difficulty: Master\n"));
        QCOMPARE(spy.size(), 1);
        // The first front() is the first emission, the second its first argument, here the level's
        // key. The menu's own signal carries the engine's number instead.
        QCOMPARE(spy.front().front().toString(), QStringLiteral("Master"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void closing_without_a_choice_emits_nothing() {
        DifficultyDialog dialog(plopline::MENU);
        QSignalSpy spy(&dialog, &DifficultyDialog::difficulty_selected);
        dialog.show();
        // QDialog answers Escape by rejecting itself, which has to close the dialog without
        // passing through a level button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(spy.size(), 0);
    }

    void select_difficulty_reports_and_discards_the_dialog() {
        Host host;
        StartMenu menu(&host, gridmark::MENU);
        QSignalSpy chosen(&menu, &StartMenu::level_chosen);
        // A QPointer turns null by itself when its widget is destroyed, so it can tell a deleted
        // dialog from one that is merely hidden.
        QPointer<QWidget> seen;
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<DifficultyDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Without a parent the dialog is not deleted along with the host, so its disposal
            // rests on select_difficulty() itself.
            QVERIFY(!dialog->parent());
            seen = dialog;
            dialog->level_button("Easy")->click();
        });
        CaptureStdout out;
        menu.select_difficulty();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.front().front().toInt(), int(gridmark::Level::Easy));
        QCOMPARE(out.text(), std::string("Selected difficulty: Easy\n"));
        QVERIFY(seen.isNull()); // discarded once closed

        // Closed without a choice: no level is chosen and nothing is printed.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        menu.select_difficulty();
        // The spy and the captured text still hold the first run, so unchanged totals show that
        // the second opening added nothing.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(out.text(), std::string("Selected difficulty: Easy\n"));
    }

    void every_choice_is_printed_and_reported() {
        Host host;
        StartMenu menu(&host, plopline::MENU);
        QSignalSpy chosen(&menu, &StartMenu::level_chosen);
        QSignalSpy resets(&menu, &StartMenu::reset_requested);
        CaptureStdout out;
        for (int press = 0; press < 2; ++press) { // the same level again counts as a choice
            press_in_dialog("Hard");
            menu.select_difficulty();
        }
        QCOMPARE(out.text(), std::string("Selected difficulty: Hard\nSelected difficulty: Hard\n"));
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1).front().toInt(), int(plopline::Level::Hard));
        QCOMPARE(resets.size(), 0); // choosing never starts a new game
    }

    // The menu hands on the value of the level a key names, by its own levels, and prints
    // nothing itself; a text that is no key of this menu's chooses nothing.
    void choose_hands_on_the_value_of_a_key_data() {
        QTest::addColumn<MenuConfig>("config");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("Plopline: Hard") << plopline::MENU << "Hard" << QList<int>{int(plopline::Level::Hard)};
        QTest::newRow("Plopline: Master")
            << plopline::MENU << "Master" << QList<int>{int(plopline::Level::Master)};
        QTest::newRow("Gridmark: Local")
            << gridmark::MENU << "Local" << QList<int>{int(gridmark::Level::Local)};
        // "Master" is a valid key for Plopline, so this row fails if keys are looked up among all
        // games' levels instead of the menu's own.
        QTest::newRow("Gridmark: another game's level") << gridmark::MENU << "Master" << QList<int>{};
        QTest::newRow("spelt otherwise") << plopline::MENU << "hard" << QList<int>{};
        QTest::newRow("a translated label") << plopline::MENU << "Schwer" << QList<int>{};
        QTest::newRow("unknown") << plopline::MENU << "Expert" << QList<int>{};
    }
    void choose_hands_on_the_value_of_a_key() {
        QFETCH(MenuConfig, config);
        QFETCH(QString, key);
        QFETCH(QList<int>, values);
        Host host;
        StartMenu menu(&host, config);
        QSignalSpy chosen(&menu, &StartMenu::level_chosen);
        CaptureStdout out;
        menu.choose(key);
        // Gathering the emitted values into one list checks their number and content together: an
        // empty expectation means that no signal came at all.
        QList<int> handed_on;
        for (const QList<QVariant>& arguments : chosen)
            handed_on << arguments.front().toInt();
        QCOMPARE(handed_on, values);
        QCOMPARE(out.text(), std::string());
    }

    // The dialog marks the level the game says is in force, asked for each time it opens.
    void the_dialog_marks_the_games_level() {
        Host host;
        // The callback captures this by reference, so the assignment between the two openings
        // changes its answer. A menu that asked only once would mark Master twice.
        int in_force = int(plopline::Level::Master);
        StartMenu menu(&host, plopline::MENU, [&in_force] { return in_force; });
        QStringList marked;
        // Only queues the look at the dialog, so it is called right before each opening. It
        // records the checked buttons by object name, which for level buttons is the key, and then
        // rejects the dialog so that select_difficulty() can return.
        const auto note_marked = [&marked] {
            QTimer::singleShot(0, [&marked] {
                auto* dialog = qobject_cast<DifficultyDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->isChecked())
                        marked << button->objectName();
                dialog->reject();
            });
        };
        note_marked();
        menu.select_difficulty();
        in_force = int(plopline::Level::Local);
        note_marked();
        menu.select_difficulty();
        QCOMPARE(marked, QStringList({"Master", "Local"}));
    }

    // Ctrl+R's game goes on at the level the game set: the menu only steps aside.
    void resume_hides_the_menu_and_chooses_nothing() {
        Host host;
        StartMenu menu(&host, plopline::MENU);
        menu.build_overlay();
        host.show();
        QSignalSpy chosen(&menu, &StartMenu::level_chosen);
        QSignalSpy resets(&menu, &StartMenu::reset_requested);
        // Called twice to tell it from toggle(), whose second call would bring the overlay back
        // and ask for a reset.
        menu.resume();
        QVERIFY(menu.screen()->isHidden());
        menu.resume(); // already away: it stays away
        QVERIFY(menu.screen()->isHidden());
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(resets.size(), 0);
    }

    void menu_button_data() { add_game_rows(); }
    void menu_button() {
        QFETCH(MenuConfig, config);
        Host host;
        StartMenu menu(&host, config);
        QPushButton* button = menu.menu_button();
        QCOMPARE(button->parent(), &host);
        QCOMPARE(button->text(), QStringLiteral("Menu"));
        QCOMPARE(button->geometry(), config.menu_button_rect); // the text fits: the size stays
        QCOMPARE(button->styleSheet(), config.menu_button_style);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        menu.build_overlay();
        host.show();
        // The overlay starts out visible and covers the Menu button. It has to be away first, so
        // that the click takes the showing path, the one that asks for a reset.
        menu.toggle(); // "Play"
        QVERIFY(menu.screen()->isHidden());
        QSignalSpy resets(&menu, &StartMenu::reset_requested);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(menu.screen()->isVisible());
        QCOMPARE(resets.size(), 1);
    }

    void menu_button_grows_to_a_text_that_does_not_fit() {
        MenuConfig config = plopline::MENU;
        // Too narrow for "Menu". Only the width may give way: the button grows to the right while
        // its top left corner and height stay as configured.
        config.menu_button_rect.setWidth(20);
        Host host;
        StartMenu menu(&host, config);
        host.show();
        QPushButton* button = menu.menu_button();
        QVERIFY(shows_whole_text(button, 0));
        QCOMPARE(button->pos(), config.menu_button_rect.topLeft());
        QCOMPARE(button->height(), config.menu_button_rect.height());
    }

    void menu_screen_covers_the_window_and_takes_presses_data() { add_game_rows(); }
    void menu_screen_covers_the_window_and_takes_presses() {
        QFETCH(MenuConfig, config);
        Host host;
        StartMenu menu(&host, config);
        // Qt stacks a new sibling above the older ones, so this button would lie over an overlay
        // that was placed when the menu was constructed. It checks that build_overlay() puts the
        // screen on top of whatever exists by then.
        auto* later = new QPushButton("made after the Menu button", &host);
        later->setGeometry(300, 300, 200, 50);
        QSignalSpy resets(&menu, &StartMenu::reset_requested);
        menu.build_overlay();
        QWidget* screen = menu.screen();
        host.show();
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->geometry(), QRect(0, 0, 1024, 768));
        QVERIFY(screen->styleSheet().contains("rgba(0, 0, 0, 255)"));
        QVERIFY(covered_by(host, screen, config.menu_button_rect.center()));
        QVERIFY(covered_by(host, screen, later->geometry().center()));

        const auto labels = screen->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front()->text(), config.title);
        const QList<QPushButton*> buttons = buttons_of(screen);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons[0]->text(), QStringLiteral("Play"));
        QCOMPARE(buttons[1]->text(), QStringLiteral("Select Difficulty"));
        QCOMPARE(buttons[2]->text(), QStringLiteral("Exit"));
        const QStringList backgrounds{config.play_background, config.difficulty_background,
                                      config.exit_background};
        // The backgrounds are listed in button order. A QRect's centre is rounded down: a button
        // 200 wide in a window 1024 wide starts at 412, ends at 611 and has its centre at (412 +
        // 611) / 2 = 511.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(buttons[i]->styleSheet().contains("background-color: " + backgrounds[i]));
            QCOMPARE(buttons[i]->cursor().shape(), Qt::PointingHandCursor);
            // Every text is shown whole, whatever the system's font.
            QVERIFY2(shows_whole_text(buttons[i], 24), qPrintable(buttons[i]->text()));
            // One centred block: title above, buttons stacked below it.
            QCOMPARE(buttons[i]->geometry().center().x(), 511);
            QVERIFY(buttons[i]->y() > labels.front()->geometry().bottom());
            if (i > 0)
                QVERIFY(buttons[i]->y() > buttons[i - 1]->geometry().bottom());
        }

        // Presses on the background or the title never reach the game underneath.
        press_at(host, QPoint(20, 20));
        // The label's geometry is relative to its parent and serves as a window position here
        // because the overlay starts at the window's corner (0, 0).
        press_at(host, labels.front()->geometry().center());
        QCOMPARE(host.presses, 0);

        // "Play" hides the overlay without a new game; "Select Difficulty" opens the dialog.
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QVERIFY(screen->isHidden());
        QCOMPARE(resets.size(), 0);
        // Shown directly and not by toggle(), which would also ask for a reset.
        screen->show();
        bool dialog_opened = false;
        // Queued before the click because the click returns only once the dialog is closed. The
        // flag is checked afterwards in the test function, where a failure ends the case.
        QTimer::singleShot(0, [&dialog_opened] {
            auto* dialog = qobject_cast<DifficultyDialog*>(QApplication::activeModalWidget());
            dialog_opened = dialog != nullptr;
            if (dialog)
                dialog->reject();
        });
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QVERIFY(dialog_opened);
    }

    // Under the overlay the game's buttons cannot be seen: the keyboard never lands on one, neither
    // at start nor after the Menu button brought the overlay back, and Tab passes them by. Once the
    // overlay is away they take the focus again.
    void tab_passes_the_buttons_under_the_overlay_by() {
        Host host;
        StartMenu menu(&host, plopline::MENU);
        auto* restart = new QPushButton("Restart", &host);
        menu.build_overlay();
        host.show();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // Notes the focus before each Tab, so the first stop is where the keyboard started. The
        // window has five buttons, so six steps are enough to go once past all of them. With
        // nothing focused the key goes to the window itself.
        const auto focus_stops = [&host] {
            QList<QWidget*> stops;
            for (int i = 0; i < 6; ++i) {
                stops << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &host,
                                Qt::Key_Tab);
            }
            return stops;
        };
        for (QWidget* stop : focus_stops())
            QVERIFY2(stop != menu.menu_button() && stop != restart,
                     qPrintable(stop ? stop->objectName() + stop->property("text").toString() : "none"));

        menu.toggle(); // "Play"
        // Shows that the button can take the focus at all; otherwise its absence from the other
        // two walks would prove nothing.
        QVERIFY(focus_stops().contains(restart));
        QTest::mouseClick(menu.menu_button(), Qt::LeftButton);
        QVERIFY(menu.screen()->isVisible());
        // A click normally leaves the focus on the clicked button, and this one lies under the
        // overlay as soon as the click is handled.
        QVERIFY(!menu.menu_button()->hasFocus());
        const QList<QWidget*> stops = focus_stops();
        QVERIFY(!stops.contains(menu.menu_button()));
        QVERIFY(!stops.contains(restart));
        // Play must turn up in the walk, so the two checks above cannot pass merely because the
        // focus went nowhere.
        QVERIFY(stops.contains(buttons_of(menu.screen()).front()));
    }

    // After Play the keyboard is the game's, not the hidden Play button's; the Menu button brings
    // the start menu back with Play focused.
    void play_hands_the_focus_to_the_game() {
        Host host;
        StartMenu menu(&host, plopline::MENU);
        menu.build_overlay();
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QPushButton* play = buttons_of(menu.screen()).front();
        // Gives Play the focus and presses Space, so that the overlay disappears while its own
        // button holds the keyboard.
        play->setFocus();
        QTest::keyClick(play, Qt::Key_Space);
        QVERIFY(menu.screen()->isHidden());
        QCOMPARE(QApplication::focusWidget(), &host);
        QTest::mouseClick(menu.menu_button(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), play);
    }

    // The dialog marks the level in force as checked, where a screen reader reports it, and gives
    // it the focus; the marked button looks exactly as before.
    void the_dialog_marks_the_level_in_force_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Medium") << "Medium" << true;
        QTest::newRow("Master") << "Master" << true;
        QTest::newRow("not offered") << "Grandmaster" << false;
    }
    void the_dialog_marks_the_level_in_force() {
        QFETCH(QString, level);
        QFETCH(bool, offered);
        DifficultyDialog dialog(plopline::MENU);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Handles events still pending from the opening, so that the picture taken next shows the
        // settled button.
        QCoreApplication::processEvents();
        // For a level that is not offered there is no button to look up, so Medium stands in and
        // only the count of checked buttons matters.
        QPushButton* button = dialog.level_button(offered ? level : QStringLiteral("Medium"));
        const QImage before = button->grab().toImage();
        dialog.mark_level(level);
        // Counts over the whole dialog, so a second checked button fails as well. An unknown level
        // must leave the count at 0.
        int checked = 0;
        for (QPushButton* each : dialog.findChildren<QPushButton*>())
            checked += each->isChecked() ? 1 : 0;
        QCOMPARE(checked, offered ? 1 : 0);
        if (!offered)
            return;
        QVERIFY(button->isChecked());
        QVERIFY(button->hasFocus());
        QVERIFY(QAccessible::queryAccessibleInterface(button)->state().checked);
        // Compared pixel by pixel with the picture taken before marking, so neither the checked
        // state nor the focus may show in the style.
        QCOMPARE(button->grab().toImage(), before);
        // Before and after the choice it is still one press that chooses.
        QSignalSpy chosen(&dialog, &DifficultyDialog::difficulty_selected);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(chosen.size(), 1);
    }

    // Runs toggle() in both directions: hiding is silent, and showing again asks for exactly one
    // reset.
    void toggle_hides_or_shows_and_resets() {
        Host host;
        StartMenu menu(&host, plopline::MENU);
        menu.build_overlay();
        host.show();
        QSignalSpy resets(&menu, &StartMenu::reset_requested);
        menu.toggle();
        QVERIFY(!menu.screen()->isVisible());
        QCOMPARE(resets.size(), 0);
        menu.toggle();
        QVERIFY(menu.screen()->isVisible());
        QCOMPARE(resets.size(), 1);
    }

    void exit_ends_the_program_with_the_loops_code_data() { add_game_rows(); }
    void exit_ends_the_program_with_the_loops_code() {
        QFETCH(MenuConfig, config);
        Host host;
        StartMenu menu(&host, config);
        menu.build_overlay();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPushButton* exit = buttons_of(menu.screen()).at(2);
        // Queued so that the click happens inside exec(): asking an event loop to quit before it
        // runs has no effect. Naming the button as context drops the call if the button is
        // destroyed first.
        QTimer::singleShot(0, exit, [exit] { QTest::mouseClick(exit, Qt::LeftButton); });
        // Should the window stay open, the loop still ends, with a code the test rejects.
        QTimer guard;
        guard.setSingleShot(true);
        // Exit must end the loop with 0, so the 99 sent after ten seconds turns a hanging test run
        // into a plain failed comparison.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!host.isVisible());
    }
};

// Supplies main(), which creates the application object and runs the cases. The .moc file is
// included below because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same file.
QTEST_MAIN(TestStartMenu)
#include "test_common_start_menu.moc"
