#include "plopline_fixtures.h"

#include "plopline/computer.h"
#include "plopline/perfect_hint.h"
#include "plopline/solver.h"

#include "common/random.h"

#include <QtTest>
#include <atomic>
#include <string>

using namespace plopline;

namespace {

// The side to move on a grid a game reached: red when both have dropped as many discs.
int side_to_move(const Board& board) {
    return board.get_move_count() % 2 == 0 ? RED : YELLOW;
}

BitPosition position_of(const char* text) {
    const Board board = grid(text);
    return BitPosition::from_board(board, side_to_move(board));
}

// Every line of play followed to the end, with no pruning, no table and no shortcut of the
// solver's: what the solver must agree with wherever this is quick enough to run.
namespace reference {

// The score for `player` to move on `board` with `discs` discs, no line on it yet.
int score(Board& board, int player, int discs) {
    if (discs == CELLS)
        return 0;
    int best = MIN_SCORE - 1;
    for (int col = 0; col < COLS; ++col) {
        const int row = board.get_next_open_row(col);
        if (row < 0)
            continue;
        board[row][col] = player;
        // A line with disc number discs + 1, the winner's (discs + 2) / 2nd.
        const int result = board.check_win(row, col) ? CELLS / 2 + 1 - (discs + 2) / 2
                                                     : -score(board, other_player(player), discs + 1);
        board[row][col] = EMPTY;
        best = std::max(best, result);
    }
    return best;
}

// The text analysis_text gives, from the plain search.
std::string analysis(Board board) {
    const int player = side_to_move(board);
    const int discs = board.get_move_count();
    std::string columns;
    int best = MIN_SCORE - 1;
    for (int col = 0; col < COLS; ++col) {
        const int row = board.get_next_open_row(col);
        if (row < 0) {
            columns += " -";
            continue;
        }
        board[row][col] = player;
        int result = 0;
        if (board.check_win(row, col))
            result = CELLS / 2 + 1 - (discs + 2) / 2;
        else if (discs + 1 < CELLS)
            result = -score(board, other_player(player), discs + 1);
        board[row][col] = EMPTY;
        columns += ' ' + std::to_string(result);
        best = std::max(best, result);
    }
    return std::to_string(discs == CELLS ? 0 : best) + columns;
}

} // namespace reference

// A game played at random, except that a side with a line to make makes it and a side about to
// lose blocks where it can, as players do; stopped after `discs` discs, or at the end of the game
// (nothing is given then).
std::optional<BitPosition> played_position(common::Random& random, int discs) {
    BitPosition position;
    while (position.moves() < discs) {
        if (position.can_win_next())
            return std::nullopt;
        const std::uint64_t moves = position.non_losing_moves();
        std::vector<int> columns;
        for (int col = 0; col < COLS; ++col)
            if (moves & BitPosition::column_cells(col))
                columns.push_back(col);
        if (columns.empty())
            return std::nullopt;
        position.play(random.choice(columns));
    }
    return position;
}

// The analysis seen in a mirror: the columns in the other order.
Analysis mirrored(const Analysis& analysis) {
    Analysis mirror = analysis;
    std::reverse(mirror.columns.begin(), mirror.columns.end());
    return mirror;
}

// A middle game whose search visits some hundred thousand positions.
constexpr const char* MIDDLE_GAME = "345351765534";

} // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    // Endgames whose scores a plain search of every line of play gives; each row checks that the
    // search still says so. The best column is the one of highest score nearest the centre.
    void endgame_scores_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("best");
        QTest::newRow("yellow wins at once in three columns")
            << ".R...../YYR..R./YRYYRYR/RRYRYYR/RYYYRRY/RRRYYYR"
            << "5 4 - 4 -4 5 4 5" << 4;
        QTest::newRow("yellow wins with the fifth column only")
            << "...R.R./.R.Y.Y./YYRYRYY/RRYYRRR/YRRRYYY/RRYYRYR"
            << "4 0 0 0 - 4 - 0" << 4;
        QTest::newRow("yellow loses, latest in three columns")
            << "Y...Y.R/RY.RR.Y/YRYYY.Y/RYRRR.R/YRRYR.Y/YRRRYYR"
            << "-2 - -2 -2 -2 - -4 -" << 3;
        QTest::newRow("yellow loses whatever it plays") << "..YR.RY/..RR.YY/YRYY.RY/YYRR.YR/RRRY.YR/RYRRYRY"
                                                        << "-1 -1 -1 - - -1 - -" << 4;
        QTest::newRow("a draw in five columns") << "Y.....R/RYYR.YY/YRRRYRY/RYYYRRY/RYRYRYR/YYRRRYR"
                                                << "0 - 0 0 0 0 0 -" << 3;
        QTest::newRow("one winning column among losing ones")
            << "YR.R..R/YY.RY.R/RR.RYRY/RYYYRYY/YRRYYYR/YRYRRYR"
            << "3 - - 3 - -3 -3 -" << 2;
        QTest::newRow("a win, or a loss three discs later")
            << "YYY.Y.Y/RRR.RYY/RRR.YRR/YYY.RYR/RRY.YRR/RRYYRYY"
            << "1 - - - -3 - 1 -" << 5;
        QTest::newRow("wide open, one column loses at once")
            << ".....RR/YR...YY/RRR..RY/RYY.YRY/YRY.RYR/YYYRRRY"
            << "2 2 2 2 -6 2 - -" << 2;
        QTest::newRow("a quick win beside quick losses") << "Y.RY..Y/R.RRY.R/R.YRR.Y/R.RYY.Y/Y.YYR.R/R.RYRYY"
                                                         << "5 - -6 - - 5 -6 -" << 4;
        QTest::newRow("one column left") << "YYYRYR./RRRYYR./RYYRYYY/YRRYRRR/YYYRRYR/YRRYRYR"
                                         << "0 - - - - - - 0" << 6;
        QTest::newRow("the last disc") << "RR.YRRY/YYRRYYR/RRYYRRY/YYRRYYR/RRYYRRY/YYRRYYR"
                                       << "0 - - 0 - - - -" << 2;
        QTest::newRow("a full grid") << FULL_NO_LINE << "0 - - - - - - -" << -1;
    }
    void endgame_scores() {
        QFETCH(QString, cells);
        QFETCH(QString, expected);
        QFETCH(int, best);
        const QByteArray text = cells.toLatin1();
        const BitPosition position = position_of(text.constData());
        QCOMPARE(QString::fromStdString(reference::analysis(grid(text.constData()))), expected);

        Solver solver(20, nullptr);
        const auto analysis = solver.analyse(position);
        QVERIFY(analysis);
        QCOMPARE(QString::fromStdString(analysis_text(*analysis)), expected);
        QCOMPARE(analysis->best_column, best);
        QCOMPARE(solver.solve(position), std::optional<int>(analysis->score));
        Solver fresh(20, nullptr);
        const auto move = fresh.best_move(position);
        QVERIFY(move);
        QCOMPARE(move->column, best);
        QCOMPARE(move->score, analysis->score);
    }

    // Random endgames, solved by the plain search and by the solver, and seen in a mirror.
    void random_endgames_match_the_plain_search() {
        common::Random random(2611);
        Solver solver(20, nullptr);
        for (int game = 0; game < 40; ++game) {
            const auto position = played_position(random, 30 + game % 6);
            if (!position)
                continue;
            const QByteArray text = QByteArray::fromStdString(position->board().to_string());
            const std::string expected = reference::analysis(position->board());
            const auto analysis = solver.analyse(*position);
            QVERIFY2(analysis && analysis_text(*analysis) == expected, text.constData());
            const auto mirror = solver.analyse(position->mirrored());
            QVERIFY2(mirror && analysis_text(*mirror) == analysis_text(mirrored(*analysis)),
                     text.constData());
        }
    }

    // The two examples by which the scores of four-in-a-row solvers are usually explained.
    void convention_examples_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("score");
        // Red's two discs in the bottom row become an open three: red's fourth disc wins.
        QTest::newRow("4455: red wins with its fourth disc") << "4455" << 18;
        // Yellow cannot stop red's seventh disc.
        QTest::newRow("44455554221: yellow loses to red's seventh disc") << "44455554221" << -15;
    }
    void convention_examples() {
        QFETCH(QString, moves);
        QFETCH(int, score);
        const Sequence sequence = play_sequence(moves.toStdString());
        QCOMPARE(sequence.fault, SequenceFault::None);
        Solver solver(20, nullptr);
        QCOMPARE(solver.solve(sequence.position), std::optional<int>(score));
    }

    // A position and its mirror image have the same score, and the columns swap sides; middle
    // games, where the table and the move order matter most.
    void mirror_images_score_alike() {
        common::Random random(42);
        Solver solver(20, nullptr);
        int compared = 0;
        for (int game = 0; game < 12; ++game) {
            const auto position = played_position(random, random.uniform_int(18, 26));
            if (!position)
                continue;
            QVERIFY(position->mirrored_key() != position->key());
            const auto analysis = solver.analyse(*position);
            Solver fresh(20, nullptr);
            const auto mirror = fresh.analyse(position->mirrored());
            QVERIFY(analysis && mirror);
            QCOMPARE(analysis_text(*mirror), analysis_text(mirrored(*analysis)));
            ++compared;
        }
        QVERIFY(compared >= 4);
    }

    // The best column found alone is the one the scores of all columns give, where several
    // columns often share the best score: middle games, each with a table of its own.
    void best_move_matches_the_analysis() {
        common::Random random(99);
        for (int game = 0; game < 16; ++game) {
            const auto position = played_position(random, random.uniform_int(15, 30));
            if (!position)
                continue;
            Solver solver(20, nullptr);
            const auto analysis = solver.analyse(*position);
            Solver fresh(20, nullptr);
            const auto move = fresh.best_move(*position);
            const QByteArray text = QByteArray::fromStdString(position->board().to_string());
            QVERIFY2(analysis && move, text.constData());
            QVERIFY2(move->column == analysis->best_column && move->score == analysis->score,
                     text.constData());
        }
    }

    // H's answer: the best column, who wins and in how many of the winner's own discs.
    void perfect_hint_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("winner");
        QTest::addColumn<int>("discs");
        QTest::newRow("yellow wins at once")
            << ".R...../YYR..R./YRYYRYR/RRYRYYR/RYYYRRY/RRRYYYR" << 4 << YELLOW << 1;
        QTest::newRow("yellow wins with its second disc from here")
            << "...R.R./.R.Y.Y./YYRYRYY/RRYYRRR/YRRRYYY/RRYYRYR" << 4 << YELLOW << 2;
        QTest::newRow("yellow loses to red's fourth disc from here")
            << "..YR.RY/..RR.YY/YRYY.RY/YYRR.YR/RRRY.YR/RYRRYRY" << 4 << RED << 4;
        QTest::newRow("a draw") << "Y.....R/RYYR.YY/YRRRYRY/RYYYRRY/RYRYRYR/YYRRRYR" << 3 << EMPTY << 0;
    }
    void perfect_hint() {
        QFETCH(QString, cells);
        QFETCH(int, column);
        QFETCH(int, winner);
        QFETCH(int, discs);
        const Board board = grid(cells.toLatin1().constData());
        Solver solver(20, nullptr);
        const PerfectHint hint = plopline::perfect_hint(solver, board, side_to_move(board), {});
        QVERIFY(hint.solved);
        QCOMPARE(hint.column, column);
        QCOMPARE(hint.winner, winner);
        QCOMPARE(hint.discs_to_win, discs);
    }

    // Out of time, H falls back on the Master level's column and says it is a guess; called off,
    // it gives nothing, since nobody waits for it.
    void perfect_hint_guesses_without_time() {
        const Board board = play_sequence(MIDDLE_GAME).position.board();
        SolveLimits short_of_time;
        short_of_time.max_nodes = 1;
        Solver solver(20, nullptr);
        const PerfectHint hint = plopline::perfect_hint(solver, board, side_to_move(board), short_of_time);
        QVERIFY(!hint.solved);
        QCOMPARE(hint.column, hint_column(board, side_to_move(board)));
        QVERIFY(hint.column >= 0);

        std::atomic<bool> stop = true;
        SolveLimits called_off;
        called_off.stop = &stop;
        const PerfectHint none = plopline::perfect_hint(solver, board, side_to_move(board), called_off);
        QVERIFY(!none.solved);
        QCOMPARE(none.column, -1);
    }

    void perfect_hint_on_a_finished_game_data() {
        QTest::addColumn<QString>("cells");
        QTest::newRow("won") << "......./......./......./......./YYY..../RRRR...";
        QTest::newRow("full") << FULL_NO_LINE;
    }
    void perfect_hint_on_a_finished_game() {
        QFETCH(QString, cells);
        const Board board = grid(cells.toLatin1().constData());
        Solver solver(20, nullptr);
        const PerfectHint hint = plopline::perfect_hint(solver, board, side_to_move(board), {});
        QCOMPARE(hint.column, -1);
        QVERIFY(!hint.solved);
    }

    void sequences_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<SequenceFault>("fault");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("discs");
        QTest::newRow("the empty grid") << "" << SequenceFault::None << -1 << 0;
        QTest::newRow("four discs") << "4455" << SequenceFault::None << -1 << 4;
        QTest::newRow("a column filled to the top") << "111111" << SequenceFault::None << -1 << 6;
        QTest::newRow("a seventh disc in a column") << "1111112" << SequenceFault::None << -1 << 7;
        QTest::newRow("a full column") << "1111111" << SequenceFault::FullColumn << 6 << 6;
        QTest::newRow("8 is no column") << "448" << SequenceFault::NotAColumn << 2 << 2;
        QTest::newRow("0 is no column") << "0" << SequenceFault::NotAColumn << 0 << 0;
        QTest::newRow("a letter") << "44a5" << SequenceFault::NotAColumn << 2 << 2;
        QTest::newRow("a space") << "4 4" << SequenceFault::NotAColumn << 1 << 1;
        QTest::newRow("the last move wins") << "4455667" << SequenceFault::Won << 6 << 7;
        QTest::newRow("a move after the win") << "44556677" << SequenceFault::AfterWin << 7 << 7;
        QTest::newRow("a bad character after the win") << "4455667x" << SequenceFault::NotAColumn << 7 << 7;
    }
    void sequences() {
        QFETCH(QString, moves);
        QFETCH(SequenceFault, fault);
        QFETCH(int, index);
        QFETCH(int, discs);
        const Sequence sequence = play_sequence(moves.toStdString());
        QCOMPARE(sequence.fault, fault);
        QCOMPARE(sequence.index, index);
        QCOMPARE(sequence.position.moves(), discs);
    }

    // The bit sets hold the grid the Board holds, the bottom row at the bottom.
    void board_round_trip() {
        const char* text = "......./......./......./...Y.../...RY../..RRY..";
        const Sequence sequence = play_sequence("453544");
        QCOMPARE(sequence.fault, SequenceFault::None);
        QCOMPARE(sequence.position.board(), grid(text));
        QCOMPARE(sequence.position.to_move(), RED);
        QCOMPARE(position_of(text).key(), sequence.position.key());
        const char* mirror = "......./......./......./...Y.../..YR.../..YRR..";
        QCOMPARE(sequence.position.mirrored().board(), grid(mirror));
        QCOMPARE(sequence.position.mirrored_key(), position_of(mirror).key());
    }

    void discs_to_win_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("discs");
        QTest::newRow("red's fourth disc, red has two") << 18 << 4 << 2;
        QTest::newRow("red's seventh disc, yellow to move") << -15 << 11 << 1;
        QTest::newRow("yellow's last disc, yellow to move") << 1 << 41 << 1;
        QTest::newRow("red's tenth disc on the empty grid") << 12 << 0 << 10;
        QTest::newRow("yellow's tenth disc, red to move after two") << -12 << 2 << 9;
    }
    void discs_to_win() {
        QFETCH(int, score);
        QFETCH(int, moves);
        QFETCH(int, discs);
        QCOMPARE(plopline::discs_to_win(score, moves), discs);
    }

    // A search that gives up says so, and leaves nothing in the table that spoils the next one:
    // whenever it is cut short, the same solver answers right afterwards.
    void limits_end_a_search_data() {
        QTest::addColumn<QString>("moves");
        QTest::newRow("a middle game") << MIDDLE_GAME;
        QTest::newRow("a lost middle game") << "57562415341611";
    }
    void limits_end_a_search() {
        QFETCH(QString, moves);
        const BitPosition position = play_sequence(moves.toStdString()).position;
        Solver probe(20, nullptr);
        const int expected = *probe.solve(position);
        const std::int64_t needed = probe.nodes();
        QVERIFY(needed > 20000);

        for (std::int64_t budget = 500; budget < needed; budget *= 3) {
            Solver solver(20, nullptr);
            SolveLimits few;
            few.max_nodes = budget;
            QCOMPARE(solver.solve(position, few), std::nullopt);
            QCOMPARE(solver.solve(position), std::optional<int>(expected));
        }
        Solver solver(20, nullptr);
        SolveLimits few;
        few.max_nodes = needed / 2;
        QVERIFY(!solver.analyse(position, few));

        std::atomic<bool> stop = true;
        SolveLimits stopped;
        stopped.stop = &stop;
        Solver other(20, nullptr);
        QCOMPARE(other.solve(position, stopped), std::nullopt);
        QCOMPARE(other.solve(position), std::optional<int>(expected));
    }

    // A position the search finds in the book is not searched further: a book of the true scores
    // gives the same score in far fewer positions, and a book's score is taken as it stands.
    void the_book_is_asked() {
        const BitPosition position = play_sequence(MIDDLE_GAME).position;
        const int depth = position.moves() + 1;
        Solver plain(20, nullptr);
        const int score = *plain.solve(position);

        std::vector<OpeningBook::Entry> entries;
        std::optional<int> quiet; // a column after which the opponent has no line to make at once
        for (int col = 0; col < COLS; ++col) {
            if (!position.can_play(col) || position.is_winning_move(col))
                continue;
            BitPosition next = position;
            next.play(col);
            Solver child(20, nullptr);
            // Stored under the mirror image's key where that is the smaller one.
            entries.push_back({std::min(next.key(), next.mirrored_key()), *child.solve(next)});
            if (!quiet && !next.can_win_next())
                quiet = col;
        }
        QVERIFY(quiet);
        const OpeningBook book(depth, entries);
        Solver booked(20, &book);
        QCOMPARE(booked.solve(position), std::optional<int>(score));
        QVERIFY(booked.nodes() < plain.nodes() / 10);

        BitPosition next = position;
        next.play(*quiet);
        std::vector<OpeningBook::Entry> wrong = entries;
        int told = 0;
        for (auto& entry : wrong)
            if (entry.key == std::min(next.key(), next.mirrored_key())) {
                told = entry.score == 3 ? 4 : 3;
                entry.score = told;
            }
        const OpeningBook wrong_book(depth, wrong);
        Solver misled(20, &wrong_book);
        const auto analysis = misled.analyse(position);
        QVERIFY(analysis);
        QCOMPARE(analysis->columns[static_cast<std::size_t>(*quiet)], std::optional<int>(-told));
    }

    void book_positions_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("count");
        QTest::newRow("the empty grid") << 0 << 1;
        QTest::newRow("one disc: seven columns, three pairs of mirror images") << 1 << 4;
        // Of the 49 grids only the two discs in the centre column are their own mirror image.
        QTest::newRow("two discs") << 2 << 25;
    }
    void book_positions() {
        QFETCH(int, depth);
        QFETCH(int, count);
        QCOMPARE(static_cast<int>(plopline::book_positions(depth).size()), count);
    }

    void book_entries_pack() {
        for (const int score : {MIN_SCORE, -1, 0, 7, MAX_SCORE}) {
            const OpeningBook::Entry entry{(std::uint64_t{1} << 48) + 12345, score};
            const OpeningBook::Entry back = OpeningBook::unpack(OpeningBook::pack(entry));
            QCOMPARE(back.key, entry.key);
            QCOMPARE(back.score, entry.score);
        }
    }

    // The book the program carries: an entry for each position of its depth a search can ask
    // about, every entry that a short search settles settled alike, and the known result of the
    // empty grid: red wins, with its last disc.
    void builtin_book() {
        const OpeningBook& book = OpeningBook::builtin();
        if (book.depth() < 0)
            QSKIP("no opening book is built in");
        const std::vector<BitPosition> positions = plopline::book_positions(book.depth());
        QCOMPARE(book.size(), positions.size());
        Solver solver(20, nullptr);
        for (const BitPosition& position : positions) {
            const auto score = book.find(position);
            QVERIFY(score);
            QCOMPARE(book.find(position.mirrored()), score);
            SolveLimits quick;
            quick.max_nodes = 5000;
            if (const auto solved = solver.solve(position, quick))
                QCOMPARE(*solved, *score);
        }
        Solver booked(20, &book);
        QCOMPARE(booked.solve(BitPosition()), std::optional<int>(1));
    }
};

QTEST_MAIN(TestSolver)
#include "test_plopline_solver.moc"
