#include "chess/rules/position.h"

#include <QtTest>

using namespace chess;

namespace {
Position at(const QString& fen) {
    return fen.isEmpty() ? Position() : Position::from_fen(fen.toStdString()).value();
}

// Plays SAN moves; false if one of them is not legal.
bool play(Position& position, const QStringList& sans) {
    for (const QString& san : sans) {
        const auto move = position.parse_san(san.toStdString());
        if (!move || !position.push(*move))
            return false;
    }
    return true;
}

const QStringList KNIGHT_DANCE = {"Nf3", "Nf6", "Ng1", "Ng8"};
const QStringList KING_DANCE = {"Ke2", "Ke7", "Ke1", "Ke8"};
} // namespace

// The draws a player may claim: threefold repetition and the fifty-move rule, from the rules library.
class TestChessDraws : public QObject {
    Q_OBJECT
private slots:
    void repetitions_are_counted_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<int>("repetitions");
        QTest::newRow("start") << QString() << QStringList{} << 1;
        QTest::newRow("knights out and back") << QString() << KNIGHT_DANCE << 2;
        QTest::newRow("knights out and back twice") << QString() << KNIGHT_DANCE + KNIGHT_DANCE << 3;
        QTest::newRow("one move short of the third")
            << QString() << KNIGHT_DANCE + KNIGHT_DANCE.mid(0, 3) << 2;
        // The kings leave their squares and come back without the right to castle: the first
        // position never comes again, the later one does.
        QTest::newRow("castling rights lost") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1" << KING_DANCE << 1;
        QTest::newRow("castling rights lost, then repeated")
            << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1" << KING_DANCE + KING_DANCE + KING_DANCE << 3;
        // After e4 Black could take en passant; the same squares later, without that capture, are
        // another position.
        QTest::newRow("en passant possible once")
            << "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1"
            << QStringList{"e4", "Ke7", "Ke2", "Ke8", "Ke1", "Ke7", "Ke2", "Ke8", "Ke1"} << 2;
        // An en passant square that no pawn can take on changes nothing.
        QTest::newRow("en passant square without a capture")
            << "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1" << QStringList{"e4", "Ke7", "Ke2", "Ke8", "Ke1"} << 2;
        // A pawn move is never undone: the knights at home twice before it are another position.
        QTest::newRow("pawn move between")
            << QString() << QStringList{"Nf3", "Nf6", "Ng1", "Ng8", "e3", "Nf6", "Nf3", "Ng8", "Ng1"} << 2;
    }
    void repetitions_are_counted() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(int, repetitions);
        Position position = at(fen);
        QVERIFY(play(position, moves));
        QCOMPARE(position.repetitions(), repetitions);
        QCOMPARE(position.is_threefold_repetition(), repetitions >= 3);
    }

    void repetition_keys_tell_positions_apart() {
        // The same position reached by other move orders has one key.
        Position a, b;
        QVERIFY(play(a, {"e4", "e5", "Nf3", "Nc6"}));
        QVERIFY(play(b, {"Nf3", "Nc6", "e4", "e5"}));
        QVERIFY(a.fen() != b.fen()); // the en passant square of the last pawn move differs
        QCOMPARE(a.repetition_key(), b.repetition_key());
        // Side to move, castling rights and a possible en passant capture each change it.
        QVERIFY(at("4k3/8/8/8/8/8/8/4K2R w K - 0 1").repetition_key() !=
                at("4k3/8/8/8/8/8/8/4K2R w - - 0 1").repetition_key());
        QVERIFY(at("4k3/8/8/8/8/8/8/4K2R w - - 0 1").repetition_key() !=
                at("4k3/8/8/8/8/8/8/4K2R b - - 0 1").repetition_key());
        QVERIFY(at("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1").repetition_key() !=
                at("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1").repetition_key());
        QCOMPARE(at("4k3/8/8/3p4/8/8/8/4K3 w - d6 0 1").repetition_key(),
                 at("4k3/8/8/3p4/8/8/8/4K3 w - - 0 1").repetition_key());
    }

    void fifty_moves_need_a_clock_of_100_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<int>("clock");
        QTest::addColumn<bool>("claim");
        const QString at_99 = "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80";
        QTest::newRow("99") << at_99 << QStringList{} << 99 << false;
        QTest::newRow("100 after a rook move") << at_99 << QStringList{"Ra2"} << 100 << true;
        QTest::newRow("a pawn move starts again") << at_99 << QStringList{"e4"} << 0 << false;
        QTest::newRow("a capture starts again")
            << "r3k3/8/8/8/8/8/4P3/4K2R w - - 99 80" << QStringList{"Rh8+", "Kd7", "Rxa8"} << 0 << false;
        QTest::newRow("read as 100") << "4k3/8/8/8/8/8/4P3/R3K3 w - - 100 80" << QStringList{} << 100 << true;
        QTest::newRow("from the start") << QString() << KNIGHT_DANCE << 4 << false;
    }
    void fifty_moves_need_a_clock_of_100() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(int, clock);
        QFETCH(bool, claim);
        Position position = at(fen);
        QVERIFY(play(position, moves));
        QCOMPARE(position.halfmove_clock(), clock);
        QCOMPARE(position.is_fifty_moves(), claim);
    }

    void taking_back_restores_the_clock() {
        Position position = at("4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80");
        QVERIFY(play(position, {"Ra2"}));
        QVERIFY(position.is_fifty_moves());
        position.pop();
        QCOMPARE(position.halfmove_clock(), 99);
        QVERIFY(!position.is_fifty_moves());
        QVERIFY(play(position, {"e3"}));
        QCOMPARE(position.halfmove_clock(), 0);
        position.pop();
        QCOMPARE(position.halfmove_clock(), 99);
    }
};

QTEST_MAIN(TestChessDraws)
#include "test_chess_draws.moc"
