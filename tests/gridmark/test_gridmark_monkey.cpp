#include "gridmark_window_fixtures.h"
#include "tests/monkey.h"

#include "common/random.h"
#include "common/start_menu.h"
#include "gridmark/Gridmark.h"
#include "gridmark/bot.h"
#include "gridmark/perfect.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <set>

namespace {

constexpr int EVENTS = 6000;

int count_of(const Gridmark& w, int mark) {
    int count = 0;
    for (const auto& row : w.game().board().grid())
        for (int cell : row)
            count += cell == mark;
    return count;
}

// Everything that must hold between two events, whatever came before; empty when it all holds.
QString fault_in(const Gridmark& w) {
    const gridmark::Game& game = w.game();
    for (const auto& row : game.board().grid())
        for (int cell : row)
            if (cell != gridmark::EMPTY && cell != gridmark::CROSS && cell != gridmark::NOUGHT)
                return QStringLiteral("cell value %1").arg(cell);

    // X moves first, so it has as many marks as O or one more, and that decides whose turn it is.
    const int crosses = count_of(w, gridmark::CROSS);
    const int noughts = count_of(w, gridmark::NOUGHT);
    if (crosses - noughts != 0 && crosses - noughts != 1)
        return QStringLiteral("%1 crosses against %2 noughts").arg(crosses).arg(noughts);
    const int expected_turn = crosses == noughts ? gridmark::CROSS : gridmark::NOUGHT;
    if (game.turn() != expected_turn)
        return QStringLiteral("turn %1 with %2 crosses and %3 noughts")
            .arg(game.turn())
            .arg(crosses)
            .arg(noughts);
    // The moves played are the marks on the board, X first and the sides alternating.
    if (game.move_count() != crosses + noughts)
        return QStringLiteral("%1 moves for %2 marks").arg(game.move_count()).arg(crosses + noughts);
    for (std::size_t i = 0; i < game.moves().size(); ++i)
        if (game.at(game.moves()[i]) != (i % 2 == 0 ? gridmark::CROSS : gridmark::NOUGHT))
            return QStringLiteral("move %1 is not on the board as its side's mark").arg(i + 1);

    std::set<int> owners;
    for (gridmark::Line line : gridmark::lines_in_scan_order()) {
        const auto cells = line.cells();
        const int first = game.at(cells[0]);
        if (first != gridmark::EMPTY && game.at(cells[1]) == first && game.at(cells[2]) == first)
            owners.insert(first);
    }
    if (owners.size() > 1)
        return QStringLiteral("both players have a line");
    const auto line = game.board().winning_line();
    const bool won =
        game.outcome() == gridmark::Outcome::CrossWins || game.outcome() == gridmark::Outcome::NoughtWins;
    if (won != line.has_value())
        return QStringLiteral("won %1 but %2 line").arg(won).arg(line ? "a" : "no");
    // Nothing is placed once a line is complete: the game ends with the mark that made it.
    if (line && game.turn() == line->owner)
        return QStringLiteral("the winner of the line is also the side to move");

    const bool draw = !line && !game.board().has_empty_cell();
    if (draw != (game.outcome() == gridmark::Outcome::Draw))
        return QStringLiteral("a full board without a line and the outcome disagree");
    const QString expected_result = !line                            ? (draw ? "It's a Draw!" : "")
                                    : line->owner == gridmark::CROSS ? "X Wins!"
                                                                     : "O Wins!";
    if (w.result_label()->text() != expected_result)
        return QStringLiteral("result \"%1\" where \"%2\" belongs")
            .arg(w.result_label()->text(), expected_result);
    const QString expected_button = line || draw ? "Play Again" : "Restart";
    if (w.reset_button()->text() != expected_button)
        return QStringLiteral("button \"%1\" where \"%2\" belongs")
            .arg(w.reset_button()->text(), expected_button);

    // The level the game plays is one the start menu offers.
    const auto& offered = w.menu()->config().levels;
    if (std::none_of(offered.begin(), offered.end(), [&w](const common::MenuLevel& level) {
            return level.value == static_cast<int>(w.level());
        }))
        return QStringLiteral("playing at level %1, which the menu does not offer")
            .arg(static_cast<int>(w.level()));

    // A hint is the engine's cell for the side to move, on an empty cell of a game still played.
    if (const auto hint = w.hint()) {
        if (game.is_over() || game.at(*hint) != gridmark::EMPTY || gridmark::perfect_cell(game) != hint)
            return QStringLiteral("hint (%1,%2) is not the engine's choice").arg(hint->row).arg(hint->col);
    }
    if (const auto cursor = w.key_cursor(); cursor && !gridmark::Board::on_board(*cursor))
        return QStringLiteral("keyboard cursor off the grid at (%1,%2)").arg(cursor->row).arg(cursor->col);
    return {};
}

// Whether the game waits for the bot: O to move in a computer level, the game still played. Right
// after every reply on its way has come, that is a game stuck for good, since presses are refused
// while O is to move.
bool bot_stuck(const Gridmark& w) {
    return w.game().bot_to_move(w.level());
}

} // namespace

class TestMonkeyGridmark : public QObject {
    Q_OBJECT
private slots:
    void random_input_keeps_the_game_consistent() {
        monkey::Monkey m;
        monkey::DialogCloser closer(m);

        Gridmark w;
        QVERIFY(monkey::show_window(w));
        int reply_events = 0;
        int waits = 0;
        int bot_marks = 0;
        int windows_closed = 0;
        bool waited = false;
        const auto step = [&] {
            waited = false;
            // On the start menu the presses mostly aim at its buttons, in the game mostly at the grid,
            // so that both see plenty of play.
            const int aim = w.menu()->screen()->isVisible() ? 60 : 8;
            const int roll = m.uniform(0, 99);
            if (roll < 40) {
                m.click(w, m.pointer_target(w, aim), Qt::LeftButton);
            } else if (roll < 46) {
                m.click(w, m.pointer_target(w, aim), Qt::RightButton);
            } else if (roll < 60) {
                m.move(w, m.anywhere(w));
            } else if (roll < 64) {
                m.key(w, m.random_key());
            } else if (roll < 70) {
                // Gridmark's own keys: the number pad's cells, Return, the hint, undo and the key list.
                static const std::vector<int> keys = {
                    Qt::Key_1, Qt::Key_2, Qt::Key_3,      Qt::Key_4,     Qt::Key_5, Qt::Key_6, Qt::Key_7,
                    Qt::Key_8, Qt::Key_9, Qt::Key_Return, Qt::Key_Enter, Qt::Key_H, Qt::Key_F1};
                if (m.chance(20)) {
                    m.last_event = QStringLiteral("key Ctrl+Z");
                    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                } else {
                    m.key(w, keys[static_cast<std::size_t>(m.uniform(0, static_cast<int>(keys.size()) - 1))]);
                }
            } else if (roll < 97) {
                // The oldest 600 ms reply timer still running, if any.
                m.last_event = QStringLiteral("bot reply timer");
                ++reply_events;
                const int marks = w.game().move_count();
                GridmarkTestAccess::bot_replies(w);
                bot_marks += w.game().move_count() - marks;
            } else {
                // The player waits: every reply on its way comes. Each event asks for one reply at
                // the most, so this many replies are all there can be.
                m.last_event = QStringLiteral("every bot reply timer");
                ++waits;
                waited = true;
                const int marks = w.game().move_count();
                for (int n = 0; n <= m.event; ++n)
                    GridmarkTestAccess::bot_replies(w);
                bot_marks += w.game().move_count() - marks;
            }
            return true;
        };
        const auto check = [&] {
            QString fault = fault_in(w);
            if (fault.isEmpty() && waited && bot_stuck(w))
                fault = QStringLiteral("the bot is to move and no reply came");
            return fault;
        };
        const QString failure = monkey::run(m, w, EVENTS, step, check, &windows_closed);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
        qInfo("%d events, %d reply timers, %d waits, %d bot marks, %d dialogs closed, %d window closes",
              EVENTS, reply_events, waits, bot_marks, closer.dialogs_closed, windows_closed);
        QVERIFY(bot_marks > 0);
        QVERIFY(waits > 0);
    }
};

QTEST_MAIN(TestMonkeyGridmark)
#include "test_gridmark_monkey.moc"
