// The bounded reader of files anyone could have put in place: what it reads whole and what it turns
// down, and the lines it gives, with an over-long one passed over by its number.
#include "common/bounded_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <string>

#include <sys/stat.h>

using common::FileTrouble;
using common::LineRead;

Q_DECLARE_METATYPE(common::FileTrouble)

namespace {

// Puts what `state` names at `path`: "file" holding `content` (a null one: a file of `size` bytes
// that were never written), "link" to such a file, "folder", "fifo", "device", or nothing for
// "missing". False when it could not.
bool set_up(const QString& state, const QString& path, const QByteArray& content, qint64 size) {
    const QByteArray native = QFile::encodeName(path);
    if (state == "file" || state == "link") {
        const QString target = state == "link" ? path + QStringLiteral(".target") : path;
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        if (content.isNull() ? !file.resize(size) : file.write(content) != content.size())
            return false;
        return state == "file" || QFile::link(target, path);
    }
    if (state == "folder")
        return ::mkdir(native.constData(), 0700) == 0;
    if (state == "fifo")
        return ::mkfifo(native.constData(), 0600) == 0;
    if (state == "device")
        return QFile::link(QStringLiteral("/dev/null"), path);
    return state == "missing";
}

// Every line the reader gives, as "number:text"; one passed over as "number:(too long)", which reads
// otherwise should any of it have been kept.
QStringList lines_of(common::FileLines& file) {
    QStringList lines;
    std::string line;
    for (LineRead read; (read = file.next(line)) != LineRead::End;) {
        QString text = QString::fromStdString(line);
        if (read == LineRead::TooLong)
            text.prepend(QStringLiteral("(too long)"));
        lines << QString::number(file.number()) + ':' + text;
    }
    return lines;
}

} // namespace

class TestBoundedFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString path; // in a fresh folder for every test

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        path = dir->filePath(QStringLiteral("f"));
    }

    // Only a regular file, followed through a link, is read, and no further than the one limit.
    void a_whole_file_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size"); // of a file whose content is null
        QTest::addColumn<FileTrouble>("trouble");
        const qint64 largest = qint64(common::LARGEST_TEXT);
        QTest::newRow("empty") << "file" << QByteArray("") << 0LL << FileTrouble::None;
        QTest::newRow("text") << "file" << QByteArray("a\0b\n", 4) << 0LL << FileTrouble::None;
        QTest::newRow("at the limit") << "file" << QByteArray() << largest << FileTrouble::None;
        QTest::newRow("a byte over the limit")
            << "file" << QByteArray() << largest + 1 << FileTrouble::TooLarge;
        QTest::newRow("a link to a file") << "link" << QByteArray("linked") << 0LL << FileTrouble::None;
        QTest::newRow("missing") << "missing" << QByteArray() << 0LL << FileTrouble::Unreadable;
        QTest::newRow("folder") << "folder" << QByteArray() << 0LL << FileTrouble::Folder;
        QTest::newRow("fifo nobody writes") << "fifo" << QByteArray() << 0LL << FileTrouble::Pipe;
        QTest::newRow("device") << "device" << QByteArray() << 0LL << FileTrouble::Device;
    }
    void a_whole_file() {
        QFETCH(QString, state);
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(FileTrouble, trouble);
        QVERIFY(set_up(state, path, content, size));
        const common::FileText read = common::read_whole_file(QFile::encodeName(path).toStdString());
        QCOMPARE(read.trouble, trouble);
        QCOMPARE(read.error, trouble == FileTrouble::Unreadable ? ENOENT : 0);
        if (trouble != FileTrouble::None)
            QVERIFY(read.text.empty());
        else if (content.isNull())
            QCOMPARE(read.text, std::string(std::size_t(size), '\0'));
        else
            QCOMPARE(QByteArray::fromStdString(read.text), content);
    }

    // Every line comes out by its number, whatever ends it; one over the bound is passed over to its
    // end and the next is read; a file that cannot be read gives no line and says why.
    void lines_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<FileTrouble>("trouble");
        const QByteArray straddling(64 * 1024 - 1, 'x');
        const int longest = int(common::LONGEST_LINE);
        QTest::newRow("empty") << "file" << QByteArray("") << 8 << QStringList() << FileTrouble::None;
        QTest::newRow("last line without its end")
            << "file" << QByteArray("a\nb") << 8 << QStringList{"1:a", "2:b"} << FileTrouble::None;
        QTest::newRow("LF, CR LF and a lone CR")
            << "file" << QByteArray("a\r\nb\rc\n\n") << 8 << QStringList{"1:a", "2:b", "3:c", "4:"}
            << FileTrouble::None;
        QTest::newRow("CR LF straddling 64 KiB")
            << "file" << straddling + "\r\ny" << longest << QStringList{"1:" + straddling, "2:y"}
            << FileTrouble::None;
        QTest::newRow("just at the bound") << "file" << QByteArray("12345678\n9") << 8
                                           << QStringList{"1:12345678", "2:9"} << FileTrouble::None;
        QTest::newRow("a byte over the bound")
            << "file" << QByteArray("ok\n123456789\r\nnext") << 8
            << QStringList{"1:ok", "2:(too long)", "3:next"} << FileTrouble::None;
        QTest::newRow("over the bound at the end")
            << "file" << QByteArray("ok\n123456789") << 8 << QStringList{"1:ok", "2:(too long)"}
            << FileTrouble::None;
        QTest::newRow("a line of a megabyte") << "file" << QByteArray(1 << 20, '7') + "\n5" << longest
                                              << QStringList{"1:(too long)", "2:5"} << FileTrouble::None;
        QTest::newRow("missing") << "missing" << QByteArray() << 8 << QStringList()
                                 << FileTrouble::Unreadable;
        QTest::newRow("folder") << "folder" << QByteArray() << 8 << QStringList() << FileTrouble::Folder;
        QTest::newRow("fifo nobody writes")
            << "fifo" << QByteArray() << 8 << QStringList() << FileTrouble::Pipe;
        QTest::newRow("device") << "device" << QByteArray() << 8 << QStringList() << FileTrouble::Device;
    }
    void lines() {
        QFETCH(QString, state);
        QFETCH(QByteArray, content);
        QFETCH(int, longest);
        QFETCH(QStringList, lines);
        QFETCH(FileTrouble, trouble);
        QVERIFY(set_up(state, path, content, 0));
        common::FileLines file(QFile::encodeName(path).toStdString(), std::size_t(longest));
        QCOMPARE(lines_of(file), lines);
        QCOMPARE(file.trouble(), trouble);
        // Past the end it stays at the end.
        std::string line = "left over";
        QCOMPARE(file.next(line), LineRead::End);
        QVERIFY(line.empty());
    }
};

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "test_common_bounded_file.moc"
