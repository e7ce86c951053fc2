#include "plopline_fixtures.h"
#include "plopline_window_fixtures.h"

#include "plopline/computer.h"
#include "tests/fixtures.h"

#include "common/accessible_board.h"
#include "common/game_keys.h"
#include "common/random.h"
#include "common/start_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <iostream>
#include <sstream>

using namespace plopline;

namespace {

using fixtures::press_at;

void move_to(Plopline& window, int x, int y = 300) {
    QTest::mouseMove(&window, QPoint(x, y));
}

// The x coordinate of the middle of a column.
int column_x(int col) {
    return 176 + 96 * col + 48;
}

// Ticks the drop animation until the disc lands; gives the number of ticks.
int land(Plopline& window) {
    int ticks = 0;
    while (window.animating() && ticks < 10) {
        PloplineTestAccess::fall_one_row(window);
        ++ticks;
    }
    return ticks;
}

// The column of the falling disc, the row it is drawn at and the row it lands in; -1 when none falls.
int falling_col(const Plopline& window) {
    const auto disc = window.falling_disc();
    return disc ? disc->col : -1;
}
int falling_row(const Plopline& window) {
    const auto disc = window.falling_disc();
    return disc ? disc->row : -1;
}
int landing_row(const Plopline& window) {
    const auto disc = window.falling_disc();
    return disc ? disc->target_row : -1;
}

// The colours the window paints with.
const QColor RED_DISC(224, 0, 0);
const QColor YELLOW_DISC(224, 224, 0);
const QColor BACKGROUND(1, 1, 1);
const QColor HOLE(0, 0, 0);
const QColor BOARD(0, 70, 160);

// What the window shows at a window position, as a player would see it.
QColor pixel_at(Plopline& window, QPoint pos) {
    return window.grab().toImage().pixelColor(pos);
}

// The centre of the preview disc over a column, of a cell's disc, and of a disc about to fall.
QPoint preview_centre(int col) {
    return {182 + 96 * col + 42, 5 + 42};
}
// A point of the preview disc that a disc about to fall does not cover.
QPoint preview_top(int col) {
    return {182 + 96 * col + 42, 10};
}
QPoint cell_centre(int row, int col) {
    return {182 + 96 * col + 42, 112 + 96 * row + 42};
}
QPoint above_grid_centre(int col) {
    return {182 + 96 * col + 42, 16 + 42};
}

QPushButton* menu_screen_button(Plopline& window, const QString& text) {
    for (QPushButton* button : window.menu()->screen()->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Captures standard output while it lives.
class CaptureStdout {
public:
    CaptureStdout() : old_(std::cout.rdbuf(text_.rdbuf())) {}
    ~CaptureStdout() { std::cout.rdbuf(old_); }
    QString text() const { return QString::fromStdString(text_.str()); }

private:
    std::ostringstream text_;
    std::streambuf* old_;
};

// Runs `action` on the difficulty dialog once it is open (it runs modally).
void when_dialog_opens(std::function<void(common::DifficultyDialog*)> action) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (auto* dialog = qobject_cast<common::DifficultyDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(dialog);
        }
    });
    poll->start(10);
}

// Plays a line of words on the window, in order: a key as QKeySequence spells it ("Left", "Space",
// "3", "H", "Ctrl+Z"; "Enter" comes from the keypad), "land" to let a falling disc land, "reply" to
// let the next reply come, as the oldest reply timer still running fires, "hint" to press H and
// let its answer show.
void play_keys(Plopline& window, const QString& line) {
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
        if (word == QLatin1String("land")) {
            land(window);
        } else if (word == QLatin1String("hint")) {
            QTest::keyClick(&window, Qt::Key_H);
            QTRY_VERIFY_WITH_TIMEOUT(!window.hint_label()->text().isEmpty(), 10000);
        } else if (word == QLatin1String("reply")) {
            PloplineTestAccess::reply_comes(window);
        } else {
            const QKeyCombination combination = QKeySequence(word)[0];
            Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
            if (combination.key() == Qt::Key_Enter)
                modifiers |= Qt::KeypadModifier;
            QTest::keyClick(&window, combination.key(), modifiers);
        }
    }
}

const char* const EMPTY_GRID = "......./......./......./......./......./.......";
// Red wins with a disc in column 3 (key 4).
const char* const RED_WINS_AT_4 = "......./......./......./......./YYY..../RRR....";
// Red to move: best play draws.
const char* const DRAWN_LATE = "Y.....R/RYYR.YY/YRRRYRY/RYYYRRY/RYRYRYR/YYRRRYR";

} // namespace

Q_DECLARE_METATYPE(plopline::Outcome)

class TestPloplineWindow : public QObject {
    Q_OBJECT

    // A window past its start menu, at `level`.
    std::unique_ptr<Plopline> playing(const QString& level = QStringLiteral("Local")) {
        auto window = std::make_unique<Plopline>();
        window->menu()->choose(level);
        window->show();
        window->menu()->toggle();
        return window;
    }

private slots:
    void starts_on_the_menu_over_an_empty_game() {
        Plopline window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Plopline"));
        QCOMPARE(window.size(), QSize(1024, 768));
        QCOMPARE(window.game().board(), Board());
        QCOMPARE(window.game().current_player(), 1);
        QCOMPARE(window.selected_col(), -1);
        QCOMPARE(window.game().outcome(), Outcome::Playing);
        QCOMPARE(window.level(), Level::Medium);
        QCOMPARE(window.result_label()->geometry(), QRect(312, 712, 400, 40));
        QCOMPARE(window.restart_button()->geometry(), QRect(725, 706, 135, 50));
        QCOMPARE(window.menu()->menu_button()->geometry(), QRect(164, 706, 135, 50));
        QCOMPARE(window.menu()->menu_button()->text(), QStringLiteral("Menu"));

        // The overlay covers everything, the Menu button and the result label included.
        QVERIFY(window.menu()->screen()->isVisible());
        QCOMPARE(window.menu()->screen()->geometry(), QRect(0, 0, 1024, 768));
        for (const QPoint pos :
             {QPoint(5, 5), QPoint(200, 730), QPoint(500, 730), QPoint(790, 730), QPoint(512, 400)})
            QVERIFY(window.menu()->screen()->isAncestorOf(window.childAt(pos)) ||
                    window.childAt(pos) == window.menu()->screen());
    }

    void menu_overlay_swallows_presses() {
        Plopline window;
        window.menu()->choose(QStringLiteral("Easy"));
        window.show();
        press_at(window, QPoint(column_x(3), 100));
        press_at(window, QPoint(column_x(0), 740));
        QVERIFY(!window.animating());
        QCOMPARE(window.game().board(), Board());
    }

    // The board rectangle frames the columns: 12 pixels around the cells that start at x = 176,
    // y = 106.
    void board_is_drawn_around_the_columns_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("top left corner") << QPoint(164, 94) << BOARD;
        QTest::newRow("left of it") << QPoint(163, 94) << BACKGROUND;
        QTest::newRow("above it") << QPoint(164, 93) << BACKGROUND;
        QTest::newRow("bottom right corner") << QPoint(859, 693) << BOARD;
        QTest::newRow("right of it") << QPoint(860, 693) << BACKGROUND;
        QTest::newRow("below it") << QPoint(859, 694) << BACKGROUND;
        QTest::newRow("first hole") << cell_centre(0, 0) << HOLE;
        QTest::newRow("between two holes") << QPoint(176 + 96, 106 + 48) << BOARD;
    }
    void board_is_drawn_around_the_columns() {
        QFETCH(QPoint, pos);
        QFETCH(QColor, colour);
        auto window = playing();
        QCOMPARE(pixel_at(*window, pos), colour);
    }

    void play_uncovers_the_game_and_menu_resets_it() {
        Plopline window;
        window.show();
        window.start_from(Game(grid("......./......./......./......./......./..R...."), YELLOW));
        QTest::mouseClick(menu_screen_button(window, QStringLiteral("Play")), Qt::LeftButton);
        QVERIFY(!window.menu()->screen()->isVisible());
        QCOMPARE(window.game().board()[5][2], RED); // Play does not reset

        QTest::mouseClick(window.menu()->menu_button(), Qt::LeftButton);
        QVERIFY(window.menu()->screen()->isVisible());
        QCOMPARE(window.game().board(), Board());
        QCOMPARE(window.game().current_player(), RED);
    }

    void choosing_a_level_prints_once_and_keeps_the_menu() {
        Plopline window;
        window.show();
        window.start_from(Game(grid("......./......./......./......./......./R......"), YELLOW));
        const Board before = window.game().board();
        CaptureStdout out;
        for (const QString& level :
             {QStringLiteral("Hard"), QStringLiteral("Hard"), QStringLiteral("Local")}) {
            when_dialog_opens(
                [level](common::DifficultyDialog* dialog) { dialog->level_button(level)->click(); });
            window.menu()->select_difficulty();
        }
        // Closing without a choice keeps the level and prints nothing.
        when_dialog_opens([](common::DifficultyDialog* dialog) { dialog->reject(); });
        window.menu()->select_difficulty();

        QCOMPARE(out.text(), QStringLiteral("Selected difficulty: Hard\nSelected difficulty: Hard\n"
                                            "Selected difficulty: Local\n"));
        QCOMPARE(window.level(), Level::Local);
        QVERIFY(window.menu()->screen()->isVisible());
        QCOMPARE(window.game().board(), before);
    }

    // The player's language reaches every text of the window; without a catalogue, English as written.
    void texts_follow_the_players_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // Restart, Menu, Play, Select Difficulty, Exit, red wins
        QTest::newRow("English") << "en" << QStringList{"Restart",           "Menu", "Play",
                                                        "Select Difficulty", "Exit", "Red Player Wins!"};
        QTest::newRow("German") << "de"
                                << QStringList{"Neustart", "Menü",        "Spielen", "Schwierigkeit wählen",
                                               "Beenden",  "Rot gewinnt!"};
        QTest::newRow("French") << "fr" << QStringList{"Recommencer",           "Menu",    "Jouer",
                                                       "Choisir la difficulté", "Quitter", "Rouge gagne !"};
        QTest::newRow("Spanish") << "es" << QStringList{"Reiniciar",         "Menú",  "Jugar",
                                                        "Elegir dificultad", "Salir", "¡Gana el rojo!"};
    }
    void texts_follow_the_players_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Plopline window;
        QCOMPARE(window.restart_button()->text(), texts[0]);
        QCOMPARE(window.menu()->menu_button()->text(), texts[1]);
        for (int i = 2; i < 5; ++i)
            QVERIFY2(menu_screen_button(window, texts[i]), qPrintable(texts[i]));
        window.menu()->toggle();
        window.start_from(Game(grid("......./......./......./......./YYY..../RRR...."), RED));
        press_at(window, QPoint(column_x(3), 300));
        land(window);
        QCOMPARE(window.result_label()->text(), texts[5]);
        // No text is cut off by its button.
        for (QPushButton* button : {window.restart_button(), window.menu()->menu_button()})
            QVERIFY2(fixtures::text_fits(button, button->text(), 8), qPrintable(button->text()));
    }

    void column_from_x_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("col");
        QTest::newRow("175") << 175 << -1;
        QTest::newRow("176") << 176 << 0;
        QTest::newRow("271") << 271 << 0;
        QTest::newRow("272") << 272 << 1;
        QTest::newRow("847") << 847 << 6;
        QTest::newRow("848") << 848 << 6;
        QTest::newRow("849") << 849 << -1;
        QTest::newRow("0") << 0 << -1;
    }
    void column_from_x() {
        QFETCH(int, x);
        QFETCH(int, col);
        auto window = playing();
        // The preview follows, and a click drops into the same column (or nowhere).
        move_to(*window, 500);
        move_to(*window, x);
        QCOMPARE(window->selected_col(), col);
        press_at(*window, QPoint(x, 300));
        QCOMPARE(window->animating(), col >= 0);
        if (col >= 0)
            QCOMPARE(falling_col(*window), col);
    }

    void click_at_any_height_data() {
        QTest::addColumn<int>("y");
        QTest::newRow("above the board") << 20;
        QTest::newRow("on the board") << 400;
        QTest::newRow("over the result label") << 730;
        QTest::newRow("bottom edge") << 767;
    }
    void click_at_any_height() {
        QFETCH(int, y);
        auto window = playing();
        window->result_label()->setText(
            QStringLiteral("x")); // a label with text still lets the press through
        press_at(*window, QPoint(column_x(2), y));
        QVERIFY(window->animating());
        QCOMPARE(falling_col(*window), 2);
    }

    void disc_lands_after_target_row_plus_one_ticks_data() {
        QTest::addColumn<int>("discs_below");
        QTest::addColumn<int>("target_row");
        QTest::newRow("empty column") << 0 << 5;
        QTest::newRow("three discs") << 3 << 2;
        QTest::newRow("five discs") << 5 << 0;
    }
    void disc_lands_after_target_row_plus_one_ticks() {
        QFETCH(int, discs_below);
        QFETCH(int, target_row);
        auto window = playing();
        Board start;
        for (int n = 0; n < discs_below; ++n)
            start[5 - n][4] = n % 2 ? RED : YELLOW;
        window->start_from(Game(start, RED));
        const Board before = window->game().board();
        press_at(*window, QPoint(column_x(4), 300));
        QVERIFY(window->animating());
        QCOMPARE(falling_row(*window), -1);
        QCOMPARE(landing_row(*window), target_row);
        for (int tick = 0; tick < target_row; ++tick) {
            PloplineTestAccess::fall_one_row(*window);
            QCOMPARE(falling_row(*window), tick);
            QVERIFY(window->animating());
            QCOMPARE(window->game().board(), before); // not written while it falls
        }
        PloplineTestAccess::fall_one_row(*window);
        QVERIFY(!window->animating());
        QCOMPARE(window->game().board()[target_row][4], RED);
        QCOMPARE(window->game().current_player(), YELLOW);
        QCOMPARE(window->selected_col(), -1);
    }

    void ignored_presses() {
        auto window = playing();
        window->start_from(Game(grid("..R..../..Y..../..R..../..Y..../..R..../..Y...."), RED));
        press_at(*window, QPoint(column_x(2), 300)); // full column
        QVERIFY(!window->animating());
        press_at(*window, QPoint(column_x(3), 300), Qt::RightButton);
        QVERIFY(!window->animating());

        move_to(*window, column_x(3));
        press_at(*window, QPoint(column_x(3), 300));
        PloplineTestAccess::fall_one_row(*window);
        press_at(*window, QPoint(column_x(5), 300)); // while falling
        QCOMPARE(falling_col(*window), 3);
        move_to(*window, column_x(6));
        QCOMPARE(window->selected_col(), 3); // the preview stays while a disc falls
        land(*window);
        QCOMPARE(window->game().board().get_move_count(), 7); // the one disc of column 3
        QCOMPARE(window->game().board()[5][3], RED);
    }

    // A drop that is refused says why, by key and by click alike, so that a listener does not wait
    // for a disc; M brings the start menu back, as its button does.
    void a_refused_drop_says_why_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("said");
        const QString full = "..R..../..Y..../..R..../..Y..../..R..../..Y....";
        QTest::newRow("a full column, by key") << full << "3" << false << "Column 3 is full";
        QTest::newRow("a full column, by click") << full << "" << true << "Column 3 is full";
        QTest::newRow("after a win, by key") << RED_WINS_AT_4 << "4 land 1" << false << "The game is over.";
        QTest::newRow("after a win, by click") << RED_WINS_AT_4 << "4 land" << true << "The game is over.";
    }
    void a_refused_drop_says_why() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(bool, click);
        QFETCH(QString, said);
        auto window = playing();
        window->start_from(Game(grid(qPrintable(start)), RED));
        play_keys(*window, keys);
        if (click)
            press_at(*window, QPoint(column_x(2), 300));
        QVERIFY(!window->animating());
        QCOMPARE(fixtures::board_said(*window), said);
    }

    // At the end the keyboard goes to Restart, which Return then presses; M opens the start menu.
    void the_end_hands_the_focus_to_restart() {
        auto window = playing();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->start_from(Game(grid(RED_WINS_AT_4), RED));
        play_keys(*window, "4 land");
        QVERIFY(window->game().is_over());
        QCOMPARE(QApplication::focusWidget(), window->restart_button());
        QTest::keyClick(window.get(), Qt::Key_Return);
        QVERIFY(!window->game().is_over());
        QCOMPARE(window->game().board().get_move_count(), 0);
        QTest::keyClick(window.get(), Qt::Key_M);
        QVERIFY(!window->menu()->screen()->isHidden());
    }

    // The fall runs on its own timer: left alone, a disc lands and the turn passes.
    void a_disc_falls_by_itself() {
        auto window = playing();
        press_at(*window, QPoint(column_x(2), 300));
        QVERIFY(window->animating());
        QTRY_VERIFY_WITH_TIMEOUT(!window->animating(), 5000);
        QCOMPARE(window->game().board()[5][2], RED);
        QCOMPARE(window->game().current_player(), YELLOW);
    }

    // The computer's reply comes by itself after a drop: its timer, left alone, fires.
    void reply_timer_answers_by_itself() {
        auto window = playing(QStringLiteral("Hard"));
        press_at(*window, QPoint(column_x(0), 300));
        QTRY_COMPARE_WITH_TIMEOUT(window->game().board()[5][3], YELLOW, 5000);
        QCOMPARE(window->game().current_player(), RED);
    }

    // A game taken up with the computer to move gets its reply as a drop would.
    void taking_up_the_computers_turn_asks_for_its_reply() {
        auto window = playing(QStringLiteral("Hard"));
        window->start_from(Game(grid("......./......./......./......./......./R......"), YELLOW));
        QVERIFY(!window->animating());
        PloplineTestAccess::reply_comes(*window);
        QCOMPARE(falling_col(*window), 3);
        land(*window);
        QCOMPARE(window->game().board(), grid("......./......./......./......./......./R..Y..."));
    }

    // The reply of a game left behind never answers the next, whether left by Restart or the
    // menu: the new game's first reply comes after its own full delay, not when the old timer fires.
    void a_new_game_drops_a_reply_on_its_way_data() {
        QTest::addColumn<bool>("by_menu");
        QTest::newRow("Restart") << false;
        QTest::newRow("Menu, then Play") << true;
    }
    void a_new_game_drops_a_reply_on_its_way() {
        QFETCH(bool, by_menu);
        auto window = playing(QStringLiteral("Hard"));
        play_keys(*window, "1 land");
        if (by_menu) {
            window->menu()->toggle();
            window->menu()->toggle();
        } else {
            QTest::mouseClick(window->restart_button(), Qt::LeftButton);
        }
        QCOMPARE(window->game().board(), Board());
        play_keys(*window, "4 land");
        play_keys(*window, "reply"); // the timer of the drop before the new game
        QVERIFY(!window->animating());
        QCOMPARE(window->game().current_player(), YELLOW);
        play_keys(*window, "reply"); // the new game's own
        QVERIFY(window->animating());
    }

    void results_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("col");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("label");
        QTest::newRow("red wins") << "......./......./......./......./YYY..../RRR...." << 1 << 3
                                  << Outcome::RedWins << "Red Player Wins!";
        QTest::newRow("yellow wins") << "......./......./......./Y....../Y....../YRRR..." << 2 << 0
                                     << Outcome::YellowWins << "Yellow Player Wins!";
        QTest::newRow("draw on the 42nd disc")
            << "RRYYRR./YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << 2 << 6 << Outcome::Draw << "It's a Draw!";
        QTest::newRow("line on the 42nd disc wins") << "RRYRRR./YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << 1
                                                    << 6 << Outcome::RedWins << "Red Player Wins!";
    }
    void results() {
        QFETCH(QString, text);
        QFETCH(int, player);
        QFETCH(int, col);
        QFETCH(Outcome, outcome);
        QFETCH(QString, label);
        auto window = playing();
        window->start_from(Game(grid(qPrintable(text)), player));
        press_at(*window, QPoint(column_x(col), 300));
        land(*window);
        QCOMPARE(window->game().outcome(), outcome);
        QCOMPARE(window->result_label()->text(), label);
        QCOMPARE(window->game().current_player(), player);

        // Finished: presses do nothing.
        const Board after = window->game().board();
        press_at(*window, QPoint(column_x(5), 300));
        QVERIFY(!window->animating());
        QCOMPARE(window->game().board(), after);

        // Restart empties the grid and the label, red moves next, the level stays.
        QCOMPARE(window->level(), Level::Local);
        QTest::mouseClick(window->restart_button(), Qt::LeftButton);
        QCOMPARE(window->game().board(), Board());
        QCOMPARE(window->game().outcome(), Outcome::Playing);
        QCOMPARE(window->result_label()->text(), QString());
        QCOMPARE(window->game().current_player(), RED);
        QCOMPARE(window->level(), Level::Local);
    }

    // The result as a player sees it: its own pixels on the window as painted, in every language,
    // after a game played by keys, with a hint shown on the way or not. "hint" asks for one and
    // waits for it.
    void result_shows_as_painted_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("to_move");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Outcome>("outcome");
        const char* const languages[] = {"en", "de", "fr", "es"};
        const char* const one_short_of_a_draw = ".RYYRRY/YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR";
        const QString empty = QString::fromLatin1(EMPTY_GRID);
        for (const char* language : languages) {
            const auto row = [language](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", language, name) << QString::fromLatin1(language);
            };
            row("red wins") << empty << int(RED)
                            << QStringLiteral("1 land 2 land 1 land 2 land 1 land 2 land 1 land")
                            << Outcome::RedWins;
            row("red wins after a hint")
                << empty << int(RED)
                << QStringLiteral("1 land 2 land 1 land 2 land 1 land 2 land hint 1 land")
                << Outcome::RedWins;
            row("yellow wins after a hint")
                << empty << int(RED)
                << QStringLiteral("1 land 2 land 1 land 2 land 1 land 2 land 3 land hint 2 land")
                << Outcome::YellowWins;
            row("draw") << QString::fromLatin1(one_short_of_a_draw) << int(RED) << QStringLiteral("1 land")
                        << Outcome::Draw;
        }
    }
    void result_shows_as_painted() {
        QFETCH(QString, language);
        QFETCH(QString, start);
        QFETCH(int, to_move);
        QFETCH(QString, keys);
        QFETCH(Outcome, outcome);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        auto window = playing();
        window->start_from(Game(grid(qPrintable(start)), to_move));
        play_keys(*window, keys);
        QCOMPARE(window->game().outcome(), outcome);
        const QString unseen = fixtures::unseen_text(*window, *window->result_label(), Qt::white);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen));
    }

    void reset_during_a_fall_ends_it_data() {
        QTest::addColumn<bool>("by_menu");
        QTest::newRow("Restart") << false;
        QTest::newRow("Menu") << true;
    }
    void reset_during_a_fall_ends_it() {
        QFETCH(bool, by_menu);
        auto window = playing();
        press_at(*window, QPoint(column_x(1), 300));
        land(*window);
        press_at(*window, QPoint(column_x(1), 300)); // yellow's disc, falling to row 4
        PloplineTestAccess::fall_one_row(*window);
        QTest::mouseClick(by_menu ? window->menu()->menu_button() : window->restart_button(), Qt::LeftButton);
        QVERIFY(!window->animating());
        QCOMPARE(window->game().board(), Board());
        QCOMPARE(window->game().current_player(), RED);
        if (by_menu)
            window->menu()->toggle();
        // The next game starts normally.
        press_at(*window, QPoint(column_x(1), 300));
        QCOMPARE(land(*window), 6);
        QCOMPARE(window->game().board()[5][1], RED);
    }

    void preview_disc_in_the_movers_colour_data() {
        QTest::addColumn<int>("red_drops"); // red's discs dropped first, each answered by yellow
        QTest::addColumn<bool>("yellow_to_move");
        QTest::addColumn<int>("col");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red, leftmost column") << 0 << false << 0 << RED_DISC;
        QTest::newRow("red, rightmost column") << 0 << false << 6 << RED_DISC;
        QTest::newRow("yellow") << 0 << true << 3 << YELLOW_DISC;
        QTest::newRow("red again later") << 2 << false << 5 << RED_DISC;
    }
    void preview_disc_in_the_movers_colour() {
        QFETCH(int, red_drops);
        QFETCH(bool, yellow_to_move);
        QFETCH(int, col);
        QFETCH(QColor, colour);
        auto window = playing();
        for (int n = 0; n < 2 * red_drops + (yellow_to_move ? 1 : 0); ++n)
            play_keys(*window, QStringLiteral("%1 land").arg(n % COLS + 1));
        QCOMPARE(pixel_at(*window, preview_centre(col)), BACKGROUND); // none before the pointer comes
        move_to(*window, 500); // the pointer enters the window first, as column_from_x does
        move_to(*window, column_x(col));
        QCOMPARE(pixel_at(*window, preview_centre(col)), colour);
        for (int other = 0; other < COLS; ++other)
            if (other != col)
                QCOMPARE(pixel_at(*window, preview_centre(other)), BACKGROUND);
        move_to(*window, 100); // off the columns: the preview goes
        QCOMPARE(pixel_at(*window, preview_centre(col)), BACKGROUND);
    }

    void falling_disc_keeps_the_movers_colour_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("col");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << int(RED) << 1 << RED_DISC;
        QTest::newRow("yellow") << int(YELLOW) << 4 << YELLOW_DISC;
    }
    void falling_disc_keeps_the_movers_colour() {
        QFETCH(int, player);
        QFETCH(int, col);
        QFETCH(QColor, colour);
        auto window = playing();
        // Two discs in the column already, so the new one falls to row 3.
        Board start;
        start[5][col] = RED;
        start[4][col] = YELLOW;
        start[5][6] = player == YELLOW ? RED : EMPTY;
        window->start_from(Game(start, player));
        move_to(*window, 500);
        move_to(*window, column_x(col));
        QCOMPARE(pixel_at(*window, preview_top(col)), colour);
        play_keys(*window, QString::number(col + 1));

        // Before the first tick it waits just above the grid; no preview while it falls.
        QCOMPARE(pixel_at(*window, above_grid_centre(col)), colour);
        QCOMPARE(pixel_at(*window, preview_top(col)), BACKGROUND);
        for (int row = 0; row < 3; ++row) {
            PloplineTestAccess::fall_one_row(*window);
            QCOMPARE(pixel_at(*window, cell_centre(row, col)), colour);
            if (row > 0)
                QCOMPARE(pixel_at(*window, cell_centre(row - 1, col)), HOLE); // it left the row above
            QCOMPARE(window->game().current_player(), player);                // still the mover's turn
        }
        PloplineTestAccess::fall_one_row(*window); // lands in row 3
        QVERIFY(!window->animating());
        QCOMPARE(pixel_at(*window, cell_centre(3, col)), colour);
        QCOMPARE(pixel_at(*window, cell_centre(2, col)), HOLE);
        QCOMPARE(pixel_at(*window, above_grid_centre(col)), BACKGROUND);
    }

    void no_preview_after_a_result_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("col");
        QTest::newRow("won") << "......./......./......./......./YYY..../RRR...." << int(RED) << 3;
        QTest::newRow("drawn") << "RRYYRR./YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR" << int(YELLOW) << 6;
    }
    void no_preview_after_a_result() {
        QFETCH(QString, text);
        QFETCH(int, player);
        QFETCH(int, col);
        auto window = playing();
        window->start_from(Game(grid(qPrintable(text)), player));
        press_at(*window, QPoint(column_x(col), 300));
        land(*window);
        QVERIFY(window->game().is_over());
        for (const int c : {0, 3, 6}) {
            move_to(*window, column_x(c));
            QCOMPARE(pixel_at(*window, preview_centre(c)), BACKGROUND);
        }
    }

    void local_play_alternates_with_previews() {
        auto window = playing();
        press_at(*window, QPoint(column_x(3), 300));
        land(*window);
        QCOMPARE(window->selected_col(), -1); // no preview right after a landing
        PloplineTestAccess::reply_comes(*window);
        QVERIFY(!window->animating()); // nobody answers in two-person play
        move_to(*window, column_x(5));
        QCOMPARE(window->selected_col(), 5);
        press_at(*window, QPoint(column_x(5), 300));
        land(*window);
        QCOMPARE(window->game().board()[5][5], YELLOW);
        QCOMPARE(window->game().current_player(), RED);
    }

    void computer_replies_after_the_persons_drop() {
        auto window = playing(QStringLiteral("Medium"));
        window->start_from(Game(grid("......./......./......./....Y../....Y../RR..Y.R"), RED));
        press_at(*window, QPoint(column_x(0), 300));
        land(*window);
        QCOMPARE(window->game().current_player(), YELLOW);

        // Until the computer has dropped, presses and pointer moves are refused.
        move_to(*window, column_x(2));
        QCOMPARE(window->selected_col(), -1);
        press_at(*window, QPoint(column_x(2), 300));
        QVERIFY(!window->animating());

        PloplineTestAccess::reply_comes(*window);
        QVERIFY(window->animating());
        QCOMPARE(falling_col(*window), 4); // Medium wins before it blocks
        QCOMPARE(window->selected_col(), 4);
        land(*window);
        QCOMPARE(window->game().outcome(), Outcome::YellowWins);
        QCOMPARE(window->result_label()->text(), QStringLiteral("Yellow Player Wins!"));

        // The computer's own timer finds nothing to do.
        const Board after = window->game().board();
        PloplineTestAccess::reply_comes(*window);
        QCOMPARE(window->game().board(), after);
        QVERIFY(!window->animating());
    }

    void each_level_dispatches_to_its_strategy_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("column");
        // Red opened in column 0: Hard and Master answer in the centre by their opening rule.
        QTest::newRow("Hard") << "Hard" << 3;
        QTest::newRow("Master") << "Master" << 3;
        QTest::newRow("Medium") << "Medium" << -2; // random, any column
        QTest::newRow("Easy") << "Easy" << -2;
    }
    void each_level_dispatches_to_its_strategy() {
        QFETCH(QString, level);
        QFETCH(int, column);
        auto window = playing(level);
        press_at(*window, QPoint(column_x(0), 300));
        land(*window);
        PloplineTestAccess::reply_comes(*window);
        QCOMPARE(window->animating(), column != -1);
        if (column >= 0)
            QCOMPARE(falling_col(*window), column);
    }

    void no_reply_after_the_persons_win() {
        auto window = playing(QStringLiteral("Master"));
        window->start_from(Game(grid("......./......./......./......./YYY..../RRR...."), RED));
        press_at(*window, QPoint(column_x(3), 300));
        land(*window);
        QCOMPARE(window->game().outcome(), Outcome::RedWins);
        PloplineTestAccess::reply_comes(*window);
        QVERIFY(!window->animating());
        QCOMPARE(window->game().board().get_move_count(), 7);
    }

    // A reply timer that fires while its own disc still falls (a busy event loop) is not lost:
    // the computer moves as soon as the disc lands.
    void late_landing_still_gets_its_reply() {
        auto window = playing(QStringLiteral("Hard"));
        press_at(*window, QPoint(column_x(6), 300));
        PloplineTestAccess::fall_one_row(*window);
        PloplineTestAccess::reply_comes(*window);
        QCOMPARE(window->game().current_player(), RED);
        QCOMPARE(falling_col(*window), 6); // still the person's disc
        land(*window);
        QVERIFY(window->animating()); // the computer's disc is on its way
        QCOMPARE(falling_col(*window), 3);
        QCOMPARE(window->game().current_player(), YELLOW);
        land(*window);
        QCOMPARE(window->game().board()[5][3], YELLOW);
        QCOMPARE(window->game().current_player(), RED);
    }

    // An earlier drop's timer firing during the person's fall neither answers early nor
    // steals the reply of the person's own timer.
    void older_timer_during_a_fall_changes_nothing() {
        auto window = playing(QStringLiteral("Hard"));
        press_at(*window, QPoint(column_x(6), 300));
        land(*window);
        PloplineTestAccess::reply_comes(*window); // the person's drop's reply
        land(*window);                            // the computer's disc
        press_at(*window, QPoint(column_x(6), 300));
        PloplineTestAccess::reply_comes(*window); // the computer's own drop's reply, during the person's fall
        land(*window);
        QVERIFY(!window->animating());
        QCOMPARE(window->game().current_player(), YELLOW);
        PloplineTestAccess::reply_comes(*window);
        QVERIFY(window->animating());
        QCOMPARE(window->game().current_player(), YELLOW);
    }

    // Keys -> the grid they leave, whose turn it is, the preview column and whether a disc falls.
    void keys_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("preview");
        QTest::addColumn<bool>("falling");
        const QString local = QStringLiteral("Local");
        const QString R5 = QStringLiteral("......./......./......./......./......./...R...");
        QTest::newRow("Right first shows the middle")
            << local << EMPTY_GRID << "Right" << EMPTY_GRID << 1 << 3 << false;
        QTest::newRow("Left first shows the middle")
            << local << EMPTY_GRID << "Left" << EMPTY_GRID << 1 << 3 << false;
        QTest::newRow("Left stops at the edge")
            << local << EMPTY_GRID << "Left Left Left Left Left" << EMPTY_GRID << 1 << 0 << false;
        QTest::newRow("Right stops at the edge")
            << local << EMPTY_GRID << "Right Right Right Right Right" << EMPTY_GRID << 1 << 6 << false;
        QTest::newRow("Space drops where the preview is")
            << local << EMPTY_GRID << "Right Right Space land"
            << "......./......./......./......./......./....R.." << 2 << -1 << false;
        QTest::newRow("Down drops") << local << EMPTY_GRID << "Left Down land" << R5 << 2 << -1 << false;
        QTest::newRow("Return drops") << local << EMPTY_GRID << "Left Return land" << R5 << 2 << -1 << false;
        QTest::newRow("Enter drops") << local << EMPTY_GRID << "Left Enter land" << R5 << 2 << -1 << false;
        QTest::newRow("a drop key without a preview does nothing")
            << local << EMPTY_GRID << "Space Down Return Enter" << EMPTY_GRID << 1 << -1 << false;
        QTest::newRow("the disc falls until it lands")
            << local << EMPTY_GRID << "Right Space" << EMPTY_GRID << 1 << 3 << true;
        QTest::newRow("digits drop in their column")
            << local << EMPTY_GRID << "1 land 7 land 4 land"
            << "......./......./......./......./......./R..R..Y" << 2 << -1 << false;
        QTest::newRow("a full column refuses its digit")
            << local << "..R..../..Y..../..R..../..Y..../..R..../..Y...."
            << "3"
            << "..R..../..Y..../..R..../..Y..../..R..../..Y...." << 1 << -1 << false;
        QTest::newRow("keys during a fall are refused")
            << local << EMPTY_GRID << "4 5 Right Left Space land" << R5 << 2 << -1 << false;
        QTest::newRow("keys after a result are refused")
            << local << RED_WINS_AT_4 << "4 land 1 Right Space"
            << "......./......./......./......./YYY..../RRRR..." << 1 << -1 << false;
        QTest::newRow("keys in the computer's turn are refused")
            << "Hard" << EMPTY_GRID << "1 land 2 Right Space"
            << "......./......./......./......./......./R......" << 2 << -1 << false;
        QTest::newRow("the computer answers a key's drop")
            << "Hard" << EMPTY_GRID << "1 land reply land"
            << "......./......./......./......./......./R..Y..." << 1 << -1 << false;
        QTest::newRow("letters and shifted digits do nothing")
            << local << EMPTY_GRID << "A Z Shift+3 Alt+3" << EMPTY_GRID << 1 << -1 << false;
    }
    void keys() {
        QFETCH(QString, level);
        QFETCH(QString, start);
        QFETCH(QString, line);
        QFETCH(QString, after);
        QFETCH(int, next);
        QFETCH(int, preview);
        QFETCH(bool, falling);
        auto window = playing(level);
        window->start_from(Game(grid(qPrintable(start)), RED));
        play_keys(*window, line);
        QCOMPARE(window->game().board(), grid(qPrintable(after)));
        QCOMPARE(window->game().current_player(), next);
        QCOMPARE(window->selected_col(), preview);
        QCOMPARE(window->animating(), falling);
    }

    void key_preview_is_painted() {
        auto window = playing();
        play_keys(*window, "Right Right");
        QCOMPARE(pixel_at(*window, preview_centre(4)), RED_DISC);
        QCOMPARE(pixel_at(*window, preview_centre(3)), BACKGROUND);
    }

    // A button clicked last keeps its focus, but Space and the arrows still play.
    void keys_reach_the_game_past_a_focused_button() {
        auto window = playing();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->restart_button()->setFocus();
        QVERIFY(window->restart_button()->hasFocus());
        play_keys(*window, "1 land");
        QTest::keyClick(window->restart_button(), Qt::Key_Right);
        QTest::keyClick(window->restart_button(), Qt::Key_Space);
        land(*window);
        QCOMPARE(window->game().board(), grid("......./......./......./......./......./R..Y..."));
        QVERIFY(window->restart_button()->hasFocus());
    }

    // Under the start menu no key plays; Space still presses the menu button that has the focus.
    void start_menu_keeps_its_keys() {
        Plopline window;
        window.show();
        play_keys(window, "4 Right Space H Ctrl+Z");
        QVERIFY(!window.animating());
        QCOMPARE(window.game().board(), Board());
        QCOMPARE(window.hint_col(), -1);
        QPushButton* play = menu_screen_button(window, QStringLiteral("Play"));
        play->setFocus();
        QTest::keyClick(play, Qt::Key_Space);
        QVERIFY(window.menu()->screen()->isHidden());
        QVERIFY(!window.animating());
    }

    // Ctrl+Z -> the grid, whose turn it is and the result line it leaves.
    void undo_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("next");
        const QString local = QStringLiteral("Local");
        QTest::newRow("nothing to take back") << local << EMPTY_GRID << "Ctrl+Z" << EMPTY_GRID << 1;
        QTest::newRow("two people: one move") << local << EMPTY_GRID << "4 land 5 land Ctrl+Z"
                                              << "......./......./......./......./......./...R..." << 2;
        QTest::newRow("two people: two moves")
            << local << EMPTY_GRID << "4 land 5 land Ctrl+Z Ctrl+Z" << EMPTY_GRID << 1;
        QTest::newRow("a falling disc") << local << EMPTY_GRID << "4 Ctrl+Z" << EMPTY_GRID << 1;
        QTest::newRow("after a result") << local << RED_WINS_AT_4 << "4 land Ctrl+Z" << RED_WINS_AT_4 << 1;
        QTest::newRow("computer: its reply and the move before")
            << "Hard" << EMPTY_GRID << "1 land reply land Ctrl+Z" << EMPTY_GRID << 1;
        QTest::newRow("computer: its disc still falling")
            << "Hard" << EMPTY_GRID << "1 land reply Ctrl+Z" << EMPTY_GRID << 1;
        QTest::newRow("computer: the person's disc still falling")
            << "Hard" << EMPTY_GRID << "1 Ctrl+Z reply" << EMPTY_GRID << 1;
        QTest::newRow("computer: a pending reply is dropped")
            << "Hard" << EMPTY_GRID << "1 land Ctrl+Z reply" << EMPTY_GRID << 1;
        // The dropped reply still comes first, and must not answer the next drop early.
        QTest::newRow("computer: a late reply is dropped")
            << "Hard" << EMPTY_GRID << "1 Ctrl+Z 2 land reply"
            << "......./......./......./......./......./.R....." << 2;
        QTest::newRow("computer: the next move gets its reply")
            << "Hard" << EMPTY_GRID << "1 land Ctrl+Z 2 land reply reply land"
            << "......./......./......./......./......./.R.Y..." << 1;
        QTest::newRow("computer: the person's win")
            << "Hard" << RED_WINS_AT_4 << "4 land Ctrl+Z" << RED_WINS_AT_4 << 1;
        QTest::newRow("computer: the computer's win")
            << "Hard"
            << "......./......./......./Y....../Y....../YRR.R.."
            << "7 land reply land Ctrl+Z"
            << "......./......./......./Y....../Y....../YRR.R.." << 1;
        QTest::newRow("computer: two rounds")
            << "Hard" << EMPTY_GRID << "1 land reply land 7 land reply land Ctrl+Z Ctrl+Z" << EMPTY_GRID << 1;
    }
    void undo() {
        QFETCH(QString, level);
        QFETCH(QString, start);
        QFETCH(QString, line);
        QFETCH(QString, after);
        QFETCH(int, next);
        auto window = playing(level);
        window->start_from(Game(grid(qPrintable(start)), RED));
        play_keys(*window, line);
        QVERIFY(!window->animating());
        QCOMPARE(window->game().board(), grid(qPrintable(after)));
        QCOMPARE(window->game().current_player(), next);
        QCOMPARE(window->game().outcome(), Outcome::Playing);
        QCOMPARE(window->result_label()->text(), QString());
    }

    void undo_after_a_result_lets_the_game_go_on() {
        auto window = playing();
        window->start_from(Game(grid(RED_WINS_AT_4), RED));
        play_keys(*window, "4 land");
        QCOMPARE(window->result_label()->text(), QStringLiteral("Red Player Wins!"));
        play_keys(*window, "Ctrl+Z 5 land");
        QCOMPARE(window->game().board(), grid("......./......./......./......./YYY..../RRR.R.."));
        QCOMPARE(window->game().current_player(), YELLOW);
    }

    // H outlines the best column for the side to move and says how the game ends with best play.
    // The positions are ones the solver settles at once on any machine; early ones are the guess
    // test's.
    void hint_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("to_move");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("red wins at once") << RED_WINS_AT_4 << int(RED) << 3 << "Red wins in 1";
        QTest::newRow("yellow wins with its second disc")
            << "...R.R./.R.Y.Y./YYRYRYY/RRYYRRR/YRRRYYY/RRYYRYR" << int(YELLOW) << 4 << "Yellow wins in 2";
        QTest::newRow("yellow loses latest")
            << "..YR.RY/..RR.YY/YRYY.RY/YYRR.YR/RRRY.YR/RYRRYRY" << int(YELLOW) << 4 << "Red wins in 4";
        QTest::newRow("yellow wins soonest, not by a threat Master would block")
            << ".R...../YYR..R./YRYYRYR/RRYRYYR/RYYYRRY/RRRYYYR" << int(YELLOW) << 4 << "Yellow wins in 1";
        QTest::newRow("a draw") << DRAWN_LATE << int(RED) << 3 << "Draw";
        QTest::newRow("the opening: the centre wins") << EMPTY_GRID << int(RED) << 3 << "Red wins in 21";
    }
    void hint() {
        QFETCH(QString, start);
        QFETCH(int, to_move);
        QFETCH(int, column);
        QFETCH(QString, text);
        auto window = playing();
        const Board board = grid(qPrintable(start));
        window->start_from(Game(board, to_move));
        play_keys(*window, "hint");
        QCOMPARE(window->hint_col(), column);
        QCOMPARE(window->hint_label()->text(), text);
        QVERIFY(window->hint_label()->isVisible());
        QCOMPARE(window->game().board(), board); // a hint moves nothing
        QVERIFY(!window->animating());

        // The outline sits in the board's margin left of the column's holes, in white.
        QCOMPARE(pixel_at(*window, QPoint(176 + 96 * window->hint_col() + 2, 400)), QColor(255, 255, 255));

        // It stays until the next move.
        play_keys(*window, QString::number(window->hint_col() + 1));
        QCOMPARE(window->hint_col(), -1);
        QCOMPARE(window->hint_label()->text(), QString());
    }

    // Where the solver runs out of its budget, the column is the Master level's and the text says it
    // is a guess. The budget counts positions, so the answer is the same on any machine: the same
    // grid is a guess within one budget and solved within a larger one, and an immediate win is
    // found within any.
    void a_hint_out_of_budget_is_the_master_guess_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("to_move");
        QTest::addColumn<qint64>("nodes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        const QString guess = QStringLiteral("A guess (Master level)");
        QTest::newRow("early: red blocks yellow's column")
            << "......./......./......./.....Y./.....Y./R.R..Y." << int(RED) << qint64(1) << guess << 5;
        // Perfect play goes on in the centre column; the Master level's search plays beside it.
        QTest::newRow("early: Master's column, not the best one")
            << "......./......./...Y.../...R.../...Y.../...R..." << int(RED) << qint64(1) << guess << 2;
        QTest::newRow("a middle game, short of its budget")
            << "......./......./....Y../..R.R../..YYR../Y.RYRYR" << int(RED) << qint64(100000) << guess << 3;
        QTest::newRow("the same within its budget") << "......./......./....Y../..R.R../..YYR../Y.RYRYR"
                                                    << int(RED) << qint64(1000000) << "Red wins in 14" << 3;
        QTest::newRow("an immediate win, within any budget")
            << RED_WINS_AT_4 << int(RED) << qint64(1) << "Red wins in 1" << 3;
    }
    void a_hint_out_of_budget_is_the_master_guess() {
        QFETCH(QString, start);
        QFETCH(int, to_move);
        QFETCH(qint64, nodes);
        QFETCH(QString, text);
        QFETCH(int, column);
        auto window = playing();
        PloplineTestAccess::set_hint_budget(*window, nodes);
        const Board board = grid(qPrintable(start));
        window->start_from(Game(board, to_move));
        play_keys(*window, "hint");
        QCOMPARE(window->hint_label()->text(), text);
        QCOMPARE(window->hint_col(), column);
        if (text == QLatin1String("A guess (Master level)"))
            QCOMPARE(window->hint_col(), hint_column(board, to_move));
    }

    // A move made while the hint is worked out drops that answer: the next hint is the new
    // position's, not the old one come late.
    // The hint's longest texts fit beside the outline in every language.
    void hint_texts_fit_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"})
            QTest::newRow(language) << language;
    }
    void hint_texts_fit() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Plopline window;
        const QStringList texts{
            QCoreApplication::translate("Plopline", "A guess (Master level)"),
            QCoreApplication::translate("Plopline", "Draw", "with best play from here"),
            QCoreApplication::translate("Plopline", "Red wins in %n",
                                        "with best play, in that many of red's discs", 21),
            QCoreApplication::translate("Plopline", "Yellow wins in %n",
                                        "with best play, in that many of yellow's discs", 21),
        };
        for (const QString& text : texts) {
            QVERIFY(!text.contains(QLatin1String("%n")));
            QVERIFY2(fixtures::text_fits(window.hint_label(), text, 0), qPrintable(text));
        }
        // Clear of Menu and Restart on either side.
        QVERIFY(window.hint_label()->geometry().left() > window.menu()->menu_button()->geometry().right());
        QVERIFY(window.hint_label()->geometry().right() < window.restart_button()->geometry().left());
    }

    void a_move_drops_the_hint_on_its_way() {
        // Red's best is 4; after red's 1, yellow's is 5.
        const Board board = grid(".R...../YYR..R./YRYYRYR/RRYRYYR/RYYYRRY/RRRYYYR");
        auto window = playing();
        window->start_from(Game(board, RED));
        // The answer found and waiting in the queue when the move comes: it never shows.
        window->show_hint();
        PloplineTestAccess::wait_for_hint_searches(*window);
        play_keys(*window, "1 land");
        QCoreApplication::processEvents();
        QCOMPARE(window->hint_col(), -1);
        QCOMPARE(window->hint_label()->text(), QString());
        QVERIFY(window->hint_label()->isHidden());
        play_keys(*window, "hint");
        QCOMPARE(window->hint_col(), 4);
        QCOMPARE(window->hint_label()->text(), QStringLiteral("Yellow wins in 1"));
    }

    void hint_is_refused_where_a_drop_is_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("line");
        QTest::newRow("during a fall") << "Local"
                                       << "4 H";
        QTest::newRow("after a result") << "Local"
                                        << "4 land H";
        QTest::newRow("in the computer's turn") << "Hard"
                                                << "1 land H";
    }
    void hint_is_refused_where_a_drop_is() {
        QFETCH(QString, level);
        QFETCH(QString, line);
        auto window = playing(level);
        window->start_from(Game(grid(RED_WINS_AT_4), RED));
        if (level == QLatin1String("Hard"))
            window->start_from(Game());
        play_keys(*window, line);
        // An H taken would show its answer once its search ended; no timer runs meanwhile, so that
        // neither a landing nor a reply could hide it.
        PloplineTestAccess::wait_for_hint_searches(*window);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window->hint_col(), -1);
        QVERIFY(window->hint_label()->isHidden());
    }

    void hint_clears_on_undo_and_restart() {
        auto window = playing();
        play_keys(*window, "4 land H");
        QTRY_VERIFY(window->hint_col() >= 0);
        play_keys(*window, "Ctrl+Z");
        QCOMPARE(window->hint_col(), -1);
        QCOMPARE(window->hint_label()->text(), QString());
        play_keys(*window, "H");
        QTRY_VERIFY(window->hint_col() >= 0);
        QTest::mouseClick(window->restart_button(), Qt::LeftButton);
        QCOMPARE(window->hint_col(), -1);
        QCOMPARE(window->hint_label()->text(), QString());
    }

    // What a screen reader finds: the grid's cells named by column and row (from the bottom), top
    // row first; the disc that lands, said with its place and any result; the hint.
    void the_grid_reads_aloud() {
        auto window = playing("Hard");
        QAccessibleInterface* board = common::board_node(window.get());
        QVERIFY(board != nullptr);
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(top->child(top->indexOfChild(board)), board);
        QCOMPARE(board->childCount(), 42);
        QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("column 1, row 6, empty"));
        QCOMPARE(board->child(41)->text(QAccessible::Name), QStringLiteral("column 7, row 1, empty"));
        QVERIFY(board->child(38)->rect().contains(window->mapToGlobal(cell_centre(5, 3))));

        play_keys(*window, "4 land");
        QCOMPARE(board->child(38)->text(QAccessible::Name), QStringLiteral("column 4, row 1, red disc"));
        QCOMPARE(board->text(QAccessible::Value), QStringLiteral("red disc in column 4, row 1"));
        play_keys(*window, "reply land");
        QVERIFY(board->text(QAccessible::Value).startsWith(QLatin1String("yellow disc in column ")));
        QVERIFY(board->text(QAccessible::Description).endsWith(QLatin1String("Red to play.")));

        window->start_from(Game(grid(RED_WINS_AT_4), RED));
        QCOMPARE(
            board->text(QAccessible::Description),
            QStringLiteral("column 1: red, yellow; column 2: red, yellow; column 3: red, yellow; column 4: "
                           "empty; column 5: empty; column 6: empty; column 7: empty. Red to play."));
        play_keys(*window, "hint");
        QCOMPARE(board->text(QAccessible::Value), QStringLiteral("Hint: column 4. Red wins in 1"));
        play_keys(*window, "4 land");
        QCOMPARE(board->text(QAccessible::Value),
                 QStringLiteral("red disc in column 4, row 1. Red Player Wins!"));
        play_keys(*window, "Ctrl+Z");
        QVERIFY(board->text(QAccessible::Value)
                    .startsWith(QLatin1String("Move taken back. column 1: red, yellow;")));
    }

    void help_lists_the_keys_and_holds_them() {
        auto window = playing();
        QWidget* help = window->keys()->help_overlay();
        QVERIFY(help->isHidden());
        play_keys(*window, "F1");
        QVERIFY(help->isVisible());
        QStringList texts;
        for (const QLabel* label : help->findChildren<QLabel*>())
            texts << label->text();
        for (const char* text : {"Plopline keys", "Left Right", "1 to 7", "Ctrl+Z", "H", "Ctrl+N", "F1"})
            QVERIFY2(texts.contains(QLatin1String(text)), text);
        play_keys(*window, "4 Right"); // no key plays behind the list
        QVERIFY(!window->animating());
        QCOMPARE(window->selected_col(), -1);
        play_keys(*window, "F1");
        QVERIFY(help->isHidden());
        play_keys(*window, "4");
        QVERIFY(window->animating());
    }

    void ctrl_n_restarts_and_ctrl_q_closes() {
        auto window = playing();
        play_keys(*window, "4 land 5 land");
        play_keys(*window, "Ctrl+N");
        QCOMPARE(window->game().board(), Board());
        QCOMPARE(window->game().current_player(), RED);
        QVERIFY(window->isVisible());
        play_keys(*window, "Ctrl+Q");
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestPloplineWindow)
#include "test_plopline_window.moc"
