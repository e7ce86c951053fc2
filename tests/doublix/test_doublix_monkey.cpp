#include "tests/monkey.h"

#include "doublix_window_fixtures.h"

#include "common/game_keys.h"
#include "common/random.h"
#include "common/scores.h"
#include "doublix/Doublix.h"
#include "doublix/board.h"
#include "doublix/expectimax.h"
#include "doublix/solver.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <optional>

using doublix::Board;
using doublix::Direction;

namespace {

constexpr int EVENTS = 5000;

int tile_sum(const Board& board) {
    int sum = 0;
    for (const auto& row : board)
        for (int cell : row)
            sum += cell;
    return sum;
}

int tile_count(const Board& board) {
    int count = 0;
    for (const auto& row : board)
        for (int cell : row)
            count += cell != 0;
    return count;
}

// What the window showed before an event, to judge what the event did to it.
struct Before {
    doublix::GameState game;
    int records = 0;   // games in the score file
    bool help = false; // the key list covered the board
};

// The state on its own: legal tiles, and counters, history and labels that agree with each other.
QString fault_in(const Doublix& w) {
    const doublix::GameState& g = w.game();
    if (!doublix::is_valid_board(g.board()))
        return QStringLiteral("a tile that is not a power of two");
    if (g.moves() != static_cast<int>(g.move_history().size()))
        return QStringLiteral("%1 moves but %2 history rows").arg(g.moves()).arg(g.move_history().size());
    int previous_points = 0;
    for (std::size_t i = 0; i < g.move_history().size(); ++i) {
        const auto [number, points] = g.move_history()[i];
        if (number != static_cast<int>(i) + 1)
            return QStringLiteral("history row %1 numbered %2").arg(i + 1).arg(number);
        // A move's merges make tiles of 4 and up, so the points grow by an even amount, never shrink.
        if (points < previous_points || (points - previous_points) % 2 != 0)
            return QStringLiteral("history points %1 after %2").arg(points).arg(previous_points);
        previous_points = points;
    }
    if (g.points() != previous_points)
        return QStringLiteral("%1 points but the history ends at %2").arg(g.points()).arg(previous_points);
    if (w.score_label()->text() != QStringLiteral("Score: %1").arg(g.points()))
        return QStringLiteral("score label \"%1\" at %2 points").arg(w.score_label()->text()).arg(g.points());
    if (w.moves_label()->text() != QStringLiteral("Moves: %1").arg(g.moves()))
        return QStringLiteral("moves label \"%1\" at %2 moves").arg(w.moves_label()->text()).arg(g.moves());

    const bool over_shown = w.result_label()->isVisible();
    if (over_shown && !doublix::is_game_over(g.board()))
        return QStringLiteral("\"Game Over!\" shown while a move is possible");
    if (over_shown == w.ai_solve_button()->isVisible())
        return QStringLiteral("the result line and AI Solver shown together or both hidden");
    if (w.reset_button()->text() != (over_shown ? "Play Again" : "Restart"))
        return QStringLiteral("reset button \"%1\"").arg(w.reset_button()->text());
    // A hint lasts until the next move, so whenever it shows it is the search's choice on this board.
    if (w.hint_label()->isVisible()) {
        const auto choice = doublix::best_direction(g.board());
        if (!choice || w.hint_label()->text() != doublix::hint_text(*choice))
            return QStringLiteral("hint \"%1\" on a board whose best move is %2")
                .arg(w.hint_label()->text())
                .arg(choice ? QString::fromLatin1(doublix::direction_name(*choice).data())
                            : QStringLiteral("none"));
    }
    return {};
}

// What one event did, judged against the state before it.
// `restarted`: the event started a new game, which the history file it wrote tells.
QString fault_in_step(const Before& before, const Doublix& w, std::optional<Direction> key_move,
                      bool restarted) {
    const doublix::GameState& g = w.game();
    if (restarted) {
        if (g.moves() != 0 || g.points() != 0 || tile_count(g.board()) != 2)
            return QStringLiteral("a new game with %1 moves, %2 points, %3 tiles")
                .arg(g.moves())
                .arg(g.points())
                .arg(tile_count(g.board()));
        return {};
    }
    // Every move that changes the board adds one tile of 2 or 4; merges keep the sum of the tiles.
    const int new_moves = g.moves() - before.game.moves();
    const int added = tile_sum(g.board()) - tile_sum(before.game.board());
    if (added < 2 * new_moves || added > 4 * new_moves)
        return QStringLiteral("%1 moves added %2 to the tiles").arg(new_moves).arg(added);
    for (int i = 0; i < before.game.moves(); ++i)
        if (g.move_history()[static_cast<std::size_t>(i)] !=
            before.game.move_history()[static_cast<std::size_t>(i)])
            return QStringLiteral("history row %1 rewritten").arg(i + 1);

    if (key_move) {
        // One key: the window's move is the rule's slide plus one new tile, and the points grow by
        // exactly what the merges made.
        Board slid = before.game.board();
        const int merged = doublix::slide_board(slid, *key_move);
        if (slid == before.game.board()) {
            if (g.board() != before.game.board() || new_moves != 0 || g.points() != before.game.points())
                return QStringLiteral("a key that moves nothing changed the game");
        } else {
            if (new_moves != 1)
                return QStringLiteral("one key made %1 moves").arg(new_moves);
            if (g.points() != before.game.points() + merged)
                return QStringLiteral("%1 points after merges worth %2 from %3")
                    .arg(g.points())
                    .arg(merged)
                    .arg(before.game.points());
            int differing = 0;
            for (int r = 0; r < doublix::CELL_COUNT; ++r)
                for (int c = 0; c < doublix::CELL_COUNT; ++c)
                    if (g.board()[r][c] != slid[r][c]) {
                        ++differing;
                        if (slid[r][c] != 0 || (g.board()[r][c] != 2 && g.board()[r][c] != 4))
                            return QStringLiteral("cell (%1, %2) is %3 after the slide made %4")
                                .arg(r)
                                .arg(c)
                                .arg(g.board()[r][c])
                                .arg(slid[r][c]);
                    }
            if (differing != 1)
                return QStringLiteral("%1 new tiles after one move").arg(differing);
        }
    }
    return {};
}

int recorded_games() {
    return fixtures::recorded_games(common::RecordKind::Doublix);
}

QString history_file_text(const std::vector<std::pair<int, int>>& history) {
    QString text = "Move Number,Score\r\n";
    for (const auto& [move, points] : history)
        text += QStringLiteral("%1,%2\r\n").arg(move).arg(points);
    return text;
}

} // namespace

class TestMonkeyDoublix : public QObject {
    Q_OBJECT
private slots:
    void random_input_keeps_the_game_consistent() {
        monkey::ScratchDirectory scratch;
        QVERIFY(scratch.ok());
        monkey::Monkey m;
        monkey::DialogCloser closer(m);

        Doublix w;
        QVERIFY(monkey::show_window(w));
        // Nothing in the window turns it on; the test does, so moves.csv is written at every reset.
        DoublixTestAccess::set_save_move_history(w, true);
        int expected_records = 0;
        bool recorded_this_game = false;
        int histories_written = 0;
        int playouts = 0;
        std::optional<Before> before;
        std::optional<Direction> key_move;
        const auto step = [&] {
            before.emplace(Before{w.game(), recorded_games(), w.keys()->help_shown()});
            key_move.reset();
            QFile::remove("moves.csv");

            const int roll = m.uniform(0, 99);
            if (roll < 60) {
                const int key = m.random_key();
                key_move = common::arrows_and_wasd<Direction>(key);
                playouts += key == Qt::Key_Space;
                m.key(w, key);
            } else if (roll < 75) {
                m.click(w, m.pointer_target(w, 40), Qt::LeftButton);
            } else if (roll < 80) {
                m.click(w, m.pointer_target(w, 40), Qt::RightButton);
            } else {
                m.move(w, m.anywhere(w));
            }
            return true;
        };
        const auto check = [&] {
            const bool restarted = QFile::exists("moves.csv");
            if (restarted)
                recorded_this_game = false;
            QString fault = fault_in(w);
            if (fault.isEmpty())
                fault = fault_in_step(*before, w, key_move, restarted);
            // The score file holds one record per game that ended by a key, never more, never fewer:
            // the first move key that finds the game over writes it, and nothing else does.
            const int new_records = recorded_games() - before->records;
            const bool ends_by_key = key_move && !before->help && doublix::is_game_over(before->game.board());
            if (fault.isEmpty() && new_records != (ends_by_key && !recorded_this_game ? 1 : 0))
                fault =
                    QStringLiteral("%1 records written by one event (the game %2 over by a key, %3 recorded)")
                        .arg(new_records)
                        .arg(ends_by_key ? "found" : "not found")
                        .arg(recorded_this_game ? "already" : "not yet");
            if (new_records == 1) {
                ++expected_records;
                recorded_this_game = true;
            }
            // A reset writes the history of the game it ends.
            if (fault.isEmpty() && restarted) {
                ++histories_written;
                QFile file("moves.csv");
                if (!file.open(QIODevice::ReadOnly) ||
                    QString::fromLatin1(file.readAll()) != history_file_text(before->game.move_history()))
                    fault = QStringLiteral("moves.csv does not hold the history of the game just ended");
            }
            return fault;
        };
        const QString failure = monkey::run(m, w, EVENTS, step, check);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
        qInfo("%d events, %d play-outs, %d games recorded, %d histories written, %d dialogs closed", EVENTS,
              playouts, expected_records, histories_written, closer.dialogs_closed);
        QCOMPARE(recorded_games(), expected_records);
        QVERIFY(expected_records > 0);
        QVERIFY(histories_written > 0);
    }
};

QTEST_MAIN(TestMonkeyDoublix)
#include "test_doublix_monkey.moc"
