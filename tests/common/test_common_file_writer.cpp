#include "common/file_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include <sys/stat.h>

using common::WriteMode;

Q_DECLARE_METATYPE(common::WriteMode)

namespace {

QByteArray content_of(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestFileWriter : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QByteArray out; // the file's path, in a fresh directory for every test

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        out = QFile::encodeName(dir->filePath("out"));
    }

    void modes_data() {
        QTest::addColumn<WriteMode>("mode");
        QTest::addColumn<QByteArray>("after_two_writes");
        QTest::newRow("append") << WriteMode::Append << QByteArray("first\nsecond\n");
        QTest::newRow("replace") << WriteMode::Replace << QByteArray("second\n");
    }
    void modes() {
        QFETCH(WriteMode, mode);
        QFETCH(QByteArray, after_two_writes);
        QVERIFY(common::write_file(out.constData(), "first\n", mode));
        QCOMPARE(content_of(out), QByteArray("first\n"));
        QVERIFY(common::write_file(out.constData(), "second\n", mode));
        QCOMPARE(content_of(out), after_two_writes);
    }

    // An appender may look at what the file ends with; a replacing writer never needs to.
    void an_appender_can_read_the_file() {
        common::FileWriter appender(out.constData(), WriteMode::Append);
        QVERIFY(appender.is_open());
        QVERIFY(appender.readable());
        QVERIFY(appender.write_all("x"));
        QVERIFY(appender.close());
        QVERIFY(!appender.close());
        QVERIFY(!appender.write_all("y"));
        QCOMPARE(content_of(out), QByteArray("x"));

        common::FileWriter replacer(out.constData(), WriteMode::Replace);
        QVERIFY(replacer.is_open());
        QVERIFY(!replacer.readable());
    }

    void new_files_follow_the_umask_data() {
        QTest::addColumn<WriteMode>("mode");
        QTest::newRow("append") << WriteMode::Append;
        QTest::newRow("replace") << WriteMode::Replace;
    }
    void new_files_follow_the_umask() {
        QFETCH(WriteMode, mode);
        const mode_t previous = ::umask(027);
        const bool written = common::write_file(out.constData(), "x", mode);
        ::umask(previous);
        QVERIFY(written);
        struct stat info {};
        QCOMPARE(::stat(out.constData(), &info), 0);
        QCOMPARE(static_cast<int>(info.st_mode & 0777), 0640);
    }

    // A directory in the file's place can be written by nobody, not even root.
    void a_directory_in_the_place_data() { new_files_follow_the_umask_data(); }
    void a_directory_in_the_place() {
        QFETCH(WriteMode, mode);
        QVERIFY(QDir().mkdir(QFile::decodeName(out)));
        common::FileWriter file(out.constData(), mode);
        QVERIFY(!file.is_open());
        QVERIFY(!file.write_all("x"));
        QVERIFY(!common::write_file(out.constData(), "x", mode));
    }

    // A FIFO nobody reads never holds the caller up: it cannot be opened write-only, and opened for
    // appending it takes what its buffer holds and refuses the rest at once.
    void a_fifo_in_the_place_never_blocks_data() {
        QTest::addColumn<WriteMode>("mode");
        QTest::addColumn<int>("size");
        QTest::newRow("replace, one byte") << WriteMode::Replace << 1;
        QTest::newRow("append, more than a pipe holds") << WriteMode::Append << (4 << 20);
    }
    void a_fifo_in_the_place_never_blocks() {
        QFETCH(WriteMode, mode);
        QFETCH(int, size);
        QCOMPARE(::mkfifo(out.constData(), 0600), 0);
        QVERIFY(!common::write_file(out.constData(), std::string(static_cast<std::size_t>(size), 'x'), mode));
    }
};

QTEST_GUILESS_MAIN(TestFileWriter)
#include "test_common_file_writer.moc"
