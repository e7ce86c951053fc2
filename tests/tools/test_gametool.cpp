// Drives the built gametool program: an answer for each command, and exit status 2 with one line
// on standard error for each kind of bad input.
#include <QProcess>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run(const QStringList& args) {
    QProcess process;
    process.start(GAMETOOL_PATH, args);
    if (!process.waitForFinished(120000)) {
        process.kill();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList words(const char* text) {
    return QString(text).split(' ', Qt::SkipEmptyParts);
}

} // namespace

class TestGametool : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("puzzle, fifteen moves") << words("puzzle 1 2 3 4 13 5 7 8 6 9 11 12 10 14 0 15")
                                               << "10 9 8 4 5 9 10 14 13 12 8 9 13 14 15";
        QTest::newRow("puzzle, goal") << words("puzzle 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0") << "";
        QTest::newRow("fourinarow, opening answered in the centre")
            << words("fourinarow Master 000000000000000000000000000000000000010000") << "3";
        QTest::newRow("fourinarow, Medium wins before it blocks")
            << QStringList{"fourinarow", "Medium", "000000000000000000000000000210000021110002"} << "6";
        QTest::newRow("tiles, two twos merge left")
            << words("tiles 2 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0") << "Left";
        QTest::newRow("tiles, stuck board") << words("tiles 2 4 2 4 4 2 4 2 2 4 2 4 4 2 4 2") << "none";
        QTest::newRow("noughts, Hard takes the centre") << words("noughts Hard X........") << "1 1";
        QTest::newRow("noughts, win before block") << words("noughts Medium XX.OO.X..") << "1 2";
        QTest::newRow("noughts, finished game") << words("noughts Easy XXXOO....") << "none";
        QTest::newRow("perft, start depth 3") << words("perft startpos 3") << "8902";
        QTest::newRow("perft, Kiwipete depth 2")
            << QStringList{"perft", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                           "2"}
            << "2039";
        QTest::newRow("san, opening")
            << words("san startpos e2e4 e7e5 g1f3 b8c6 f1b5") << "e4 e5 Nf3 Nc6 Bb5";
        QTest::newRow("san, promotion with mate")
            << QStringList{"san", "k7/4P3/1K6/8/8/8/8/8 w - - 0 1", "e7e8q"} << "e8=Q#";
        QTest::newRow("status, fool's mate")
            << QStringList{"status", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"}
            << "Checkmate! Black Wins";
        QTest::newRow("status, bare kings")
            << QStringList{"status", "8/8/4k3/8/8/3K4/8/8 w - - 0 1"} << "Draw by Insufficient Material";
        QTest::newRow("status, start") << words("status startpos") << "White to Move";
    }
    void answers() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run r = run(args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, expected + "\n");
    }

    void seed_repeats_the_random_levels() {
        const QStringList args = words("--seed 7 fourinarow Easy 000000000000000000000000000000000000000001");
        const Run first = run(args);
        QCOMPARE(first.status, 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(run(args).out, first.out);
    }

    void bad_input_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << words("dance");
        QTest::newRow("seed without a number") << words("--seed");
        QTest::newRow("puzzle, fifteen values") << words("puzzle 1 2 3 4 5 6 7 8 9 10 11 12 13 14 0");
        QTest::newRow("puzzle, not a permutation") << words("puzzle 1 1 3 4 5 6 7 8 9 10 11 12 13 14 15 0");
        QTest::newRow("puzzle, a word") << words("puzzle 1 2 3 4 5 6 7 8 9 10 11 12 13 14 x 0");
        QTest::newRow("puzzle, unsolvable") << words("puzzle 1 2 3 4 5 6 7 8 9 10 11 12 13 15 14 0");
        QTest::newRow("fourinarow, unknown level")
            << words("fourinarow Local 000000000000000000000000000000000000010000");
        QTest::newRow("fourinarow, digit 3")
            << words("fourinarow Hard 000000000000000000000000000000000000030000");
        QTest::newRow("fourinarow, 41 cells")
            << words("fourinarow Hard 00000000000000000000000000000000000001000");
        QTest::newRow("fourinarow, floating disc")
            << words("fourinarow Hard 100000000000000000000000000000000000000000");
        QTest::newRow("fourinarow, red to move")
            << words("fourinarow Hard 000000000000000000000000000000000000000000");
        QTest::newRow("fourinarow, already won")
            << words("fourinarow Hard 000000000000000000000000000022200001111000");
        QTest::newRow("tiles, a three") << words("tiles 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
        QTest::newRow("tiles, too few") << words("tiles 2 2");
        QTest::newRow("noughts, letter Z") << words("noughts Hard XZ.......");
        QTest::newRow("noughts, O to move impossible") << words("noughts Hard XX.......");
        QTest::newRow("noughts, unknown level") << words("noughts Master X........");
        QTest::newRow("perft, malformed FEN")
            << QStringList{"perft", "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "1"};
        QTest::newRow("perft, negative depth") << words("perft startpos -1");
        QTest::newRow("perft, absurd depth") << words("perft startpos 40");
        QTest::newRow("perft, depth beyond 64 bits") << words("perft startpos 99999999999999999999999");
        QTest::newRow("san, illegal move") << words("san startpos e2e5");
        QTest::newRow("san, malformed move") << words("san startpos zz");
        QTest::newRow("status, two arguments") << words("status startpos startpos");
    }
    void bad_input() {
        QFETCH(QStringList, args);
        const Run r = run(args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
        QVERIFY(r.err.startsWith("gametool: "));
        QCOMPARE(r.err.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestGametool)
#include "test_gametool.moc"
