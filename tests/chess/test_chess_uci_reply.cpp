#include "chess/uci_reply.h"

#include <QtTest>

using namespace chess;

namespace {

// A reply in one line, so that each row states what it expects in the words of the protocol.
QString described(const UciReply& reply) {
    if (std::holds_alternative<UciReady>(reply))
        return "ready";
    if (const auto* best = std::get_if<UciBestMove>(&reply))
        return "bestmove " + QString::fromStdString(best->move);
    if (const auto* score = std::get_if<UciScore>(&reply))
        return QString("score %1 %2%3")
            .arg(score->mate ? "mate" : "cp")
            .arg(score->value)
            .arg(score->bound ? " bound" : "");
    return "nothing";
}

} // namespace

// The lines a UCI engine writes, read one at a time: what the window acts on, and nothing from
// the rest, however garbled.
class TestChessUciReply : public QObject {
    Q_OBJECT
private slots:
    void lines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reply");
        QTest::newRow("ready") << QByteArray("uciok") << "ready";
        QTest::newRow("ready, with its line end") << QByteArray("uciok\r\n") << "ready";
        QTest::newRow("best move") << QByteArray("bestmove e2e4") << "bestmove e2e4";
        QTest::newRow("best move with a ponder move")
            << QByteArray("bestmove e7e8q ponder a2a1") << "bestmove e7e8q";
        QTest::newRow("best move, words parted by tabs and runs of spaces")
            << QByteArray(" bestmove \t  g1f3  ") << "bestmove g1f3";
        QTest::newRow("no move to be had") << QByteArray("bestmove (none)") << "bestmove (none)";
        QTest::newRow("best move without its move") << QByteArray("bestmove") << "bestmove ";
        QTest::newRow("a longer command is another command") << QByteArray("bestmoves e2e4") << "nothing";
        QTest::newRow("score in centipawns")
            << QByteArray("info depth 12 seldepth 15 multipv 1 score cp 35 nodes 10240 pv e2e4 e7e5")
            << "score cp 35";
        QTest::newRow("being mated") << QByteArray("info depth 20 score mate -3 pv e1e2") << "score mate -3";
        QTest::newRow("a bound only")
            << QByteArray("info depth 5 score cp -20 upperbound nodes 9") << "score cp -20 bound";
        QTest::newRow("an info line without a score")
            << QByteArray("info depth 3 currmove e2e4") << "nothing";
        QTest::newRow("score in the free text") << QByteArray("info string score cp 100") << "nothing";
        QTest::newRow("score without a number") << QByteArray("info score cp") << "nothing";
        QTest::newRow("score of an unknown unit") << QByteArray("info score pawns 3") << "nothing";
        QTest::newRow("score too large for a number")
            << QByteArray("info score cp 99999999999999") << "nothing";
        QTest::newRow("score with a stray sign") << QByteArray("info score cp +5") << "nothing";
        QTest::newRow("score with trailing letters") << QByteArray("info score mate 3x") << "nothing";
        QTest::newRow("the engine's name") << QByteArray("id name Some Engine 1.0") << "nothing";
        QTest::newRow("empty") << QByteArray() << "nothing";
        QTest::newRow("bytes of no protocol") << QByteArray("\0\xff\x01 bestmove", 12) << "nothing";
        QTest::newRow("a very long info line")
            << QByteArray("info ") + QByteArray("depth 1 ").repeated(100000) + "score cp 7"
            << "score cp 7";
        QTest::newRow("a very long move")
            << "bestmove " + QByteArray(100000, 'a') << "bestmove " + QString(100000, 'a');
    }
    void lines() {
        QFETCH(QByteArray, line);
        QFETCH(QString, reply);
        QCOMPARE(described(read_uci_reply(std::string_view(line.constData(), std::size_t(line.size())))),
                 reply);
    }
};

QTEST_GUILESS_MAIN(TestChessUciReply)
#include "test_chess_uci_reply.moc"
