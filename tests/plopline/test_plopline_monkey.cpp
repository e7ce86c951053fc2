#include "tests/monkey.h"

#include "common/random.h"
#include "common/start_menu.h"
#include "plopline/menu_config.h"
#include "plopline_window_fixtures.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using plopline::COLS;
using plopline::EMPTY;
using plopline::RED;
using plopline::ROWS;
using plopline::YELLOW;

namespace {

constexpr int EVENTS = 5000;

int count_of(const plopline::Board& board, int player) {
    int count = 0;
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c)
            count += board[r][c] == player;
    return count;
}

bool computer_level(const Plopline& w) {
    return w.level() != plopline::Level::Local;
}

// The result as the grid shows it: 0 while playing, the winner, or -1 after a draw.
int result_of(plopline::Outcome outcome) {
    switch (outcome) {
    case plopline::Outcome::RedWins:
        return RED;
    case plopline::Outcome::YellowWins:
        return YELLOW;
    case plopline::Outcome::Draw:
        return -1;
    case plopline::Outcome::Playing:
        break;
    }
    return 0;
}

// Everything that must hold between two events; empty when it all holds.
QString fault_in(const Plopline& w) {
    const plopline::Board& b = w.game().board();
    const int win_flag = result_of(w.game().outcome());
    const int current_player = w.game().current_player();
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) {
            const int cell = b[r][c];
            if (cell != EMPTY && cell != RED && cell != YELLOW)
                return QStringLiteral("cell (%1, %2) holds %3").arg(r).arg(c).arg(cell);
            // Discs rest on the bottom row or on another disc.
            if (cell != EMPTY && r + 1 < ROWS && b[r + 1][c] == EMPTY)
                return QStringLiteral("the disc in (%1, %2) floats").arg(r).arg(c);
        }

    // Red moves first, so red has as many discs as yellow or one more; the side to move follows,
    // except after the game's end, where the side that made the last move stays.
    const int reds = count_of(b, RED);
    const int yellows = count_of(b, YELLOW);
    if (reds - yellows != 0 && reds - yellows != 1)
        return QStringLiteral("%1 red discs against %2 yellow").arg(reds).arg(yellows);
    const int next = reds == yellows ? RED : YELLOW;
    const int expected_player = win_flag == 0 ? next : plopline::other_player(next);
    if (current_player != expected_player)
        return QStringLiteral("player %1 to move with %2 red and %3 yellow discs (result %4)")
            .arg(current_player)
            .arg(reds)
            .arg(yellows)
            .arg(win_flag);

    // Every disc on the grid came from a listed move, in the cell and colour the move says.
    if (w.game().move_count() != reds + yellows)
        return QStringLiteral("%1 moves listed for %2 discs").arg(w.game().move_count()).arg(reds + yellows);
    for (const plopline::Move& move : w.game().moves())
        if (b[move.row][move.col] != move.player)
            return QStringLiteral("the move into (%1, %2) is not on the grid").arg(move.row).arg(move.col);

    const bool red_line = b.check_win_for_player(RED);
    const bool yellow_line = b.check_win_for_player(YELLOW);
    if (red_line && yellow_line)
        return QStringLiteral("both players have a line");
    const int expected_flag = red_line ? RED : yellow_line ? YELLOW : b.check_draw() ? -1 : 0;
    if (win_flag != expected_flag)
        return QStringLiteral("result %1 where the grid says %2").arg(win_flag).arg(expected_flag);
    const QString expected_text = win_flag == RED      ? "Red Player Wins!"
                                  : win_flag == YELLOW ? "Yellow Player Wins!"
                                  : win_flag == -1     ? "It's a Draw!"
                                                       : "";
    if (w.result_label()->text() != expected_text)
        return QStringLiteral("result line \"%1\" where \"%2\" belongs")
            .arg(w.result_label()->text(), expected_text);

    // A falling disc is on its way to its column's open row.
    if (const auto disc = w.falling_disc()) {
        if (win_flag != 0)
            return QStringLiteral("a disc falls after the game's end");
        if (disc->col < 0 || disc->col >= COLS || disc->target_row != b.get_next_open_row(disc->col))
            return QStringLiteral("a disc falls toward row %1 of column %2")
                .arg(disc->target_row)
                .arg(disc->col);
        if (disc->row < -1 || disc->row >= disc->target_row)
            return QStringLiteral("the falling disc is in row %1 on its way to row %2")
                .arg(disc->row)
                .arg(disc->target_row);
    }
    if (w.selected_col() < -1 || w.selected_col() >= COLS)
        return QStringLiteral("preview column %1").arg(w.selected_col());

    // The level the game plays is one the start menu offers.
    const auto& offered = w.menu()->config().levels;
    if (std::none_of(offered.begin(), offered.end(), [&w](const common::MenuLevel& level) {
            return level.value == static_cast<int>(w.level());
        }))
        return QStringLiteral("playing at level %1, which the menu does not offer")
            .arg(static_cast<int>(w.level()));
    return {};
}

// Whether the game waits for a computer that will not move: its turn, no disc falling. Right
// after every reply on its way has come, that is a game stuck for good, since presses are
// refused while yellow is to move.
bool computer_stuck(const Plopline& w) {
    return computer_level(w) && !w.game().is_over() && w.game().current_player() == YELLOW && !w.animating();
}

} // namespace

class TestMonkeyPlopline : public QObject {
    Q_OBJECT
private slots:
    void random_input_keeps_the_game_consistent() {
        monkey::Monkey m;
        monkey::DialogCloser closer(m);

        Plopline w;
        QVERIFY(monkey::show_window(w));
        int fall_steps = 0;
        int reply_events = 0;
        int waits = 0;
        int computer_drops = 0;
        int windows_closed = 0;
        int landed = 0;
        int discs_before = 0;
        bool waited = false;
        const auto step = [&] {
            discs_before = count_of(w.game().board(), RED) + count_of(w.game().board(), YELLOW);
            waited = false;
            // On the start menu the presses mostly aim at its buttons, in the game mostly at the grid,
            // so that both see plenty of play.
            const int aim = w.menu()->screen()->isVisible() ? 60 : 8;
            // Timers get more turns while they run, or a game would hardly get past its first discs.
            int roll = m.uniform(0, 99);
            if (w.animating() && m.chance(40))
                roll = 60;
            else if (computer_level(w) && m.chance(20))
                roll = 90;
            if (roll < 30) {
                m.click(w, m.pointer_target(w, aim), Qt::LeftButton);
            } else if (roll < 35) {
                m.click(w, m.pointer_target(w, aim), Qt::RightButton);
            } else if (roll < 45) {
                m.move(w, m.anywhere(w));
            } else if (roll < 52) {
                m.key(w, m.random_key());
            } else if (roll < 82) {
                // The 50 ms fall timer, when it runs.
                m.last_event = QStringLiteral("fall timer");
                if (w.animating()) {
                    ++fall_steps;
                    PloplineTestAccess::fall_one_row(w);
                }
            } else if (roll < 97) {
                // The oldest reply timer still running, if any.
                m.last_event = QStringLiteral("reply timer");
                ++reply_events;
                const bool falling = w.animating();
                PloplineTestAccess::reply_comes(w);
                computer_drops += !falling && w.animating();
            } else {
                // The player waits: every reply on its way comes. Each drop asked for one, and no
                // event drops more than one disc, so this many replies are all there can be.
                m.last_event = QStringLiteral("every reply timer");
                ++waits;
                waited = true;
                const bool falling = w.animating();
                for (int n = 0; n <= m.event; ++n)
                    PloplineTestAccess::reply_comes(w);
                computer_drops += !falling && w.animating();
            }
            return true;
        };
        const auto check = [&] {
            const int discs_after = count_of(w.game().board(), RED) + count_of(w.game().board(), YELLOW);
            landed += discs_after == discs_before + 1;

            QString fault = fault_in(w);
            if (fault.isEmpty() && waited && computer_stuck(w))
                fault = QStringLiteral("the computer is to move and no reply came");
            // One event lands one disc at most, and only a new game takes discs away, all of them.
            if (fault.isEmpty() && discs_after > discs_before + 1)
                fault = QStringLiteral("%1 discs landed at once").arg(discs_after - discs_before);
            if (fault.isEmpty() && discs_after < discs_before && discs_after != 0)
                fault = QStringLiteral("%1 discs left after %2").arg(discs_after).arg(discs_before);
            return fault;
        };
        const QString failure = monkey::run(m, w, EVENTS, step, check, &windows_closed);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
        qInfo("%d events, %d discs landed, %d fall steps, %d reply timers, %d waits, %d computer drops, %d "
              "dialogs closed, %d window closes",
              EVENTS, landed, fall_steps, reply_events, waits, computer_drops, closer.dialogs_closed,
              windows_closed);
        QVERIFY(landed > 0);
        QVERIFY(computer_drops > 0);
        QVERIFY(waits > 0);
    }
};

QTEST_MAIN(TestMonkeyPlopline)
#include "test_plopline_monkey.moc"
