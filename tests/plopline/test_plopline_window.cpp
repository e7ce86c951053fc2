#include "fixtures.h"

#include "plopline/Plopline.h"

#include "common/start_menu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <iostream>
#include <sstream>

using namespace plopline;

namespace {

// A press as a player makes it: delivered to whatever widget lies under the point.
void press_at(Plopline& window, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = window.childAt(pos);
    if (!target)
        target = &window;
    QTest::mouseClick(target, button, {}, target->mapFrom(&window, pos));
}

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
    while (window.animating && ticks < 10) {
        window.animate_piece();
        ++ticks;
    }
    return ticks;
}

// The colours the window paints with.
const QColor RED_DISC(224, 0, 0);
const QColor YELLOW_DISC(224, 224, 0);
const QColor BACKGROUND(1, 1, 1);
const QColor HOLE(0, 0, 0);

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
    for (QPushButton* button : window.menu_screen()->findChildren<QPushButton*>())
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

} // namespace

Q_DECLARE_METATYPE(plopline::Outcome)

class TestPloplineWindow : public QObject {
    Q_OBJECT

    // A window past its start menu, at `level`.
    std::unique_ptr<Plopline> playing(const QString& level = QStringLiteral("Local")) {
        auto window = std::make_unique<Plopline>();
        window->set_difficulty(level);
        window->show();
        window->toggle_menu();
        return window;
    }

private slots:
    void starts_on_the_menu_over_an_empty_game() {
        Plopline window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Plopline"));
        QCOMPARE(window.size(), QSize(1024, 768));
        QCOMPARE(window.offset_x, 176);
        QCOMPARE(window.offset_y, 106);
        QCOMPARE(window.game.board(), Board());
        QCOMPARE(window.game.current_player(), 1);
        QCOMPARE(window.selected_col, -1);
        QCOMPARE(window.game.outcome(), Outcome::Playing);
        QCOMPARE(window.level(), Level::Medium);
        QCOMPARE(window.result_label->geometry(), QRect(312, 712, 400, 40));
        QCOMPARE(window.restart_button->geometry(), QRect(725, 706, 135, 50));
        QCOMPARE(window.menu_button()->geometry(), QRect(164, 706, 135, 50));
        QCOMPARE(window.menu_button()->text(), QStringLiteral("Menu"));

        // The overlay covers everything, the Menu button and the result label included.
        QVERIFY(window.menu_screen()->isVisible());
        QCOMPARE(window.menu_screen()->geometry(), QRect(0, 0, 1024, 768));
        for (const QPoint pos :
             {QPoint(5, 5), QPoint(200, 730), QPoint(500, 730), QPoint(790, 730), QPoint(512, 400)})
            QVERIFY(window.menu_screen()->isAncestorOf(window.childAt(pos)) ||
                    window.childAt(pos) == window.menu_screen());
    }

    void menu_overlay_swallows_presses() {
        Plopline window;
        window.set_difficulty(QStringLiteral("Easy"));
        window.show();
        press_at(window, QPoint(column_x(3), 100));
        press_at(window, QPoint(column_x(0), 740));
        QVERIFY(!window.animating);
        QCOMPARE(window.drop_serial, 0);
    }

    void play_uncovers_the_game_and_menu_resets_it() {
        Plopline window;
        window.show();
        window.game = Game(grid("......./......./......./......./......./..R...."), YELLOW);
        QTest::mouseClick(menu_screen_button(window, QStringLiteral("Play")), Qt::LeftButton);
        QVERIFY(!window.menu_screen()->isVisible());
        QCOMPARE(window.game.board()[5][2], RED); // Play does not reset

        QTest::mouseClick(window.menu_button(), Qt::LeftButton);
        QVERIFY(window.menu_screen()->isVisible());
        QCOMPARE(window.game.board(), Board());
        QCOMPARE(window.game.current_player(), RED);
    }

    void choosing_a_level_prints_once_and_keeps_the_menu() {
        Plopline window;
        window.show();
        window.game = Game(grid("......./......./......./......./......./R......"), YELLOW);
        const Board before = window.game.board();
        CaptureStdout out;
        for (const QString& level :
             {QStringLiteral("Hard"), QStringLiteral("Hard"), QStringLiteral("Local")}) {
            when_dialog_opens(
                [level](common::DifficultyDialog* dialog) { dialog->level_button(level)->click(); });
            window.select_difficulty();
        }
        // Closing without a choice keeps the level and prints nothing.
        when_dialog_opens([](common::DifficultyDialog* dialog) { dialog->reject(); });
        window.select_difficulty();
        // A text the menu does not offer is no level: it changes nothing and prints nothing.
        window.set_difficulty(QStringLiteral("Expert"));

        QCOMPARE(out.text(), QStringLiteral("Selected difficulty: Hard\nSelected difficulty: Hard\n"
                                            "Selected difficulty: Local\n"));
        QCOMPARE(window.level(), Level::Local);
        QVERIFY(window.menu_screen()->isVisible());
        QCOMPARE(window.game.board(), before);
    }

    void exit_ends_the_program_with_the_loops_code() {
        Plopline window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton* exit = menu_screen_button(window, QStringLiteral("Exit"));
        QTimer::singleShot(0, exit, [exit] { QTest::mouseClick(exit, Qt::LeftButton); });
        // Should the window stay open, the loop still ends, with a code the test rejects.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());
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
        QCOMPARE(window->get_column_from_position(x), col);

        // The preview follows, and a click drops into the same column (or nowhere).
        move_to(*window, 500);
        move_to(*window, x);
        QCOMPARE(window->selected_col, col);
        press_at(*window, QPoint(x, 300));
        QCOMPARE(window->animating, col >= 0);
        if (col >= 0)
            QCOMPARE(window->animation_col, col);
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
        window->result_label->setText(QStringLiteral("x")); // a label with text still lets the press through
        press_at(*window, QPoint(column_x(2), y));
        QVERIFY(window->animating);
        QCOMPARE(window->animation_col, 2);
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
        window->game = Game(start, RED);
        const Board before = window->game.board();
        press_at(*window, QPoint(column_x(4), 300));
        QVERIFY(window->animating);
        QCOMPARE(window->animation_current_row, -1);
        QCOMPARE(window->animation_target_row, target_row);
        QVERIFY(window->animation_timer.isActive());
        QCOMPARE(window->animation_timer.interval(), 50);
        for (int tick = 0; tick < target_row; ++tick) {
            window->animate_piece();
            QCOMPARE(window->animation_current_row, tick);
            QVERIFY(window->animating);
            QCOMPARE(window->game.board(), before); // not written while it falls
        }
        window->animate_piece();
        QVERIFY(!window->animating);
        QVERIFY(!window->animation_timer.isActive());
        QCOMPARE(window->game.board()[target_row][4], RED);
        QCOMPARE(window->game.current_player(), YELLOW);
        QCOMPARE(window->selected_col, -1);
    }

    void ignored_presses() {
        auto window = playing();
        window->game = Game(grid("..R..../..Y..../..R..../..Y..../..R..../..Y...."), RED);
        press_at(*window, QPoint(column_x(2), 300)); // full column
        QVERIFY(!window->animating);
        QCOMPARE(window->drop_serial, 0); // no reply timer either
        press_at(*window, QPoint(column_x(3), 300), Qt::RightButton);
        QVERIFY(!window->animating);

        move_to(*window, column_x(3));
        press_at(*window, QPoint(column_x(3), 300));
        window->animate_piece();
        press_at(*window, QPoint(column_x(5), 300)); // while falling
        QCOMPARE(window->animation_col, 3);
        QCOMPARE(window->drop_serial, 1);
        move_to(*window, column_x(6));
        QCOMPARE(window->selected_col, 3); // the preview stays while a disc falls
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
        window->game = Game(grid(qPrintable(text)), player);
        press_at(*window, QPoint(column_x(col), 300));
        land(*window);
        QCOMPARE(window->game.outcome(), outcome);
        QCOMPARE(window->result_label->text(), label);
        QCOMPARE(window->game.current_player(), player);

        // Finished: presses do nothing.
        const Board after = window->game.board();
        press_at(*window, QPoint(column_x(5), 300));
        QVERIFY(!window->animating);
        QCOMPARE(window->game.board(), after);

        // Restart empties the grid and the label, red moves next, the level stays.
        QCOMPARE(window->level(), Level::Local);
        QTest::mouseClick(window->restart_button, Qt::LeftButton);
        QCOMPARE(window->game.board(), Board());
        QCOMPARE(window->game.outcome(), Outcome::Playing);
        QCOMPARE(window->result_label->text(), QString());
        QCOMPARE(window->game.current_player(), RED);
        QCOMPARE(window->level(), Level::Local);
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
        window->animate_piece();
        QTest::mouseClick(by_menu ? window->menu_button() : window->restart_button, Qt::LeftButton);
        QVERIFY(!window->animating);
        QVERIFY(!window->animation_timer.isActive());
        QCOMPARE(window->game.board(), Board());
        QCOMPARE(window->game.current_player(), RED);
        if (by_menu)
            window->toggle_menu();
        // The next game starts normally.
        press_at(*window, QPoint(column_x(1), 300));
        QCOMPARE(land(*window), 6);
        QCOMPARE(window->game.board()[5][1], RED);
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
        for (int n = 0; n < 2 * red_drops + (yellow_to_move ? 1 : 0); ++n) {
            window->drop_piece(n % COLS);
            land(*window);
        }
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
        window->game = Game(start, player);
        move_to(*window, 500);
        move_to(*window, column_x(col));
        QCOMPARE(pixel_at(*window, preview_top(col)), colour);
        window->drop_piece(col);

        // Before the first tick it waits just above the grid; no preview while it falls.
        QCOMPARE(pixel_at(*window, above_grid_centre(col)), colour);
        QCOMPARE(pixel_at(*window, preview_top(col)), BACKGROUND);
        for (int row = 0; row < 3; ++row) {
            window->animate_piece();
            QCOMPARE(pixel_at(*window, cell_centre(row, col)), colour);
            if (row > 0)
                QCOMPARE(pixel_at(*window, cell_centre(row - 1, col)), HOLE); // it left the row above
            QCOMPARE(window->game.current_player(), player);                  // still the mover's turn
        }
        window->animate_piece(); // lands in row 3
        QVERIFY(!window->animating);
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
        window->game = Game(grid(qPrintable(text)), player);
        press_at(*window, QPoint(column_x(col), 300));
        land(*window);
        QVERIFY(window->game.is_over());
        for (const int c : {0, 3, 6}) {
            move_to(*window, column_x(c));
            QCOMPARE(pixel_at(*window, preview_centre(c)), BACKGROUND);
        }
    }

    void local_play_alternates_with_previews() {
        auto window = playing();
        press_at(*window, QPoint(column_x(3), 300));
        land(*window);
        QCOMPARE(window->selected_col, -1); // no preview right after a landing
        window->on_reply_timer(window->drop_serial);
        QVERIFY(!window->animating); // nobody answers in two-person play
        move_to(*window, column_x(5));
        QCOMPARE(window->selected_col, 5);
        press_at(*window, QPoint(column_x(5), 300));
        land(*window);
        QCOMPARE(window->game.board()[5][5], YELLOW);
        QCOMPARE(window->game.current_player(), RED);
    }

    void computer_replies_after_the_persons_drop() {
        auto window = playing(QStringLiteral("Medium"));
        window->game = Game(grid("......./......./......./....Y../....Y../RR..Y.R"), RED);
        press_at(*window, QPoint(column_x(0), 300));
        const int persons_drop = window->drop_serial;
        land(*window);
        QCOMPARE(window->game.current_player(), YELLOW);

        // Until the computer has dropped, presses and pointer moves are refused.
        move_to(*window, column_x(2));
        QCOMPARE(window->selected_col, -1);
        press_at(*window, QPoint(column_x(2), 300));
        QVERIFY(!window->animating);
        QCOMPARE(window->drop_serial, persons_drop);

        window->on_reply_timer(persons_drop);
        QVERIFY(window->animating);
        QCOMPARE(window->animation_col, 4); // Medium wins before it blocks
        QCOMPARE(window->selected_col, 4);
        land(*window);
        QCOMPARE(window->game.outcome(), Outcome::YellowWins);
        QCOMPARE(window->result_label->text(), QStringLiteral("Yellow Player Wins!"));

        // The computer's own timer finds nothing to do.
        const Board after = window->game.board();
        window->on_reply_timer(window->drop_serial);
        QCOMPARE(window->game.board(), after);
        QVERIFY(!window->animating);
    }

    void each_level_dispatches_to_its_strategy_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("column");
        // Red opened in column 0: Hard and Master answer in the centre by their opening rule.
        QTest::newRow("Hard") << "Hard" << 3;
        QTest::newRow("Master") << "Master" << 3;
        QTest::newRow("Medium") << "Medium" << -2; // random, any column
        QTest::newRow("Easy") << "Easy" << -2;
        QTest::newRow("Local") << "Local" << -1; // nobody answers two people
    }
    void each_level_dispatches_to_its_strategy() {
        QFETCH(QString, level);
        QFETCH(int, column);
        auto window = playing(level);
        press_at(*window, QPoint(column_x(0), 300));
        land(*window);
        window->on_reply_timer(window->drop_serial);
        QCOMPARE(window->animating, column != -1);
        if (column >= 0)
            QCOMPARE(window->animation_col, column);
    }

    void no_reply_after_the_persons_win() {
        auto window = playing(QStringLiteral("Master"));
        window->game = Game(grid("......./......./......./......./YYY..../RRR...."), RED);
        press_at(*window, QPoint(column_x(3), 300));
        land(*window);
        QCOMPARE(window->game.outcome(), Outcome::RedWins);
        window->on_reply_timer(window->drop_serial);
        QVERIFY(!window->animating);
        QCOMPARE(window->game.board().get_move_count(), 7);
    }

    // A reply timer that fires while its own disc still falls (a busy event loop) is not lost:
    // the computer moves as soon as the disc lands.
    void late_landing_still_gets_its_reply() {
        auto window = playing(QStringLiteral("Hard"));
        press_at(*window, QPoint(column_x(6), 300));
        window->animate_piece();
        window->on_reply_timer(window->drop_serial);
        QCOMPARE(window->game.current_player(), RED);
        QCOMPARE(window->animation_col, 6); // still the person's disc
        land(*window);
        QVERIFY(window->animating); // the computer's disc is on its way
        QCOMPARE(window->animation_col, 3);
        QCOMPARE(window->game.current_player(), YELLOW);
        land(*window);
        QCOMPARE(window->game.board()[5][3], YELLOW);
        QCOMPARE(window->game.current_player(), RED);
    }

    // An earlier drop's timer firing during the person's fall neither answers early nor
    // steals the reply of the person's own timer.
    void older_timer_during_a_fall_changes_nothing() {
        auto window = playing(QStringLiteral("Hard"));
        press_at(*window, QPoint(column_x(6), 300));
        const int older = window->drop_serial;
        land(*window);
        window->on_reply_timer(older);
        land(*window); // the computer's disc
        press_at(*window, QPoint(column_x(6), 300));
        window->on_reply_timer(older + 1); // the computer's own timer, during the person's fall
        land(*window);
        QVERIFY(!window->animating);
        QCOMPARE(window->game.current_player(), YELLOW);
        window->on_reply_timer(window->drop_serial);
        QVERIFY(window->animating);
        QCOMPARE(window->game.current_player(), YELLOW);
    }
};

QTEST_MAIN(TestPloplineWindow)
#include "test_plopline_window.moc"
