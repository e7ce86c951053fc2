#include "common/announcer.h"
#include "common/game_keys.h"
#include "tests/fixtures.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

namespace {

// A window with two buttons that take the focus as Qt's buttons do, and that records what reaches
// its own key handler.
class Window : public QWidget {
public:
    Window() {
        resize(1024, 768);
        new_game = new QPushButton("Restart", this);
        new_game->setGeometry(10, 10, 100, 40);
        other = new QPushButton("Other", this);
        other->setGeometry(120, 10, 100, 40);
    }
    QPushButton* new_game;
    QPushButton* other;
    std::vector<int> own_keys; // keys that reached keyPressEvent

protected:
    void keyPressEvent(QKeyEvent* event) override { own_keys.push_back(event->key()); }
};

// The lines of the key list as it shows them, top to bottom, each "keys | action".
QStringList listed_lines(const common::GameKeys& keys) {
    QStringList lines;
    const auto* grid = keys.help_overlay()->findChild<QGridLayout*>();
    if (!grid)
        return lines;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QLayoutItem* left = grid->itemAtPosition(row, 0);
        const QLayoutItem* right = grid->itemAtPosition(row, 1);
        const auto* keys_label = left ? qobject_cast<QLabel*>(left->widget()) : nullptr;
        const auto* action_label = right ? qobject_cast<QLabel*>(right->widget()) : nullptr;
        if (keys_label && action_label)
            lines << keys_label->text() + QStringLiteral(" | ") + action_label->text();
    }
    return lines;
}

} // namespace

class TestGameKeys : public QObject {
    Q_OBJECT

private slots:
    void the_handler_sees_keys_before_a_focused_button_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Left") << int(Qt::Key_Left);
    }
    void the_handler_sees_keys_before_a_focused_button() {
        QFETCH(int, key);
        Window window;
        std::vector<int> handled;
        common::GameKeys keys(&window, "Keys", {{"Space", "drop"}}, "new game", [&](QKeyEvent& event) {
            handled.push_back(event.key());
            return true;
        });
        QSignalSpy clicked(window.other, &QPushButton::clicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.other->setFocus();
        QTest::keyClick(window.other, Qt::Key(key));
        QCOMPARE(handled, std::vector<int>{key});
        QCOMPARE(clicked.count(), 0);
        QVERIFY(window.own_keys.empty());
    }

    // Every list ends with the keys every window shares, in one order and one wording in each
    // language, after the game's own lines; only what Ctrl+N starts is the game's to say.
    void the_list_ends_with_the_shared_keys_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::vector<common::KeyHelp>>("game_keys");
        QTest::addColumn<QStringList>("lines");
        const std::vector<common::KeyHelp> two{{"Left Right", "move the disc"}, {"H", "hint"}};
        QTest::newRow("no keys of its own")
            << "en" << std::vector<common::KeyHelp>{}
            << QStringList{"Ctrl+N | new game (Restart)", "Ctrl+Q | quit", "F1 | show or hide this list"};
        QTest::newRow("two keys of its own")
            << "en" << two
            << QStringList{"Left Right | move the disc", "H | hint", "Ctrl+N | new game (Restart)",
                           "Ctrl+Q | quit", "F1 | show or hide this list"};
        QTest::newRow("in German") << "de" << two
                                   << QStringList{"Left Right | move the disc", "H | hint",
                                                  "Strg+N | new game (Restart)", "Strg+Q | beenden",
                                                  "F1 | diese Liste zeigen oder verbergen"};
    }
    void the_list_ends_with_the_shared_keys() {
        QFETCH(QString, language);
        QFETCH(std::vector<common::KeyHelp>, game_keys);
        QFETCH(QStringList, lines);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Window window;
        const common::GameKeys keys(&window, "Keys", game_keys, "new game (Restart)");
        QCOMPARE(listed_lines(keys), lines);
    }

    void unused_keys_go_on_as_before() {
        Window window;
        int seen = 0;
        common::GameKeys keys(&window, "Keys", {}, "new game", [&](QKeyEvent&) {
            ++seen;
            return false;
        });
        window.show();
        window.setFocus();
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(seen, 1);
        QCOMPARE(window.own_keys, std::vector<int>{Qt::Key_A});
    }

    void f1_escape_and_a_click_close_the_help() {
        Window window;
        int seen = 0;
        common::GameKeys keys(&window, "Plopline keys", {{"Left / Right", "move the disc"}}, "new game",
                              [&](QKeyEvent&) {
                                  ++seen;
                                  return true;
                              });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!keys.help_shown());
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(keys.help_shown());
        QCOMPARE(keys.help_overlay()->geometry(), QRect(0, 0, 1024, 768));
        QVERIFY(!keys.help_overlay()->findChildren<QLabel*>().isEmpty());
        // Nothing plays behind the list.
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(seen, 0);
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(!keys.help_shown());

        QTest::keyClick(&window, Qt::Key_F1);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!keys.help_shown());
        QCOMPARE(seen, 0);

        QTest::keyClick(&window, Qt::Key_F1);
        QTest::mouseClick(keys.help_overlay(), Qt::LeftButton, {}, QPoint(500, 700));
        QVERIFY(!keys.help_shown());
    }

    void ctrl_n_clicks_the_new_game_button_only_when_it_can_be_clicked_data() {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("shown") << true << true << 1;
        QTest::newRow("hidden") << false << true << 0;
        QTest::newRow("disabled") << true << false << 0;
    }
    void ctrl_n_clicks_the_new_game_button_only_when_it_can_be_clicked() {
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        Window window;
        int seen = 0;
        common::GameKeys keys(&window, "Keys", {}, "new game", [&](QKeyEvent&) {
            ++seen;
            return true;
        });
        keys.set_new_game_button(window.new_game);
        window.show();
        window.new_game->setVisible(visible);
        window.new_game->setEnabled(enabled);
        QSignalSpy clicked(window.new_game, &QPushButton::clicked);
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(seen, 0);
    }

    void ctrl_z_undoes_and_a_cover_leaves_the_game_keys_alone() {
        Window window;
        int undos = 0;
        int seen = 0;
        bool covered = false;
        common::GameKeys keys(&window, "Keys", {}, "new game", [&](QKeyEvent&) {
            ++seen;
            return true;
        });
        keys.set_undo([&] { ++undos; });
        keys.set_covered([&] { return covered; });
        window.show();
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(undos, 1);
        QCOMPARE(seen, 1);
        QCOMPARE(window.own_keys, std::vector<int>{Qt::Key_Control}); // a bare modifier goes on
        window.own_keys.clear();

        covered = true;
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(undos, 1);
        QCOMPARE(seen, 1);
        QCOMPARE(window.own_keys, (std::vector<int>{Qt::Key_Control, Qt::Key_Z, Qt::Key_Space}));
        // The keys every window shares still work under a cover.
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(keys.help_shown());
    }

    // Ctrl+R reaches the game under a cover too (it leaves the start menu), and is listed once the game
    // keeps its games; a close keeps the game, by any path.
    void ctrl_r_resumes_and_a_close_keeps_the_game() {
        Window window;
        int resumes = 0;
        int keeps = 0;
        common::GameKeys keys(&window, "Keys", {}, "new game", [](QKeyEvent&) { return true; });
        keys.set_covered([] { return true; });
        QVERIFY(!listed_lines(keys).join('\n').contains(QStringLiteral("Ctrl+R")));
        window.show();
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(resumes, 0); // no game kept by this window: the key goes on as any other

        keys.set_keeping([&] { ++keeps; }, [&] { ++resumes; });
        QVERIFY(listed_lines(keys).contains(QStringLiteral("Ctrl+R | resume the game left unfinished")));
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(resumes, 1);
        QCOMPARE(keeps, 0);
        // Under the key list nothing plays, not even a resumed game.
        keys.show_help();
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(resumes, 1);
        keys.hide_help();

        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(keeps, 1);
        window.show();
        window.close();
        QCOMPARE(keeps, 2);
    }

    // Return and Enter press the focused button as Space does, where the game's handler leaves them;
    // a key the handler uses, or a button out of reach, is not pressed.
    void return_presses_the_focused_button_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << false << true << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false << true << 1;
        QTest::newRow("the game uses Return") << int(Qt::Key_Return) << true << true << 0;
        QTest::newRow("a hidden button") << int(Qt::Key_Return) << false << false << 0;
        QTest::newRow("another key") << int(Qt::Key_A) << false << true << 0;
    }
    void return_presses_the_focused_button() {
        QFETCH(int, key);
        QFETCH(bool, handled);
        QFETCH(bool, visible);
        QFETCH(int, clicks);
        Window window;
        common::GameKeys keys(&window, "Keys", {}, "new game", [&](QKeyEvent&) { return handled; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.other->setFocus();
        window.other->setVisible(visible);
        QSignalSpy clicked(window.other, &QPushButton::clicked);
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);
    }

    // Under a cover (the start menu) its focused button takes Return, and the game's keys stay away.
    void return_presses_a_covering_button() {
        Window window;
        int seen = 0;
        common::GameKeys keys(&window, "Keys", {}, "new game", [&](QKeyEvent&) {
            ++seen;
            return true;
        });
        keys.set_covered([] { return true; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.new_game->setFocus();
        QSignalSpy clicked(window.new_game, &QPushButton::clicked);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(seen, 0);
    }

    // M opens the start menu (its Menu button) and R the High Scores, each while it can be clicked;
    // without such a button the letter is the game's.
    void letters_click_the_menu_and_the_scores_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("seen");
        QTest::newRow("M") << int(Qt::Key_M) << true << 1 << 0;
        QTest::newRow("M, the Menu button hidden") << int(Qt::Key_M) << false << 0 << 0;
        QTest::newRow("R") << int(Qt::Key_R) << true << 1 << 0;
        QTest::newRow("R, the High Scores hidden") << int(Qt::Key_R) << false << 0 << 0;
    }
    void letters_click_the_menu_and_the_scores() {
        QFETCH(int, key);
        QFETCH(bool, visible);
        QFETCH(int, clicks);
        QFETCH(int, seen);
        Window window;
        int handled = 0;
        common::GameKeys keys(&window, "Keys", {}, "new game", [&](QKeyEvent&) {
            ++handled;
            return true;
        });
        QPushButton* button = key == Qt::Key_M ? window.new_game : window.other;
        key == Qt::Key_M ? keys.set_menu_button(button) : keys.set_high_scores_button(button);
        window.show();
        button->setVisible(visible);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(handled, seen);

        // Without the button the letter reaches the game.
        Window plain;
        int plain_handled = 0;
        common::GameKeys plain_keys(&plain, "Keys", {}, "new game", [&](QKeyEvent&) {
            ++plain_handled;
            return true;
        });
        plain.show();
        QTest::keyClick(&plain, Qt::Key(key));
        QCOMPARE(plain_handled, 1);
    }

    // The list is said as it opens: the title, then each line's keys and what they do.
    void the_list_is_spoken_when_it_opens() {
        Window window;
        common::GameKeys keys(&window, "Plopline keys", {{"Left Right", "move the disc"}}, "new game");
        window.show();
        QTest::keyClick(&window, Qt::Key_F1);
        const QString said = common::Announcer::of(&window)->spoken();
        QVERIFY2(said.startsWith(QLatin1String("Plopline keys. Left Right: move the disc. Ctrl+N: new game")),
                 qPrintable(said));
        QVERIFY(said.endsWith(QLatin1String("F1: show or hide this list")));
    }

    void ctrl_q_closes_the_window() {
        Window window;
        common::GameKeys keys(&window, "Keys", {}, "new game");
        window.show();
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
    }

    void another_windows_keys_are_left_alone() {
        Window window;
        Window dialog;
        int seen = 0;
        common::GameKeys keys(&window, "Keys", {}, "new game", [&](QKeyEvent&) {
            ++seen;
            return true;
        });
        window.show();
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Space);
        QTest::keyClick(&dialog, Qt::Key_F1);
        QCOMPARE(seen, 0);
        QVERIFY(!keys.help_shown());
        QCOMPARE(dialog.own_keys, (std::vector<int>{Qt::Key_Space, Qt::Key_F1}));
    }
};

QTEST_MAIN(TestGameKeys)
#include "test_common_game_keys.moc"
