/*
 * Counts leaf nodes of the legal move tree from fixed positions and compares them with tables,
 * then repeats some counts with push and pop alone. Qt Test calls each _data slot before the slot
 * of the same name and runs that slot once per row. Both tests parse a FEN into a Position and
 * hand it to chess::perft; the second also gives it to walk, so a difference there points at the
 * public calls, not at the tables.
 */
#include "chess/rules/position.h"

#include <QtTest>

using chess::Position;

namespace {
const char* const START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
const char* const POSITION_3 = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
const char* const POSITION_4 = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
// POSITION_4 with the ranks flipped and the colours swapped, so its tree has the same size and it
// shares the table of counts.
const char* const POSITION_4_MIRRORED = "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1";
const char* const POSITION_5 = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
const char* const POSITION_6 = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";

// The same count walked through the public calls only: legal_moves, push and pop. Each pop must
// give back the very position, FEN for FEN.
quint64 walk(Position& position, int depth) {
    // The position itself is the one leaf, which makes depth 1 equal the number of legal moves.
    if (depth == 0)
        return 1;
    quint64 nodes = 0;
    const std::string fen = position.fen();
    for (const chess::Move& move : position.legal_moves()) {
        // A refused push gives up the whole node with 0, so the failure reaches the root as a
        // total below the perft count.
        if (!position.push(move))
            return 0;
        nodes += walk(position, depth - 1);
        // The operands run left to right: pop has already restored the position when its FEN is
        // compared.
        if (position.pop() != move || position.fen() != fen)
            return 0;
    }
    return nodes;
}
} // namespace

// Leaf counts of the legal move tree against the published figures of the six standard test
// positions: castling, en passant, promotions, pins and checks all show up within a few plies.
class TestChessPerft : public QObject {
    Q_OBJECT
private slots:
    void published_counts_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<int>("depth");
        QTest::addColumn<quint64>("nodes");
        const quint64 start[] = {20, 400, 8902, 197281, 4865609};
        const quint64 kiwipete[] = {48, 2039, 97862, 4085603};
        const quint64 third[] = {14, 191, 2812, 43238, 674624};
        const quint64 fourth[] = {6, 264, 9467, 422333};
        const quint64 fifth[] = {44, 1486, 62379, 2103487};
        const quint64 sixth[] = {46, 2079, 89890, 3894594};
        auto rows = [](const char* name, const char* fen, const quint64* counts, int depths) {
            // counts is a bare pointer, so depths must not exceed the array's length. Depth d sits
            // at index d - 1: "start depth 3" expects start[2], 8902.
            for (int d = 1; d <= depths; ++d)
                QTest::addRow("%s depth %d", name, d) << QString(fen) << d << counts[d - 1];
        };
        rows("start", START, start, 5);
        rows("kiwipete", KIWIPETE, kiwipete, 4);
        rows("position 3", POSITION_3, third, 5);
        rows("position 4", POSITION_4, fourth, 4);
        rows("position 4 mirrored", POSITION_4_MIRRORED, fourth, 4);
        rows("position 5", POSITION_5, fifth, 4);
        rows("position 6", POSITION_6, sixth, 4);
        QTest::newRow("depth 0 counts the root") << QString(START) << 0 << quint64{1};
    }
    void published_counts() {
        QFETCH(QString, fen);
        QFETCH(int, depth);
        QFETCH(quint64, nodes);
        const auto position = Position::from_fen(fen.toStdString());
        QVERIFY(position);
        QCOMPARE(chess::perft(*position, depth), nodes);
    }

    void public_calls_agree_with_perft_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<int>("depth");
        // These depths stop one short of the deepest table row; walk builds a FEN at each inner
        // node and after each pop.
        QTest::newRow("kiwipete") << QString(KIWIPETE) << 3;
        QTest::newRow("position 3") << QString(POSITION_3) << 4;
        QTest::newRow("position 4") << QString(POSITION_4) << 3;
        QTest::newRow("position 5") << QString(POSITION_5) << 3;
    }
    void public_calls_agree_with_perft() {
        QFETCH(QString, fen);
        QFETCH(int, depth);
        auto position = Position::from_fen(fen.toStdString());
        QVERIFY(position);
        const quint64 expected = chess::perft(*position, depth);
        QCOMPARE(walk(*position, depth), expected);
        // Equal counts alone would not show a push left behind at the root.
        QVERIFY(position->move_stack().empty());
    }
};

QTEST_GUILESS_MAIN(TestChessPerft)
#include "test_chess_perft.moc"
