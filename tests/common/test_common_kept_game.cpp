// The kept game's text and file: what a reader takes and what it turns down, where the file is, and
// the faults a file in a strange state gives instead of a hang or a crash. SIGTERM closes the
// windows, so each keeps its game.
#include "common/kept_game.h"
#include "common/terminate.h"
#include "tests/fixtures.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using common::KeptFault;

// Lets the fault stand in a test table's column. The macro has to be at global scope and ahead of
// the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(common::KeptFault)

namespace {

// The fields of a small made-up game, read in their order; the fault when any was turned down.
std::optional<KeptFault> read_sample(std::string_view text) {
    // Two is the version the text must carry, so the only heading that gets past this line is
    // "sample-kept 2".
    common::KeptReader in(text, "sample", 2);
    const auto level = in.field("level");
    const auto moves = in.number("moves", 0, 99);
    const auto over = in.yes_no("over");
    // The three reads above run even when an earlier one was turned down, so the first fault must
    // outlast them: a later version still has to come out as OtherVersion here. finished() is
    // asked last, since it only means something once every field was read.
    if (!level || !moves || !over || !in.finished())
        return in.fault();
    return std::nullopt;
}

// A file that can't be opened gives a marker instead of an empty array, so a failed compare tells
// it from an empty file.
QByteArray content_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// A slot ending in _data fills the table for the slot named like it without the ending, and that
// slot then runs once for each row.
class TestKeptGame : public QObject {
    Q_OBJECT

private slots:
    void written_text_reads_back() {
        // The exact text is compared before it is read back. A writer and a reader that changed
        // together would still agree with each other, but could no longer read the files players
        // already have.
        common::KeptWriter out("sample", 2);
        out.add("level", "Hard");
        out.add("moves", 12LL);
        out.add_yes_no("over", false);
        QCOMPARE(QString::fromStdString(out.text()),
                 QStringLiteral("sample-kept 2\nlevel Hard\nmoves 12\nover no\n"));
        common::KeptReader in(out.text(), "sample", 2);
        QCOMPARE(in.field("level"), std::optional<std::string_view>("Hard"));
        QCOMPARE(in.number("moves", 0, 99), std::optional<long long>(12));
        QCOMPARE(in.yes_no("over"), std::optional<bool>(false));
        QVERIFY(in.finished());
    }

    void damaged_text_is_turned_down_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<KeptFault>("fault");
        QTest::newRow("empty") << QByteArray("") << KeptFault::Damaged;
        QTest::newRow("another game")
            << QByteArray("other-kept 2\nlevel a\nmoves 1\nover no\n") << KeptFault::Damaged;
        // The heading is sound and names this game; only its number, 3 against the 2 asked for, is
        // different. That is what sets OtherVersion apart: in the next row "x" is no number at
        // all, so the text counts as damaged.
        QTest::newRow("later version")
            << QByteArray("sample-kept 3\nlevel a\nmoves 1\nover no\n") << KeptFault::OtherVersion;
        QTest::newRow("no version") << QByteArray("sample-kept x\nlevel a\nmoves 1\nover no\n")
                                    << KeptFault::Damaged;
        QTest::newRow("field missing")
            << QByteArray("sample-kept 2\nlevel a\nover no\n") << KeptFault::Damaged;
        QTest::newRow("fields swapped")
            << QByteArray("sample-kept 2\nmoves 1\nlevel a\nover no\n") << KeptFault::Damaged;
        // A reader that compared only the start of the line with "level" would take this one and
        // read on from the "x".
        QTest::newRow("key run on") << QByteArray("sample-kept 2\nlevelx a\nmoves 1\nover no\n")
                                    << KeptFault::Damaged;
        // One past the top of the 0 to 99 that read_sample allows.
        QTest::newRow("number out of range")
            << QByteArray("sample-kept 2\nlevel a\nmoves 100\nover no\n") << KeptFault::Damaged;
        QTest::newRow("number with sign")
            << QByteArray("sample-kept 2\nlevel a\nmoves +1\nover no\n") << KeptFault::Damaged;
        QTest::newRow("number and more")
            << QByteArray("sample-kept 2\nlevel a\nmoves 1x\nover no\n") << KeptFault::Damaged;
        // Too many digits for a long long, so the conversion itself overflows; it must be turned
        // down and not wrap into some number within the range.
        QTest::newRow("huge number")
            << QByteArray("sample-kept 2\nlevel a\nmoves 99999999999999999999999\nover no\n")
            << KeptFault::Damaged;
        QTest::newRow("not yes or no")
            << QByteArray("sample-kept 2\nlevel a\nmoves 1\nover maybe\n") << KeptFault::Damaged;
        // All three fields read well here, so only finished() can find the fault.
        QTest::newRow("a line too many")
            << QByteArray("sample-kept 2\nlevel a\nmoves 1\nover no\nmore 1\n") << KeptFault::Damaged;
        QTest::newRow("cut short") << QByteArray("sample-kept 2\nlevel a\nmov") << KeptFault::Damaged;
        QTest::newRow("nul in a key")
            << QByteArray("sample-kept 2\nlev\0el a\nmoves 1\nover no\n", 35) << KeptFault::Damaged;
    }
    void damaged_text_is_turned_down() {
        QFETCH(QByteArray, text);
        QFETCH(KeptFault, fault);
        // The view is given its length, as one made from the pointer alone would end at the first
        // NUL.
        QCOMPARE(read_sample(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
                 std::optional<KeptFault>(fault));
    }

    // An editor may have saved the file with CR LF line ends.
    void crlf_lines_read_as_lines() {
        // No fault means each CR was dropped with its line end; left on, the last value would be
        // "yes" and a CR, which is neither yes nor no.
        QCOMPARE(read_sample("sample-kept 2\r\nlevel a\r\nmoves 1\r\nover yes\r\n"), std::nullopt);
    }

    // An empty value, with or without the space after its key.
    void an_empty_value_reads_as_empty() {
        for (const std::string_view text :
             {"sample-kept 2\nlevel \nmoves 1\nover yes\n", "sample-kept 2\nlevel\nmoves 1\nover yes\n"}) {
            common::KeptReader in(text, "sample", 2);
            // An optional holding "" is not the same as nullopt: the first is a field with nothing
            // in it, the second a field turned down.
            QCOMPARE(in.field("level"), std::optional<std::string_view>(""));
        }
    }

    // The file lives in the program's folder of the data folder XDG_DATA_HOME names; it is written
    // whole, read back, and removed.
    void the_file_is_kept_in_the_programs_data_folder() {
        // Made before the first call that asks for the path, since the path is expected to lie
        // below this folder.
        fixtures::ScratchDataHome home(QStringLiteral("Sample"));
        QVERIFY(home.ok());
        QCOMPARE(common::kept_game_path(), home.path() + QStringLiteral("/Sample/kept-game.txt"));
        // No file is a fault of its own, not an empty text. The extra parentheses keep the comma
        // between the template arguments from splitting the macro's argument.
        QCOMPARE(common::load_kept_game(), (std::variant<std::string, KeptFault>(KeptFault::Missing)));
        QVERIFY(common::save_kept_game("first\n"));
        // The second save goes over an existing file; had it appended, the content would be both
        // lines.
        QVERIFY(common::save_kept_game("second\n"));
        QCOMPARE(content_of(common::kept_game_path()), QByteArray("second\n"));
        QCOMPARE(common::load_kept_game(), (std::variant<std::string, KeptFault>(std::string("second\n"))));
        // Nothing is left beside it: the save file's temporary went with its rename.
        QCOMPARE(QDir(home.path() + QStringLiteral("/Sample")).entryList(QDir::Files),
                 QStringList{QStringLiteral("kept-game.txt")});
        QVERIFY(common::remove_kept_game());
        QCOMPARE(common::load_kept_game(), (std::variant<std::string, KeptFault>(KeptFault::Missing)));
    }

    void a_file_in_a_strange_state_is_refused_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<KeptFault>("fault");
        QTest::newRow("folder") << "folder" << KeptFault::NotRegularFile;
        // A plain open of a pipe for reading waits until somebody opens it for writing, so a
        // careless load would hang in this row.
        QTest::newRow("pipe nobody writes") << "fifo" << KeptFault::NotRegularFile;
        // Reading /dev/zero never comes to an end, so waiting for the end of the file would not
        // return.
        QTest::newRow("device") << "device" << KeptFault::NotRegularFile;
        QTest::newRow("too large") << "large" << KeptFault::TooLarge;
        QTest::newRow("dangling link") << "dangling" << KeptFault::Missing;
        // Following this link fails with ELOOP, while the dangling one fails because its target
        // does not exist; only the latter counts as Missing.
        QTest::newRow("link loop") << "loop" << KeptFault::Unreadable;
    }
    void a_file_in_a_strange_state_is_refused() {
        QFETCH(QString, state);
        QFETCH(KeptFault, fault);
        fixtures::ScratchDataHome home(QStringLiteral("Sample"));
        QVERIFY(home.ok());
        const QString path = common::kept_game_path();
        // Nothing was saved in this test, so the folder has to be made before anything strange can
        // be put in it.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // mkfifo and symlink take the path as bytes in the file system's encoding, not as a
        // QString.
        const QByteArray native = QFile::encodeName(path);
        if (state == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (state == "fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (state == "device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (state == "large") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte past the limit is the smallest size to refuse. resize sets the length
            // without the test having to write that much.
            QVERIFY(file.resize(static_cast<qint64>(common::KEPT_GAME_LIMIT) + 1));
        } else if (state == "dangling") {
            QVERIFY(QFile::link(home.path() + QStringLiteral("/nowhere"), path));
        } else {
            // The remaining state, "loop": a link whose target is its own path.
            QCOMPARE(::symlink(native.constData(), native.constData()), 0);
        }
        QCOMPARE(common::load_kept_game(), (std::variant<std::string, KeptFault>(fault)));
        // Left for the player to look at.
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
    }

    // A file that reports no size (as /proc's do) is still read, and no further than the limit.
    void a_file_reporting_no_size_is_read_within_the_limit() {
        fixtures::ScratchDataHome home(QStringLiteral("Sample"));
        QVERIFY(home.ok());
        QVERIFY(QDir().mkpath(QFileInfo(common::kept_game_path()).path()));
        // This file gives its size as 0 yet has text to read, so a load that asked for only as
        // many bytes as the size says would return an empty string.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/status"), common::kept_game_path()));
        const auto loaded = common::load_kept_game();
        const auto* text = std::get_if<std::string>(&loaded);
        QVERIFY(text);
        QVERIFY(QString::fromStdString(*text).startsWith(QStringLiteral("Name:")));
    }

    // The rows are written out by hand, so a fault added to the enum is checked only once it has a
    // row here.
    void every_fault_has_a_short_line_data() {
        QTest::addColumn<KeptFault>("fault");
        QTest::newRow("missing") << KeptFault::Missing;
        QTest::newRow("not regular") << KeptFault::NotRegularFile;
        QTest::newRow("too large") << KeptFault::TooLarge;
        QTest::newRow("unreadable") << KeptFault::Unreadable;
        QTest::newRow("other version") << KeptFault::OtherVersion;
        QTest::newRow("damaged") << KeptFault::Damaged;
    }
    void every_fault_has_a_short_line() {
        QFETCH(KeptFault, fault);
        const QString text = common::kept_fault_text(fault);
        QVERIFY(!text.isEmpty());
        QVERIFY(!text.contains('\n'));
        // "Not resumed: " takes 13 of the 40 characters, which leaves 27 for the reason.
        QVERIFY(text.size() <= 40);
        if (fault != KeptFault::Missing)
            QVERIFY(text.startsWith(QStringLiteral("Not resumed: ")));
    }

    // SIGTERM closes the windows through the event loop, as a click on their close buttons would.
    void sigterm_closes_the_windows() {
        QWidget window;
        bool closed = false;
        // Notes the close event and returns false, so the event goes on to the window and really
        // closes it.
        struct CloseWatch : QObject {
            bool* closed;
            explicit CloseWatch(bool* flag) : closed(flag) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Close)
                    *closed = true;
                return false;
            }
        } watch(&closed);
        window.installEventFilter(&watch);
        window.show();
        // Must come before the raise: by default SIGTERM ends the process, and the test run with
        // it.
        common::close_windows_on_terminate();
        // raise returns only after the handler has run, so the next check sees the state the
        // handler left.
        QCOMPARE(::raise(SIGTERM), 0);
        QVERIFY(!closed); // not in the handler: the event loop does it
        // Runs the event loop until the flag is set or the wait runs out.
        QTRY_VERIFY(closed);
        QVERIFY(!window.isVisible());
    }
};

// Builds the application object that the QWidget above needs.
QTEST_MAIN(TestKeptGame)
#include "test_common_kept_game.moc"
