#include "gridmark_fixtures.h"

#include "gridmark/perfect.h"

#include <QtTest>

#include <map>
#include <optional>

using gridmark::Cell;
using gridmark::Game;

Q_DECLARE_METATYPE(std::optional<Cell>)

namespace {

// Every position a game reaches, with its value for the side to move, worked out here by a plain
// minimax through Game::play and Game::undo, apart from the solver's own search. A won game is worth
// (10 - marks) to the winner, a draw 0.
class Reference {
public:
    Reference() {
        Game game;
        value(game);
    }

    const std::map<gridmark::Board::Grid, int>& values() const { return values_; }
    int at(const Game& game) const { return values_.at(game.board().grid()); }

private:
    int value(Game& game) {
        if (const auto known = values_.find(game.board().grid()); known != values_.end())
            return known->second;
        int result = 0;
        if (game.outcome() == gridmark::Outcome::CrossWins ||
            game.outcome() == gridmark::Outcome::NoughtWins) {
            result = -(10 - game.move_count()); // the side to move is the one that lost
        } else if (!game.is_over()) {
            result = -100;
            for (const Cell cell : game.board().get_possible_moves()) {
                game.play(cell);
                result = std::max(result, -value(game));
                game.undo();
            }
        }
        values_[game.board().grid()] = result;
        return result;
    }

    std::map<gridmark::Board::Grid, int> values_;
};

const Reference& reference() {
    static const Reference table;
    return table;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

class TestGridmarkPerfect : public QObject {
    Q_OBJECT
private slots:
    void every_position_is_reached() {
        // The number of positions legal play reaches, finished ones included.
        QCOMPARE(reference().values().size(), std::size_t{5478});
    }

    void perfect_value_of_every_position() {
        for (const auto& [grid, value] : reference().values()) {
            const Game game = Game::from_board(gridmark::Board(grid)).value();
            QVERIFY2(gridmark::perfect_value(game) == value, qPrintable(text_of(grid)));
        }
    }

    // Across every position still playing: the hint keeps a won position won and a drawn one at least
    // drawn, wins as soon as it can and loses as late as it must, and takes the first such cell of the
    // preferred order (centre, corners, sides).
    void perfect_cell_in_every_position() {
        int won = 0;
        for (const auto& [grid, value] : reference().values()) {
            Game game = Game::from_board(gridmark::Board(grid)).value();
            const QString text = text_of(grid);
            const auto cell = gridmark::perfect_cell(game);
            if (game.is_over()) {
                QVERIFY2(!cell, qPrintable(text));
                continue;
            }
            QVERIFY2(cell, qPrintable(text));

            std::optional<Cell> first_best;
            for (const Cell option : gridmark::PREFERENCE) {
                if (game.at(option) != gridmark::EMPTY)
                    continue;
                Game trial = game;
                trial.play(option);
                if (-reference().at(trial) == value && !first_best)
                    first_best = option;
            }
            QVERIFY2(game.play(*cell) == gridmark::MoveResult::Placed, qPrintable(text));
            const int kept = -reference().at(game);
            QVERIFY2(sign(kept) == sign(value), qPrintable(text + " loses its outcome"));
            QVERIFY2(kept == value, qPrintable(text + " wins later or loses sooner than it must"));
            QVERIFY2(*cell == *first_best, qPrintable(text + " is not the first best cell"));
            won += value > 0;
        }
        QVERIFY(won > 0);
    }

    void cases_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<std::optional<Cell>>("cell");
        QTest::addColumn<int>("value");
        QTest::newRow("empty board: every cell draws, the centre is taken")
            << "... ... ..." << std::optional(Cell{1, 1}) << 0;
        QTest::newRow("centre taken: every corner draws, the first is taken")
            << "... .X. ..." << std::optional(Cell{0, 0}) << 0;
        // Hard takes the free corner here, and X's block on (2,0) then makes two lines at once.
        QTest::newRow("opposite corners: a side, not a corner")
            << "X.. .O. ..X" << std::optional(Cell{0, 1}) << 0;
        // O loses whatever it does; blocking row 2 puts the loss off from the next mark to the last.
        QTest::newRow("lost: O loses as late as it can") << "..O X.O .XX" << std::optional(Cell{2, 0}) << -1;
        // Blocking at (0,2) would win too, by a fork two marks later; completing row 1 wins at once.
        QTest::newRow("win at once rather than later") << "XX. .OO ..X" << std::optional(Cell{1, 0}) << 4;
        QTest::newRow("finished game") << "XXX OO. ..." << std::optional<Cell>() << -5;
        QTest::newRow("full board, drawn") << "XOX XOO OXX" << std::optional<Cell>() << 0;
    }
    void cases() {
        QFETCH(QString, board);
        QFETCH(std::optional<Cell>, cell);
        QFETCH(int, value);
        const Game game = game_from(board);
        QCOMPARE(gridmark::perfect_cell(game), cell);
        QCOMPARE(gridmark::perfect_value(game), value);
    }
};

QTEST_GUILESS_MAIN(TestGridmarkPerfect)
#include "test_gridmark_perfect.moc"
