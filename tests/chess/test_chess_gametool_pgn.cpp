// `gametool pgn`: a PGN game on standard input gives the FEN after its last move; bad input gives
// exit status 2 and one line on standard error.
#include <QProcess>
#include <QtTest>

// Each row starts the program afresh, feeds it the row's text and compares exit status, standard
// output and standard error in full, so text on the wrong stream fails as well.
class TestChessGametoolPgn : public QObject {
    Q_OBJECT
private slots:
    void final_position_or_one_error_line_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The comment in braces and the variation in brackets must leave no trace: the FEN has the
        // knight on c6, a clock of 2 after Nf3 and Nc6, and move number 3.
        QTest::newRow("a short game")
            << "[Event \"Casual game\"]\n\n1. e4 e5 2. Nf3 {the usual} Nc6 (2... d6) *\n"
            << 0 << "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3\n"
            << "";
        // 60... a4 raises the move number to 61 and 61. f8=Q# leaves it there; both are pawn
        // moves, so the clock stays 0.
        QTest::newRow("set up from FEN")
            << "[SetUp \"1\"]\n[FEN \"7k/5P2/6K1/p7/8/8/8/8 b - - 0 60\"]\n60... a4 61. f8=Q# 1-0\n"
            << 0 << "5Q1k/8/6K1/8/p7/8/8/8 b - - 0 61\n"
            << "";
        QTest::newRow("an illegal move")
            << "1. e4 e5 2. Ke3\n"
            << 2 << ""
            << "gametool: bad PGN: move 2 for White: \"Ke3\" is not a legal move here\n";
        QTest::newRow("nothing") << "" << 2 << ""
                                 << "gametool: bad PGN: no PGN game in the text\n";
        // A NUL once made the reader spin on the same spot for ever.
        QTest::newRow("a NUL byte") << QString("1. e4 e5 %1 2. Nf3 *").arg(QChar(0)) << 2 << ""
                                    << "gametool: bad PGN: move 2 for White: cannot read \"\\x00\" as a move "
                                       "in algebraic notation\n";
        // Encoded as UTF-8, the mark becomes three bytes in front of the first move number.
        QTest::newRow("a byte-order mark, then coordinates")
            << QChar(0xFEFF) + QString("1. e2e4 e7e5 2. g1f3 *\n") << 0
            << "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2\n"
            << "";
    }
    void final_position_or_one_error_line() {
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess process;
        process.start(GAMETOOL_PATH, {"pgn"});
        QVERIFY(process.waitForStarted());
        process.write(input.toUtf8());
        // This gives the program its end of input. Without it a program that reads to the end
        // would keep waiting, and waitForFinished would time out.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), status);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err);
    }
};

QTEST_MAIN(TestChessGametoolPgn)
#include "test_chess_gametool_pgn.moc"
