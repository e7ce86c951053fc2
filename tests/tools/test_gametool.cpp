// Drives the built gametool program: an answer for each command, and exit status 2 with one line
// on standard error for each kind of bad input.
#include <QProcess>
#include <QtTest>

#include <optional>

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

// The next line a running program writes on `channel`, without its line break; nothing when none
// comes within two minutes, or the program ends without one.
std::optional<QString> next_line(QProcess& process, QProcess::ProcessChannel channel) {
    process.setReadChannel(channel);
    const QDeadlineTimer deadline(120000);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() ||
            (process.state() == QProcess::NotRunning && !process.waitForReadyRead(0)))
            return std::nullopt;
        process.waitForReadyRead(100);
    }
    return QString::fromUtf8(process.readLine()).chopped(1);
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
        // One merge on a full board: only Right can leave the new tile beside a 4 it merges with.
        QTest::newRow("tiles, the greedy move dies")
            << words("tiles 2 2 8 16 32 64 128 256 512 1024 2048 4096 8 16 32 64") << "Left";
        QTest::newRow("tiles --best, the move that can survive")
            << words("tiles --best 2 2 8 16 32 64 128 256 512 1024 2048 4096 8 16 32 64") << "Right";
        QTest::newRow("tiles --best, stuck board")
            << words("tiles --best 2 4 2 4 4 2 4 2 2 4 2 4 4 2 4 2") << "none";
        QTest::newRow("solve, yellow cannot stop red")
            << words("solve 44455554221") << "-15 -15 -15 -15 -15 -15 -15 -15";
        QTest::newRow("solve, two full columns")
            << words("solve 557264316422717766457645562117") << "5 4 4 5 3 4 - -";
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
        // The goal needs no search, and so none of the tables that take seconds to build.
        QTest::newRow("par, goal") << words("par 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0") << "";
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

    // With --best alone, boards come a line at a time and each answer is out before the next board
    // is sent; a bad line is reported with its number and the rest still answered.
    void tiles_best_answers_each_line_at_once() {
        QProcess process;
        process.start(GAMETOOL_PATH, {"tiles", "--best"});
        QVERIFY(process.waitForStarted());
        process.write("2 2 8 16 32 64 128 256 512 1024 2048 4096 8 16 32 64\n");
        QCOMPARE(next_line(process, QProcess::StandardOutput), std::optional<QString>("Right"));
        process.write("\n2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
        const std::optional<QString> error = next_line(process, QProcess::StandardError);
        QVERIFY(error && error->startsWith("gametool: line 3: "));
        process.write("2 4 2 4 4 2 4 2 2 4 2 4 4 2 4 2\n");
        QCOMPARE(next_line(process, QProcess::StandardOutput), std::optional<QString>("none"));
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }

    // solve with no sequence answers a sequence a line, each as soon as it is solved; a bad line is
    // reported with its number and the rest still answered.
    void solve_answers_each_line_at_once() {
        QProcess process;
        process.start(GAMETOOL_PATH, {"solve"});
        QVERIFY(process.waitForStarted());
        process.write("44455554221\n");
        QCOMPARE(next_line(process, QProcess::StandardOutput),
                 std::optional<QString>("-15 -15 -15 -15 -15 -15 -15 -15"));
        process.write("1111111\n");
        const std::optional<QString> error = next_line(process, QProcess::StandardError);
        QVERIFY(error && error->startsWith("gametool: line 2: "));
        process.write("\n557264316422717766457645562117\n");
        QCOMPARE(next_line(process, QProcess::StandardOutput), std::optional<QString>("5 4 4 5 3 4 - -"));
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.readAllStandardError(), QByteArray());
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
        QTest::newRow("tiles --best, a three") << words("tiles --best 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
        QTest::newRow("tiles --best, too many") << words("tiles --best 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2");
        QTest::newRow("solve, column 8") << words("solve 448");
        QTest::newRow("solve, a full column") << words("solve 1111111");
        QTest::newRow("solve, the game is won") << words("solve 4455667");
        QTest::newRow("solve, a move after the win") << words("solve 44556677");
        QTest::newRow("solve, two sequences") << words("solve 44 55");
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
        QTest::newRow("par, fifteen values") << words("par 1 2 3 4 5 6 7 8 9 10 11 12 13 14 0");
        QTest::newRow("par, a value twice") << words("par 1 1 3 4 5 6 7 8 9 10 11 12 13 14 15 0");
        QTest::newRow("par, 16") << words("par 1 2 3 4 5 6 7 8 9 10 11 12 13 14 16 0");
        QTest::newRow("par, unsolvable") << words("par 1 2 3 4 5 6 7 8 9 10 11 12 13 15 14 0");
    }
    void bad_input() {
        QFETCH(QStringList, args);
        const Run r = run(args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
        QVERIFY(r.err.startsWith("gametool: "));
        QCOMPARE(r.err.count('\n'), 1);
    }

    // What comes from outside is read with bounds and quoted back tamed: a line too long to be a
    // question is refused by its number without being held, and the lines after it are answered; a
    // byte-order mark before the first line is no move; an argument's control bytes and length never
    // reach the error line raw.
    void outside_text_is_read_with_bounds() {
        QProcess process;
        process.start(GAMETOOL_PATH, {"solve"});
        QVERIFY(process.waitForStarted());
        process.write("\xEF\xBB\xBF"
                      "4455\n");
        process.write(QByteArray(100 * 1024, '4') + "\n");
        process.write("44455554221\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 2);
        const QStringList answers =
            QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(answers.size(), 2);
        QVERIFY(answers[0].startsWith("18 "));
        QVERIFY(answers[1].startsWith("-15 "));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QString("gametool: line 2: longer than 65536 bytes\n"));

        const Run hostile = run({QString::fromLatin1("dance\x1B]0;owned\x07") + QString(100000, 'x')});
        QCOMPARE(hostile.status, 2);
        QVERIFY(hostile.err.startsWith("gametool: unknown command \"dance\\x1B]0;owned\\x07xxxx"));
        QVERIFY(!hostile.err.contains(QChar(0x1B)));
        QVERIFY(hostile.err.size() < 200);

        QProcess endless;
        endless.start(GAMETOOL_PATH, {"pgn"});
        QVERIFY(endless.waitForStarted());
        endless.write(QByteArray(5 * 1024 * 1024, ' '));
        endless.closeWriteChannel();
        QVERIFY(endless.waitForFinished(120000));
        QCOMPARE(endless.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(endless.readAllStandardError()),
                 QString("gametool: the game on standard input is longer than 4194304 bytes\n"));
    }

    // par with no values answers a board a line from standard input, each as soon as it is solved,
    // so that a program can send one board after another down a pipe and read each answer before
    // it sends the next. A bad line gets its error line, and the boards after it are still answered.
    void par_answers_each_line_at_once() {
        QProcess process;
        process.start(GAMETOOL_PATH, {"par"});
        QVERIFY(process.waitForStarted());
        process.write("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0\n");
        QCOMPARE(next_line(process, QProcess::StandardOutput), std::optional<QString>(""));
        process.write("1 1 3 4 5 6 7 8 9 10 11 12 13 14 15 0\n");
        const std::optional<QString> error = next_line(process, QProcess::StandardError);
        QVERIFY(error && error->startsWith("gametool: line 2: "));
        QCOMPARE(process.state(), QProcess::Running);
        process.write("\n1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0\n");
        QCOMPARE(next_line(process, QProcess::StandardOutput), std::optional<QString>(""));
        process.write("nine\n");
        QVERIFY(next_line(process, QProcess::StandardError).value_or("").startsWith("gametool: line 5: "));
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestGametool)
#include "test_gametool.moc"
