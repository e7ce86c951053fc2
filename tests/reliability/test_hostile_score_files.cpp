// The score file is shared with other programs and with players' editors: whatever stands in it,
// reading must neither crash nor hang, and every good line must still count.
#include "common/outside_text.h"
#include "common/random.h"
#include "common/scores.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <string>

#include <sys/stat.h>

using common::RecordKind;

namespace {

void write_file(const std::string& content) {
    std::ofstream out(common::SCORE_FILE, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string good_snake_line(int score) {
    return std::to_string(score) + ",2026-12-15 -- 10:00:00\n";
}

// Random bytes that cannot form a record: no comma, so no line in them has the fields of either kind.
std::string garbage(common::Random& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (auto& b : bytes) {
        b = static_cast<char>(random.uniform_int(0, 255));
        if (b == ',')
            b = ';';
    }
    return bytes;
}

} // namespace

class TestHostileScoreFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString start_dir;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        start_dir = QDir::currentPath();
    }
    void init() {
        QVERIFY(QDir::setCurrent(dir.path()));
        QFile::remove(common::SCORE_FILE);
        QDir(dir.path()).rmdir(common::SCORE_FILE);
    }
    void cleanup() { QDir::setCurrent(start_dir); }

    void two_processes_appending_at_once_give_whole_lines() {
        const QString appender = QCoreApplication::applicationDirPath() + "/score_appender";
        QProcess a, b;
        a.setWorkingDirectory(dir.path());
        b.setWorkingDirectory(dir.path());
        a.start(appender, {"doublix", "1000"});
        b.start(appender, {"snake", "1000"});
        QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        std::ifstream in(common::SCORE_FILE, std::ios::binary);
        std::string line;
        int lines = 0, doublix = 0, snake = 0;
        while (std::getline(in, line)) {
            ++lines;
            doublix += common::parse_score_line(line, RecordKind::Doublix).has_value();
            snake += common::parse_score_line(line, RecordKind::Snake).has_value();
        }
        QCOMPARE(lines, 2000);
        QCOMPARE(doublix, 1000);
        QCOMPARE(snake, 1000);
        QCOMPARE(common::load_scores(RecordKind::Doublix).size(), std::size_t(1000));
        QCOMPARE(common::load_scores(RecordKind::Snake).size(), std::size_t(1000));
    }

    void good_lines_count_among_hostile_bytes_data() {
        QTest::addColumn<int>("case_id");
        QTest::newRow("random bytes with NUL and invalid UTF-8") << 0;
        QTest::newRow("a line of one megabyte") << 1;
        QTest::newRow("numbers beyond 64 bits") << 2;
        QTest::newRow("NUL bytes inside lines") << 3;
        QTest::newRow("a record longer than a reader holds") << 4;
    }
    void good_lines_count_among_hostile_bytes() {
        QFETCH(int, case_id);
        common::Random random(static_cast<std::uint64_t>(case_id) + 11);
        std::string content;
        switch (case_id) {
        case 0:
            for (int i = 0; i < 50; ++i)
                content += garbage(random, 20000) + "\n" + good_snake_line(i) + "\xff\xfe\xc3\x28\n";
            break;
        case 1:
            content = good_snake_line(0) + std::string(1 << 20, '7') + ",2026-12-15 -- 10:00:00\n";
            for (int i = 1; i < 50; ++i)
                content += good_snake_line(i);
            break;
        case 2:
            content = "123456789012345678901234567890,2026-12-15 -- 10:00:00\n"
                      "18446744073709551616,2026-12-15 -- 10:00:00\n"
                      "2147483648,2026-12-15 -- 10:00:00\n";
            for (int i = 0; i < 50; ++i)
                content += good_snake_line(i);
            break;
        case 3:
            for (int i = 0; i < 50; ++i) {
                content += good_snake_line(i);
                content += std::string("12\0,2026-12-15 -- 10:00:00\n", 27);
                content += std::string("\0\0\0\n", 4);
            }
            break;
        case 4:
            for (int i = 0; i < 50; ++i)
                content += good_snake_line(i);
            content += "60," + std::string(common::LARGEST_TEXT, ' ') + "2026-12-15 -- 10:00:00\n";
            break;
        }
        write_file(content);
        const auto records = common::load_scores(RecordKind::Snake);
        QCOMPARE(records.size(), std::size_t(50));
        QCOMPARE(records.front().score, 49);
        QCOMPARE(records.back().score, 0);
    }

    void a_file_of_fifty_megabytes_is_read_to_its_end() {
        common::Random random(5);
        {
            std::ofstream out(common::SCORE_FILE, std::ios::binary);
            out << "5,3,2026-12-15 -- 10:00:00\n";
            const std::string chunk = garbage(random, 1 << 20);
            for (int i = 0; i < 50; ++i)
                out << chunk << '\n';
            out << "9,4,2026-12-15 -- 10:00:01\r\n";
        }
        const auto records = common::load_scores(RecordKind::Doublix, common::HIGH_SCORE_COUNT);
        QCOMPARE(records.size(), std::size_t(2));
        QCOMPARE(records[0].score, 9);
        QCOMPARE(records[1].moves, 3);
    }

    // Neither is waited on nor read without end: there are no records in them.
    void a_fifo_or_device_holds_no_records_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("fifo nobody writes") << "fifo";
        QTest::newRow("endless device") << "device";
    }
    void a_fifo_or_device_holds_no_records() {
        QFETCH(QString, state);
        if (state == "fifo")
            QCOMPARE(::mkfifo(common::SCORE_FILE, 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), common::SCORE_FILE));
        QVERIFY(common::load_scores(RecordKind::Snake).empty());
    }

    void an_unreadable_file_or_unwritable_place_is_silent() {
        // A directory where the file should be: it can be neither read nor appended to, even by root.
        QVERIFY(QDir(dir.path()).mkdir(common::SCORE_FILE));
        QVERIFY(common::load_scores(RecordKind::Snake).empty());
        common::save_score(RecordKind::Snake, 10);
        QVERIFY(QFileInfo(common::SCORE_FILE).isDir());
        QVERIFY(QDir(dir.path()).rmdir(common::SCORE_FILE));

        // A working directory that no longer exists cannot be written to either.
        QTemporaryDir gone;
        QVERIFY(QDir::setCurrent(gone.path()));
        QVERIFY(gone.remove());
        common::save_score(RecordKind::Doublix, 10, 2);
        QVERIFY(common::load_scores(RecordKind::Doublix).empty());
    }
};

QTEST_GUILESS_MAIN(TestHostileScoreFiles)
#include "test_hostile_score_files.moc"
