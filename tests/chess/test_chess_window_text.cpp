#include "chess/game_text.h"
#include "chess/numbered_moves.h"
#include "chess_move_text_fixtures.h"

#include <QtTest>
#include <algorithm>

using namespace chess;
using namespace chess_test;

namespace {
Position at(const QString& fen) {
    return Position::from_fen(fen.toStdString()).value();
}

Position after(std::initializer_list<const char*> sans) {
    Position position;
    for (const char* san : sans)
        position.push(position.parse_san(san).value());
    return position;
}

// A game written "FEN|e2e4 e7e5" (the start position when the FEN is left out): none, for the test
// to fail on, when the FEN or a move does not read.
std::optional<Position> game_of(const QString& text) {
    const QStringList parts = text.split('|');
    auto game = parts.size() > 1 ? Position::from_fen(parts[0].toStdString()) : std::optional(Position());
    for (const QString& move : parts.back().split(' ', Qt::SkipEmptyParts)) {
        if (!game)
            break;
        const auto read = game->parse_uci(move.toStdString());
        if (!read || !game->push(*read))
            game.reset();
    }
    return game;
}

QStringList as_list(const std::vector<std::string>& entries) {
    QStringList list;
    for (const std::string& e : entries)
        list << QString::fromStdString(e);
    return list;
}
} // namespace

// The status line and the numbered move list, worked out from positions without a window, and the
// list kept in step with a game that changes.
class TestChessWindowText : public QObject {
    Q_OBJECT
private slots:
    void status_names_the_first_test_that_holds_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("status");
        QTest::newRow("start") << QString::fromStdString(std::string(Position::START_FEN)) << "White to Move";
        QTest::newRow("black to move") << "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"
                                       << "Black to Move";
        QTest::newRow("fool's mate") << "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"
                                     << "Checkmate! Black Wins";
        QTest::newRow("back-rank mate of black") << "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"
                                                 << "Checkmate! White Wins";
        QTest::newRow("stalemate") << "k7/1R6/1K6/8/8/8/8/8 b - - 0 1"
                                   << "Stalemate! Game is Drawn";
        // King and bishop cannot mate, but having no move is what the player must be told.
        QTest::newRow("stalemate before too little material") << "k7/B7/1K6/8/8/8/8/8 b - - 0 1"
                                                              << "Stalemate! Game is Drawn";
        QTest::newRow("bare kings") << "8/8/8/4k3/8/8/8/4K3 w - - 0 1"
                                    << "Draw by Insufficient Material";
        QTest::newRow("king and knight") << "8/8/8/4k3/8/8/8/4KN2 b - - 0 1"
                                         << "Draw by Insufficient Material";
        QTest::newRow("king and rook is enough") << "8/8/8/4k3/8/8/8/4KR2 b - - 0 1"
                                                 << "Black to Move";
        QTest::newRow("white in check") << "4k3/8/8/8/8/8/8/4K2r w - - 0 1"
                                        << "White is in Check";
        QTest::newRow("black in check") << "rnbqkbnr/ppp2ppp/8/1B1pp3/4P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 3"
                                        << "Black is in Check";
        // Only the tests above end a game: a dead fifty-move clock changes nothing.
        QTest::newRow("fifty moves without capture") << "4k3/8/8/8/8/8/4P3/4K3 w - - 120 90"
                                                     << "White to Move";
    }
    void status_names_the_first_test_that_holds() {
        QFETCH(QString, fen);
        QFETCH(QString, status);
        QCOMPARE(QString::fromStdString(status_text(at(fen))), status);
    }

    void moves_are_numbered_in_pairs_data() {
        QTest::addColumn<QStringList>("sans");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("white's first") << QStringList{"e4"} << QStringList{"1. e4"};
        QTest::newRow("first pair") << QStringList{"e4", "e5"} << QStringList{"1. e4 e5"};
        QTest::newRow("second move opened")
            << QStringList{"e4", "e5", "Nf3"} << QStringList{"1. e4 e5", "2. Nf3"};
        QTest::newRow("fool's mate") << QStringList{"f3", "e5", "g4", "Qh4"}
                                     << QStringList{"1. f3 e5", "2. g4 Qh4#"};
        QTest::newRow("castling and check")
            << QStringList{"e4", "e5", "Nf3", "Nc6", "Bc4", "Nf6", "O-O", "Bc5", "Bxf7+"}
            << QStringList{"1. e4 e5", "2. Nf3 Nc6", "3. Bc4 Nf6", "4. O-O Bc5", "5. Bxf7+"};
    }
    void moves_are_numbered_in_pairs() {
        QFETCH(QStringList, sans);
        QFETCH(QStringList, entries);
        Position position;
        std::vector<std::string> built;
        for (qsizetype i = 0; i < sans.size(); ++i) {
            const Move move = position.parse_san(sans[i].toStdString()).value();
            const Position before = position;
            position.push(move);
            // The list grown move by move and the list rebuilt at once must agree.
            append_to_move_list(built, before.fullmove_number(), before.side_to_move(),
                                last_move_san(position));
        }
        QCOMPARE(as_list(built), entries);
        QCOMPARE(as_list(numbered_move_list(position)), entries);
        QCOMPARE(QString::fromStdString(join_lines(built)), entries.join('\n'));
    }

    // A game set up from FEN is numbered on from its own move number, Black's first move with dots.
    void numbering_starts_from_the_first_position_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("black first") << "7k/5P2/6K1/p7/8/8/8/8 b - - 0 60" << QStringList{"a5a4", "f7f8q"}
                                     << QStringList{"60... a4", "61. f8=Q#"};
        QTest::newRow("white first") << "4k3/8/8/8/8/8/4P3/4K3 w - - 3 12"
                                     << QStringList{"e2e4", "e8d7", "e1d2"}
                                     << QStringList{"12. e4 Kd7", "13. Kd2"};
    }
    void numbering_starts_from_the_first_position() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(QStringList, entries);
        Position game = at(fen);
        for (const QString& move : moves)
            QVERIFY(game.push(game.parse_uci(move.toStdString()).value()));
        QCOMPARE(as_list(numbered_move_list(game)), entries);
    }

    void tenth_move_keeps_its_number() {
        Position position = after({"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6",
                                   "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1"});
        const std::vector<std::string> list = numbered_move_list(position);
        QCOMPARE(list.size(), std::size_t(10));
        QCOMPARE(QString::fromStdString(list.back()), QString("10. Ng1"));
        // Repeating the position three times is not an end of the game here.
        QCOMPARE(QString::fromStdString(status_text(position)), QString("Black to Move"));
    }

    void san_is_written_in_the_position_before_the_move() {
        QCOMPARE(QString::fromStdString(last_move_san(Position())), QString());
        QCOMPARE(QString::fromStdString(last_move_san(after({"e4", "d5", "exd5"}))), QString("exd5"));
        // A game set up from FEN is written from its own first position.
        Position promoted = at("7k/P7/8/8/8/8/8/K7 w - - 0 1");
        promoted.push(promoted.parse_uci("a7a8q").value());
        QCOMPARE(QString::fromStdString(last_move_san(promoted)), QString("a8=Q+"));
        QCOMPARE(as_list(numbered_move_list(promoted)), QStringList{"1. a8=Q+"});
    }

    // Each row follows its games in turn with one list: after each, the list reads as the game's
    // own, the moves it kept are those the game shares with the one before, and each move written
    // anew was told with the position it was played in.
    void list_follows_the_game_data() {
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("moves played one by one")
            << QStringList{"", "e2e4", "e2e4 e7e5", "e2e4 e7e5 g1f3"} << QList<int>{0, 0, 1, 2};
        QTest::newRow("taken back, Black's move leaves its entry")
            << QStringList{"e2e4 e7e5 g1f3 b8c6", "e2e4 e7e5 g1f3", "e2e4 e7e5", "e2e4 e7e5 f1c4"}
            << QList<int>{0, 3, 2, 2};
        QTest::newRow("another line from the middle")
            << QStringList{"e2e4 e7e5 g1f3 b8c6", "e2e4 c7c5 g1f3"} << QList<int>{0, 1};
        QTest::newRow("a new game after one") << QStringList{"e2e4 e7e5", "", "d2d4"} << QList<int>{0, 0, 0};
        QTest::newRow("set up with Black to move, taken back to its start")
            << QStringList{"7k/5P2/6K1/p7/8/8/8/8 b - - 0 60|a5a4 f7f8q",
                           "7k/5P2/6K1/p7/8/8/8/8 b - - 0 60|a5a4", "7k/5P2/6K1/p7/8/8/8/8 b - - 0 60|",
                           "7k/5P2/6K1/p7/8/8/8/8 b - - 0 60|a5a4 f7f8n"}
            << QList<int>{0, 1, 0, 0};
        // The same moves from another start are another game: numbered from there, and what they
        // take is another piece.
        QTest::newRow("the same moves, another move number")
            << QStringList{"4k3/8/8/8/8/8/8/R3K3 w - - 0 1|a1a7 e8d8",
                           "4k3/8/8/8/8/8/8/R3K3 w - - 0 30|a1a7 e8d8"}
            << QList<int>{0, 0};
        QTest::newRow("the same moves, another piece taken")
            << QStringList{"4k3/8/8/8/3n4/8/8/3QK3 w - - 0 1|d1d4", "4k3/8/8/8/3b4/8/8/3QK3 w - - 0 1|d1d4"}
            << QList<int>{0, 0};
    }
    void list_follows_the_game() {
        QFETCH(QStringList, games);
        QFETCH(QList<int>, kept);
        NumberedMoves list;
        for (qsizetype i = 0; i < games.size(); ++i) {
            const auto game = game_of(games[i]);
            QVERIFY2(game, qPrintable(games[i]));
            std::vector<std::pair<std::string, Move>> told; // the position before, as FEN, and the move
            const std::size_t stayed = list.follow(*game, [&](const Position& before, const Move& move) {
                told.emplace_back(before.fen(), move);
            });
            QCOMPARE(int(stayed), kept[i]);
            QCOMPARE(list.size(), game->move_stack().size());
            // The moves after those kept, each in the position it was played in.
            QCOMPARE(told.size(), game->move_stack().size() - stayed);
            Position replayed = game->start_position();
            for (std::size_t m = 0; m < game->move_stack().size(); ++m) {
                const Move& move = game->move_stack()[m];
                if (m >= stayed) {
                    QCOMPARE(told[m - stayed].first, replayed.fen());
                    QVERIFY(told[m - stayed].second == move);
                }
                replayed.push(move);
            }
            QCOMPARE(as_list(list.entries()), as_list(numbered_move_list(*game)));
            // Each move's place holds its SAN, and the longest entry is the longest there is.
            Position before = game->start_position();
            for (std::size_t m = 0; m < list.size(); ++m) {
                const NumberedMoves::Place& place = list.place(m);
                QVERIFY(place.entry < list.entries().size());
                QCOMPARE(list.entries()[place.entry].substr(place.offset, place.length),
                         before.san(game->move_stack()[m]));
                before.push(game->move_stack()[m]);
            }
            std::size_t longest = 0;
            for (const std::string& entry : list.entries())
                longest = std::max(longest, entry.size());
            QCOMPARE(list.longest(), longest);
        }
    }

    // Playing on and taking back at the end of a long game writes only the moves that changed.
    void long_game_writes_only_its_end() {
        const char* const dance[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
        Position game;
        for (int i = 0; i < 2000; ++i)
            QVERIFY(game.push(*game.parse_uci(dance[i % 4])));
        NumberedMoves list;
        QCOMPARE(list.follow(game), std::size_t(0));
        int written = 0;
        const auto count = [&](const Position&, const Move&) { ++written; };
        game.pop();
        game.pop();
        QCOMPARE(list.follow(game, count), std::size_t(1998));
        QCOMPARE(written, 0);
        QVERIFY(game.push(*game.parse_uci("b1c3")));
        QCOMPARE(list.follow(game, count), std::size_t(1998));
        QCOMPARE(written, 1);
        QCOMPARE(as_list(list.entries()), as_list(numbered_move_list(game)));
        QCOMPARE(list.entries().back(), std::string("1000. Nc3"));
    }
};

QTEST_MAIN(TestChessWindowText)
#include "test_chess_window_text.moc"
