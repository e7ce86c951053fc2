/*
 * Checks the score file, from the parsing of one line to appending under a lock, and the dialog
 * that shows the records. Both games share one file and are told apart by the number of fields: a
 * Snake line has score and timestamp, a Doublix line has the moves between them. Tests put raw
 * text in the file or save through save_score, then look at the bytes or at what load_scores
 * returns, best score first. A scratch folder is made the current one before each test and any
 * score file in it removed, so no test builds on another's records.
 */
#include "common/scores.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using common::RecordKind;
using common::ScoreRecord;

// Needed for the RecordKind columns of the tables below, and has to stand outside any namespace.
Q_DECLARE_METATYPE(common::RecordKind)

namespace {

// Writes the score file byte for byte, so line ends and odd bytes are exactly what the test says.
void write_file(const std::string& content) {
    // Each call replaces the whole file. The stream closes on return, so the bytes are there for
    // whatever reads next.
    std::ofstream out(common::SCORE_FILE, std::ios::binary | std::ios::trunc);
    out << content;
}

// A file that can't be opened gives an empty string, which then fails the caller's compare.
std::string read_file() {
    std::ifstream in(common::SCORE_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the order of the records, since the order is what the callers check.
std::vector<int> scores_of(const std::vector<ScoreRecord>& records) {
    std::vector<int> scores;
    for (const auto& r : records)
        scores.push_back(r.score);
    return scores;
}

// The tests put names such as "line3" where the timestamp goes, which tells records with equal
// scores apart. This works because a timestamp is kept as it stands, whatever it says.
std::vector<std::string> stamps_of(const std::vector<ScoreRecord>& records) {
    std::vector<std::string> stamps;
    for (const auto& r : records)
        stamps.push_back(r.timestamp);
    return stamps;
}

// There is no ^ at the front, so a test can put the start of its own line before the pattern.
const QRegularExpression TIMESTAMP_LINE_END(R"(\d{4}-\d{2}-\d{2} -- \d{2}:\d{2}:\d{2}\n$)");

} // namespace

class TestScores : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The folder to go back to after each test, so that the process no longer stands in the
    // scratch folder when that is deleted.
    QString previous_dir;

private slots:
    // Runs before each test and, where there is a table, before each row. The scratch folder is
    // made once and shared by all of them, which is why the file has to be removed here.
    void init() {
        previous_dir = QDir::currentPath();
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QFile::remove(common::SCORE_FILE);
    }
    void cleanup() { QDir::setCurrent(previous_dir); }

    // In rows with kept false the score, moves and timestamp are fillers; the test returns before
    // it fetches them.
    void parse_one_line_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QByteArray>("timestamp");
        const auto D = RecordKind::Doublix;
        const auto S = RecordKind::Snake;
        const QByteArray ts = "2024-05-01 -- 13:04:05";
        QTest::newRow("doublix clean") << "812,96," + ts << D << true << 812 << 96 << ts;
        // With no moves field in the line, the record's moves are 0.
        QTest::newRow("snake clean") << "120," + ts << S << true << 120 << 0 << ts;
        // Nothing in a line names its game. "120" and a timestamp make two fields, and Doublix
        // needs three.
        QTest::newRow("snake line read as doublix") << "120," + ts << D << false << 0 << 0 << ts;
        QTest::newRow("doublix line read as snake") << "812,96," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("spaces, tabs and CR LF around") << " \t812,96," + ts + " \r\n"
                                                       << D << true << 812 << 96 << ts;
        QTest::newRow("leading zeros") << "07,3," + ts << D << true << 7 << 3 << ts;
        QTest::newRow("score zero") << "0," + ts << S << true << 0 << 0 << ts;
        // Moves are read less strictly than the score: a sign and spaces around the number are
        // taken here, while rows below turn down "+5" and "5 " as a score.
        QTest::newRow("moves with spaces and sign") << "5, -3 ," + ts << D << true << 5 << -3 << ts;
        QTest::newRow("moves with plus") << "5,+3," + ts << D << true << 5 << 3 << ts;
        // The largest int is kept and, in a row below, one more is turned down, not cut to fit.
        QTest::newRow("largest int score") << "2147483647," + ts << S << true << 2147483647 << 0 << ts;
        // What counts is the value, not the number of digits: this text is longer than any int,
        // but it is 42.
        QTest::newRow("many leading zeros fit")
            << "000000000000000000000000042," + ts << S << true << 42 << 0 << ts;
        // The lowest int has no positive twin, so a reader that first took 2147483648 as an int
        // and then negated it would fail here.
        QTest::newRow("lowest int moves") << "1,-2147483648," + ts << D << true << 1 << INT_MIN << ts;
        // The comma makes a second field even with nothing after it, so the line has the two that
        // Snake needs.
        QTest::newRow("empty timestamp counts as a field")
            << QByteArray("5,") << S << true << 5 << 0 << QByteArray();
        QTest::newRow("score beyond int") << "2147483648," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("huge score") << "99999999999999999999999999," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("moves beyond int") << "1,2147483648," + ts << D << false << 0 << 0 << ts;
        QTest::newRow("moves not a number") << "5,many," + ts << D << false << 0 << 0 << ts;
        QTest::newRow("moves empty") << "5,," + ts << D << false << 0 << 0 << ts;
        QTest::newRow("moves only a sign") << "5,-," + ts << D << false << 0 << 0 << ts;
        QTest::newRow("moves with inner space") << "5,1 2," + ts << D << false << 0 << 0 << ts;
        QTest::newRow("score with sign") << "+5," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("negative score") << "-5," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("score with inner space") << "5 ," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("score with letter") << "5a," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("score empty") << "," + ts << S << false << 0 << 0 << ts;
        QTest::newRow("blank") << QByteArray(" \t ") << S << false << 0 << 0 << ts;
        // The same rule the other way round: the last comma opens an empty third field, one too
        // many for Snake.
        QTest::newRow("one field too many") << QByteArray("5,6,") << S << false << 0 << 0 << ts;
    }
    void parse_one_line() {
        QFETCH(QByteArray, line);
        QFETCH(RecordKind, kind);
        QFETCH(bool, kept);
        const auto record = common::parse_score_line(line.toStdString(), kind);
        // Compared before the record is used, since reading through an empty optional is
        // undefined.
        QCOMPARE(record.has_value(), kept);
        if (!kept)
            return;
        QFETCH(int, score);
        QFETCH(int, moves);
        QFETCH(QByteArray, timestamp);
        QCOMPARE(record->score, score);
        QCOMPARE(record->moves, moves);
        QCOMPARE(QByteArray::fromStdString(record->timestamp), timestamp);
    }

    void each_kind_reads_only_its_own() {
        // The Snake line stands between the two Doublix lines, so passing over it must not end the
        // reading.
        write_file("10,4,2024-01-01 -- 00:00:01\n"
                   "20,2024-01-01 -- 00:00:02\n"
                   "30,6,2024-01-01 -- 00:00:03\n");
        const auto doublix = common::load_scores(RecordKind::Doublix);
        QCOMPARE(scores_of(doublix), (std::vector<int>{30, 10}));
        QCOMPARE(doublix[0].moves, 6);
        QCOMPARE(scores_of(common::load_scores(RecordKind::Snake)), std::vector<int>{20});

        // A file holding nothing but the other game's records gives an empty list, in both
        // directions.
        write_file("20,2024-01-01 -- 00:00:02\n");
        QVERIFY(common::load_scores(RecordKind::Doublix).empty());
        write_file("10,4,2024-01-01 -- 00:00:01\n");
        QVERIFY(common::load_scores(RecordKind::Snake).empty());
    }

    // Eleven records: the ten best are kept, equal scores stay in file order, and the record tying
    // with the tenth but standing later in the file drops out.
    void ten_best_with_ties_in_file_order_data() {
        QTest::addColumn<std::size_t>("limit");
        // The first row loads everything and leaves the cut to the test, the second has
        // load_scores hold no more than ten. Both must end in the same list.
        QTest::newRow("all, then cut") << std::numeric_limits<std::size_t>::max();
        QTest::newRow("held ten at a time") << common::HIGH_SCORE_COUNT;
    }
    void ten_best_with_ties_in_file_order() {
        QFETCH(std::size_t, limit);
        // The score 0 stands at places 4 and 10. Nine records beat it, so there is room for one:
        // line4 stays as the earlier and line10 drops out. The pairs of 9 (line1, line3) and 3
        // (line2, line6) show ties that both stay, in file order.
        const int scores[] = {5, 9, 3, 9, 0, 7, 3, 1, 8, 2, 0};
        std::string content;
        for (int i = 0; i < 11; ++i)
            content += std::to_string(scores[i]) + ",line" + std::to_string(i) + "\n";
        write_file(content);

        auto records = common::load_scores(RecordKind::Snake, limit);
        if (records.size() > common::HIGH_SCORE_COUNT)
            records.resize(common::HIGH_SCORE_COUNT);
        QCOMPARE(scores_of(records), (std::vector<int>{9, 9, 8, 7, 5, 3, 3, 2, 1, 0}));
        QCOMPARE(stamps_of(records), (std::vector<std::string>{"line1", "line3", "line8", "line5", "line0",
                                                               "line2", "line6", "line9", "line7", "line4"}));
    }

    void line_ends_and_surrounding_space() {
        // LF, CR LF and a lone CR each end a line. Space around a whole line is dropped, so the
        // line with 004 reads as score 4, and blank lines give no record. The scores rise down the
        // file, so the stamps come back in reverse.
        write_file("1,a\n"
                   "2,b\r\n"
                   "3,c\r"
                   "  007 ,x\n" // a space inside the first field: passed over
                   "\t 004,d \r\n"
                   "\r\n\n\r"
                   "5,e"); // no line end at the very end
        QCOMPARE(stamps_of(common::load_scores(RecordKind::Snake)),
                 (std::vector<std::string>{"e", "d", "c", "b", "a"}));
        QCOMPARE(scores_of(common::load_scores(RecordKind::Snake)), (std::vector<int>{5, 4, 3, 2, 1}));
    }

    void a_bad_line_does_not_stop_the_reading() {
        using namespace std::string_literals;
        // The s at the end makes a std::string of the full length; as a plain literal the text
        // would end at the NUL, and the last line would never reach the file.
        write_file("10,4,first\n"
                   "50,lots,bad moves\n"
                   "99999999999,1,too big\n"
                   "\xff\xfe\0garbage\n"
                   "20,5,after\n"s);
        // The line with 50 would have come first had its score been taken without its moves.
        QCOMPARE(stamps_of(common::load_scores(RecordKind::Doublix)),
                 (std::vector<std::string>{"after", "first"}));
    }

    void long_lines_are_read() {
        const std::string long_stamp(1 << 20, 't');
        // Two lines of over a million characters: the first has no comma and is dropped, the
        // second must keep its timestamp whole. The short line after them shows that reading goes
        // on at the right place.
        write_file(std::string(1 << 20, 'x') + "\n" + "3," + long_stamp + "\n" + "4,short\n");
        const auto records = common::load_scores(RecordKind::Snake);
        QCOMPARE(scores_of(records), (std::vector<int>{4, 3}));
        QCOMPARE(records[1].timestamp, long_stamp);
    }

    void missing_file_reads_empty_and_stays_missing() {
        QVERIFY(common::load_scores(RecordKind::Doublix).empty());
        // Reading must not create the file.
        QVERIFY(!QFile::exists(common::SCORE_FILE));
    }

    // A directory in the file's place can be neither read nor appended to: no records, no crash,
    // and the next program run still works once it is gone.
    void unusable_file_is_silent() {
        QVERIFY(QDir().mkdir(common::SCORE_FILE));
        QVERIFY(common::load_scores(RecordKind::Snake).empty());
        // The save has nowhere to write and must simply return.
        common::save_score(RecordKind::Snake, 5);
        QVERIFY(common::load_scores(RecordKind::Snake).empty());
        // rmdir removes only an empty folder, so this also shows that the save left nothing inside
        // it.
        QVERIFY(QDir().rmdir(common::SCORE_FILE));
    }

    void exact_line_written() {
        common::save_score(RecordKind::Doublix, 812, 96);
        const QString doublix = QString::fromStdString(read_file());
        // The anchored start and the pattern's end leave no room for anything before the score or
        // between the fields.
        QVERIFY2(QRegularExpression("^812,96," + TIMESTAMP_LINE_END.pattern()).match(doublix).hasMatch(),
                 qPrintable(doublix));

        // Removed so that the Snake line begins the file and the ^ below can match it.
        QFile::remove(common::SCORE_FILE);
        common::save_score(RecordKind::Snake, 120, 77); // moves mean nothing to a Snake record
        const QString snake = QString::fromStdString(read_file());
        QVERIFY2(QRegularExpression("^120," + TIMESTAMP_LINE_END.pattern()).match(snake).hasMatch(),
                 qPrintable(snake));
        // "120," is 4 characters, the timestamp 22 (10 for the date, 4 for the dashes and their
        // spaces, 8 for the time) and the line end 1. The 77 passed as moves would make it longer.
        QCOMPARE(snake.size(), 4 + 22 + 1);
    }

    void records_append_and_read_back() {
        write_file("3,old\n");
        // A score of 0 is saved like any other and comes last in the list.
        common::save_score(RecordKind::Snake, 0);
        common::save_score(RecordKind::Doublix, 40, 12);
        common::save_score(RecordKind::Snake, 7);
        const auto snake = common::load_scores(RecordKind::Snake);
        QCOMPARE(scores_of(snake), (std::vector<int>{7, 3, 0}));
        // The pattern ends in a line end, which a parsed timestamp no longer has, so one is put
        // back for the match.
        QVERIFY(QRegularExpression("^" + TIMESTAMP_LINE_END.pattern())
                    .match(QString::fromStdString(snake[0].timestamp + "\n"))
                    .hasMatch());
        const auto doublix = common::load_scores(RecordKind::Doublix);
        QCOMPARE(doublix.size(), std::size_t(1));
        QCOMPARE(doublix[0].moves, 12);
    }

    // A file whose last line was cut off must not swallow the next record.
    void record_after_a_cut_off_line_stays_whole() {
        write_file("15,half a li");
        common::save_score(RecordKind::Snake, 9);
        const std::string content = read_file();
        // The save ends the cut-off line before it writes its own. Without that the file would
        // read "15,half a li9," and a timestamp: three fields, so Snake would lose both records.
        QVERIFY(content.starts_with("15,half a li\n9,"));
        QCOMPARE(scores_of(common::load_scores(RecordKind::Snake)), (std::vector<int>{15, 9}));
    }

    // Another program holding the lock past the wait: the record is appended all the same, whole,
    // but without the look at the last byte, since that byte may belong to a line being written.
    void a_record_without_the_lock_data() {
        // The second column is how the file must begin after the save, up to the new record's
        // score.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("record_follows");
        QTest::newRow("whole lines") << QByteArray("3,old\n") << QByteArray("3,old\n9,");
        QTest::newRow("a cut-off line is not ended")
            << QByteArray("15,half a li") << QByteArray("15,half a li9,");
    }
    void a_record_without_the_lock() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, record_follows);
        write_file(before.toStdString());
        // flock belongs to the open file, not to the process, so a second open in this same
        // program shuts save_score out just as another program would.
        const int holder = ::open(common::SCORE_FILE, O_RDONLY | O_CLOEXEC);
        QVERIFY(holder >= 0);
        // LOCK_NB makes the test fail at once if the lock can't be had, where a plain request
        // would wait.
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        // Returns only after its wait for the lock is over, so the holder is closed after this and
        // not before.
        common::save_score(RecordKind::Snake, 9);
        ::close(holder);

        const QString content = QString::fromStdString(read_file());
        QVERIFY2(content.startsWith(QString::fromLatin1(record_follows)), qPrintable(content));
        QVERIFY2(TIMESTAMP_LINE_END.match(content).hasMatch(), qPrintable(content));
        // The $ in the pattern also matches ahead of a last line end, so a doubled one would get
        // past the check above.
        QVERIFY(!content.contains("\n\n"));
    }

    // A new score file is made like any program's file: read and write for everyone, less the umask.
    void a_new_file_follows_the_umask_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        // The umask's bits are taken out of 0666: 022 removes write for group and others, which
        // leaves 0644.
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("002") << 002 << 0664;
        QTest::newRow("077") << 077 << 0600;
        QTest::newRow("none") << 0 << 0666;
    }
    void a_new_file_follows_the_umask() {
        QFETCH(int, mask);
        QFETCH(int, mode);
        // The umask holds for the whole process, so it is put back straight after the save, ahead
        // of the checks, which leave the function when they fail.
        const mode_t previous = ::umask(static_cast<mode_t>(mask));
        common::save_score(RecordKind::Snake, 1);
        ::umask(previous);
        struct stat info {};
        QCOMPARE(::stat(common::SCORE_FILE, &info), 0);
        // st_mode also holds the file's type; the mask keeps just the permission bits.
        QCOMPARE(static_cast<int>(info.st_mode & 0777), mode);
    }

    // A row as a screen reader says it: a sentence, the date in words; a timestamp that is not ours
    // as it stands. The row on screen stays as it was drawn.
    void rows_are_spoken_as_sentences_data() {
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<QString>("spoken");
        // The seconds are left out, and the next row shows that a day of 01 is spoken as 1.
        QTest::newRow("doublix") << RecordKind::Doublix << "2026-12-16 -- 18:32:07"
                                 << "1: 3164 points, 260 moves, 16 December 2026 at 18:32";
        QTest::newRow("snake") << RecordKind::Snake << "2024-05-01 -- 09:04:05"
                               << "1: 3164 points, 1 May 2024 at 09:04";
        // The %1 has to come through as text: filling in a pattern step by step with arg() could
        // take it for a place of its own. The tags are spoken as they stand too.
        QTest::newRow("edited by hand") << RecordKind::Snake << "<b>%1 yesterday</b>"
                                        << "1: 3164 points, <b>%1 yesterday</b>";
    }
    void rows_are_spoken_as_sentences() {
        QFETCH(RecordKind, kind);
        QFETCH(QString, timestamp);
        QFETCH(QString, spoken);
        // Every row gets 260 moves, so the Snake rows also show that moves are left out of the
        // sentence.
        const std::vector<ScoreRecord> records = {{3164, 260, timestamp.toStdString()}};
        common::HighScoresDialog dialog(nullptr, records, kind);
        QCOMPARE(dialog.record_labels.size(), std::size_t(1));
        QCOMPARE(dialog.record_labels[0]->accessibleName(), spoken);
        QVERIFY(dialog.record_labels[0]->text().startsWith(QLatin1String("1. 3164 -- ")));
    }

    void dialog_shows_records_data() {
        QTest::addColumn<RecordKind>("kind");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("first_row");
        QTest::newRow("doublix") << RecordKind::Doublix << "Score\t -- \tMoves\t -- \tDate\t -- \tTime"
                                 << "1. 812 -- 96 -- 2024-05-01 -- 13:04:05";
        QTest::newRow("snake") << RecordKind::Snake << "Score\t -- \tDate\t -- \tTime"
                               << "1. 812 -- 2024-05-01 -- 13:04:05";
    }
    void dialog_shows_records() {
        QFETCH(RecordKind, kind);
        QFETCH(QString, header);
        QFETCH(QString, first_row);
        // The second timestamp looks like markup. The label must show its tags as characters,
        // hence the check for plain text below.
        const std::vector<ScoreRecord> records = {{812, 96, "2024-05-01 -- 13:04:05"}, {0, 1, "<b>2024</b>"}};
        common::HighScoresDialog dialog(nullptr, records, kind);
        QCOMPARE(dialog.windowTitle(), QString("High Scores"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // Equal smallest and largest sizes mean the dialog can't be resized.
        QCOMPARE(dialog.minimumSize(), QSize(720, 540));
        QCOMPARE(dialog.maximumSize(), QSize(720, 540));
        QCOMPARE(dialog.title_label->text(), QString("Top 10 Scores"));
        QCOMPARE(dialog.header_label->text(), header);
        QCOMPARE(dialog.record_labels.size(), std::size_t(2));
        QCOMPARE(dialog.record_labels[0]->text(), first_row);
        QVERIFY(dialog.record_labels[1]->text().endsWith(" -- <b>2024</b>"));
        QCOMPARE(dialog.record_labels[1]->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.close_button->text(), QString("Close"));
        QCOMPARE(dialog.close_button->cursor().shape(), Qt::PointingHandCursor);

        // show() returns at once, where a modal run would hold the test here until somebody closed
        // the dialog.
        dialog.show();
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.close_button, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    // The modal dialog lists the ten best of its kind, freshly read; a timer closes it.
    void display_lists_the_ten_best() {
        // This has the highest score in the file, but it is a Snake record and must not appear in
        // the Doublix list.
        std::string content = "1000,old snake\n";
        // Twelve records scoring 10 to 120 in rising order, so the best stands last in the file
        // and 10 and 20 fall outside the ten.
        for (int i = 1; i <= 12; ++i)
            content += std::to_string(i * 10) + "," + std::to_string(i) + ",r" + std::to_string(i) + "\n";
        write_file(content);
        QWidget parent;
        // Stays -1 if the timer's function never gets as far as counting the rows. A failed check
        // in there leaves only that function, so the results are compared again outside.
        int shown = -1;
        QString first;
        // Set up before the call because display_high_scores does not return while its dialog is
        // open; the timer fires from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            // The dialog is made inside display_high_scores, so the test finds it as the modal
            // window now active.
            auto* dialog = qobject_cast<common::HighScoresDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), &parent);
            shown = static_cast<int>(dialog->record_labels.size());
            first = dialog->record_labels.front()->text();
            // This ends the dialog and lets display_high_scores return.
            dialog->close_button->click();
        });
        common::display_high_scores(RecordKind::Doublix, &parent);
        QCOMPARE(shown, 10);
        QCOMPARE(first, QString("1. 120 -- 12 -- r12"));
    }
};

// The dialogs and the timer need the application object and event handling this main sets up.
QTEST_MAIN(TestScores)
#include "test_common_scores.moc"
