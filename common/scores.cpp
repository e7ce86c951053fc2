#include "scores.h"

#include "bounded_file.h"
#include "file_writer.h"
#include "translations.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

constexpr std::string_view WHITESPACE = " \t\n\r\v\f";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITESPACE);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(WHITESPACE);
    return text.substr(first, last - first + 1);
}

std::size_t field_count(RecordKind kind) {
    return kind == RecordKind::Doublix ? 3 : 2;
}

// Plain decimal digits, at least one; leading zeros are fine. Nothing if the value does not fit
// `limit`, so an oversized number drops its line instead of wrapping around.
std::optional<long long> parse_digits(std::string_view digits, long long limit) {
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// A whole number with optional white space around it and an optional sign.
std::optional<int> parse_whole_number(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    const auto magnitude = parse_digits(text, limit);
    if (!magnitude)
        return std::nullopt;
    return static_cast<int>(negative ? -*magnitude : *magnitude);
}

// Keeps the records in the order the dialog lists them. With a limit it holds no more than that many
// at any time, which is what lets a huge file be listed in little memory.
class RecordCollector {
public:
    explicit RecordCollector(std::size_t limit) : limit_(limit) {}

    void add(ScoreRecord record) {
        if (unlimited()) {
            kept_.push_back(std::move(record));
            return;
        }
        // A later record only displaces a strictly lower score: the older of two equal results stays.
        if (kept_.size() == limit_ && record.score <= kept_.back().score)
            return;
        const auto place =
            std::upper_bound(kept_.begin(), kept_.end(), record.score,
                             [](int score, const ScoreRecord& other) { return score > other.score; });
        kept_.insert(place, std::move(record));
        if (kept_.size() > limit_)
            kept_.pop_back();
    }

    std::vector<ScoreRecord> take() {
        if (unlimited())
            std::stable_sort(kept_.begin(), kept_.end(),
                             [](const ScoreRecord& a, const ScoreRecord& b) { return a.score > b.score; });
        return std::move(kept_);
    }

private:
    bool unlimited() const { return limit_ == std::numeric_limits<std::size_t>::max(); }

    std::size_t limit_;
    std::vector<ScoreRecord> kept_;
};

// How long a record waits for the advisory lock below: about one frame, so that a game never
// stutters on it.
constexpr std::chrono::milliseconds LOCK_WAIT{16};

// Holds an advisory lock on the score file while a record is appended. A reader can see another
// program's line half written (a write that spans two pages lands in two steps), so the look at the
// last byte below is only sound while no other game of ours is appending. Should the lock stay
// taken beyond LOCK_WAIT (something else holding it), the record is appended without it rather
// than the game waiting.
class AppendLock {
public:
    explicit AppendLock(int fd) : fd_(fd) {
        const auto give_up = std::chrono::steady_clock::now() + LOCK_WAIT;
        while (true) {
            locked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
            if (locked_ || (errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() >= give_up)
                return;
            ::usleep(1000);
        }
    }
    ~AppendLock() {
        if (locked_)
            ::flock(fd_, LOCK_UN);
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

// Whether the next byte appended starts a line. A file cut off in the middle of its last line (an
// edit by hand, a full disk) would otherwise glue our record onto that line and lose it as well.
bool ends_at_line_start(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return true;
    char last = '\n';
    return ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n' || last == '\r';
}

} // namespace

std::optional<ScoreRecord> parse_score_line(std::string_view line, RecordKind kind) {
    line = trim(line);

    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        if (fields.size() == field_count(kind))
            return std::nullopt; // one field too many; stop before splitting a long line further
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    if (fields.size() != field_count(kind))
        return std::nullopt;

    const auto score = parse_digits(fields[0], std::numeric_limits<int>::max());
    if (!score)
        return std::nullopt;

    ScoreRecord record;
    record.score = static_cast<int>(*score);
    if (kind == RecordKind::Doublix) {
        const auto moves = parse_whole_number(fields[1]);
        if (!moves)
            return std::nullopt;
        record.moves = *moves;
    }
    record.timestamp = std::string(fields.back());
    return record;
}

std::vector<ScoreRecord> load_scores(RecordKind kind, std::size_t limit) {
    if (limit == 0)
        return {};
    RecordCollector collector(limit);
    // A FIFO or a device in the file's place holds no records; a read that fails ends the list with
    // what was read before it. A record's last field is whatever stands in the file, however long, so
    // a line is held up to the most any reader holds of a file rather than a line's bound; one longer
    // still is passed over like any other that is no record.
    FileLines file(SCORE_FILE, LARGEST_TEXT);
    std::string line;
    for (LineRead read; (read = file.next(line)) != LineRead::End;) {
        if (read != LineRead::Line)
            continue;
        if (auto record = parse_score_line(line, kind))
            collector.add(std::move(*record));
    }
    return collector.take();
}

std::string format_score_line(RecordKind kind, int score, int moves, std::string_view timestamp) {
    std::string line = std::to_string(score) + ',';
    if (kind == RecordKind::Doublix)
        line += std::to_string(moves) + ',';
    line += timestamp;
    line += '\n';
    return line;
}

std::string current_timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr)
        return "0000-00-00 -- 00:00:00";
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d -- %H:%M:%S", &local);
    return std::string(text, length);
}

void save_score(RecordKind kind, int score, int moves) {
    std::string line = format_score_line(kind, score, moves, current_timestamp());
    FileWriter file(SCORE_FILE, WriteMode::Append);
    if (!file.is_open())
        return;
    const AppendLock lock(file.fd());
    // Without the lock, the file's end may be another game's line still being written, and a line
    // end put before ours would leave a blank line; a line truly cut off is the rarer case to risk.
    if (lock.locked() && file.readable() && !ends_at_line_start(file.fd()))
        line.insert(line.begin(), '\n');
    file.write_all(line);
}

void display_high_scores(RecordKind kind, QWidget* parent) {
    {
        HighScoresDialog dialog(parent, load_scores(kind, HIGH_SCORE_COUNT), kind);
        dialog.exec();
    }
    // Without a window manager nothing hands the focus back once the dialog is gone.
    if (parent != nullptr) {
        parent->activateWindow();
        parent->setFocus();
    }
}

QString HighScoresDialog::spoken_row(int number, const ScoreRecord& record, RecordKind kind) {
    QString when = QString::fromStdString(record.timestamp);
    const QDateTime stamp = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd -- HH:mm:ss"));
    if (stamp.isValid()) {
        // Month names in the language the player reads.
        const QLocale locale(QString::fromLatin1(choose_language(QLocale::system().uiLanguages())));
        //: How a record's date is said, in Qt's date format: d the day, MMMM the month's name, yyyy the year
        const QString date = locale.toString(stamp.date(), tr("d MMMM yyyy"));
        //: A record's date and time of day, as said
        when = tr("%1 at %2").arg(date, stamp.time().toString(QStringLiteral("HH:mm")));
    }
    if (kind == RecordKind::Doublix)
        return tr("%1: %2 points, %3 moves, %4").arg(number).arg(record.score).arg(record.moves).arg(when);
    return tr("%1: %2 points, %3").arg(number).arg(record.score).arg(when);
}

HighScoresDialog::HighScoresDialog(QWidget* parent, const std::vector<ScoreRecord>& records, RecordKind kind)
    : QDialog(parent) {
    setWindowTitle(tr("High Scores"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(720, 540);
    // Named, so that no child inherits the background and paints it over a sibling.
    setStyleSheet("common--HighScoresDialog { background-color: #B0B0B0; }");

    auto* layout = new QVBoxLayout(this);

    title_label = new QLabel(tr("Top 10 Scores"), this);
    title_label->setStyleSheet(
        "font-size: 32px; font-weight: bold; color: #0000FF; text-decoration: underline;");
    title_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(title_label);

    header_label = new QLabel(kind == RecordKind::Doublix ? tr("Score\t -- \tMoves\t -- \tDate\t -- \tTime")
                                                          : tr("Score\t -- \tDate\t -- \tTime"),
                              this);
    header_label->setStyleSheet("font-size: 24px; font-weight: bold; color: #000000;");
    header_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(header_label);

    int number = 1;
    for (const ScoreRecord& record : records) {
        QString text = QString::number(number++) + ". " + QString::number(record.score) + " -- ";
        if (kind == RecordKind::Doublix)
            text += QString::number(record.moves) + " -- ";
        text += QString::fromStdString(record.timestamp);
        auto* label = new QLabel(text, this);
        // The timestamp comes from a file anyone can edit: never let it be taken for markup.
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet("font-size: 24px; font-weight: normal; color: #000000;");
        label->setAlignment(Qt::AlignCenter);
        label->setAccessibleName(spoken_row(number - 1, record, kind));
        layout->addWidget(label);
        record_labels.push_back(label);
    }

    close_button = new QPushButton(tr("Close"), this);
    close_button->setStyleSheet("font-size: 18px; color: #FFFFFF; background-color: #FF0000; padding: 9px;");
    close_button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(close_button, 0, Qt::AlignLeft);
    connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace common
