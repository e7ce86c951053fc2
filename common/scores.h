#pragma once

// The score file `scores.txt` shared by Doublix and Snake, and the dialog listing the ten best results.
//
// The file lives in the current working directory, one record per line, ended by LF:
//   Doublix:  <score>,<moves>,<timestamp>
//   Snake:    <score>,<timestamp>
// with the timestamp written as "YYYY-MM-DD -- HH:MM:SS" in local time. Each program reads only the
// lines of its own kind and passes over everything else, so both can share one file.
//
// Nothing here reports a failure to the player: a missing or unreadable file reads as no records, and
// a record that cannot be appended is lost on its own without disturbing the game.

#include <QDialog>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace common {

// Which program a record belongs to; it decides the number of fields of a line.
enum class RecordKind { Doublix, Snake };

struct ScoreRecord {
    int score = 0;         // the sort key, never negative
    int moves = 0;         // Doublix records only; 0 for Snake
    std::string timestamp; // the line's last field, exactly as it stands in the file

    bool operator==(const ScoreRecord&) const = default;
};

// The file name, relative to the current working directory; no other path is ever used.
inline constexpr const char* SCORE_FILE = "scores.txt";
// How many records the dialog lists.
inline constexpr std::size_t HIGH_SCORE_COUNT = 10;

// Appends one record stamped with the current local time, as a single write of the whole line to the
// file opened for appending, so records appended by two programs at once never mix within a line.
// If the file ends in the middle of a line, a line end goes first; an advisory lock held while
// appending keeps that look from mistaking another game's half-written line for a cut-off one. The
// lock is waited for about one frame at most; a record appended without it skips the look.
// A new file gets mode 0666 less the umask. `moves` is ignored for the Snake kind. An unwritable
// file loses this record only, silently.
void save_score(RecordKind kind, int score, int moves = 0);

// Reads one line (without or with its line end) as a record of `kind`. Returns nothing for any line
// that is not a readable record of that kind: wrong number of fields, a first field that is not
// plain digits, a Doublix moves field that is not a whole number, or a number beyond `int`.
std::optional<ScoreRecord> parse_score_line(std::string_view line, RecordKind kind);

// All readable records of `kind` in `scores.txt`, highest score first; equal scores keep their file
// order. With a `limit`, only the first `limit` of that list are returned, and only as many are ever
// held while the file is read. The file is read a line at a time, never whole, and a line longer than
// LARGEST_TEXT (common/outside_text.h) is passed over unheld, as any other that is no record. A missing
// or unreadable file gives an empty list and is not created.
std::vector<ScoreRecord> load_scores(RecordKind kind,
                                     std::size_t limit = std::numeric_limits<std::size_t>::max());

// The line `save_score` writes for a record, LF included.
std::string format_score_line(RecordKind kind, int score, int moves, std::string_view timestamp);
// The current local time as "YYYY-MM-DD -- HH:MM:SS".
std::string current_timestamp();

// The ten best records of `kind` in a modal HighScoresDialog over `parent`; returns once it is closed,
// with the keyboard given back to `parent`, so the game's keys work again at once.
void display_high_scores(RecordKind kind, QWidget* parent);

// The "High Scores" dialog: a title, a column header, one numbered line per record and a Close button.
class HighScoresDialog : public QDialog {
    Q_OBJECT
public:
    HighScoresDialog(QWidget* parent, const std::vector<ScoreRecord>& records, RecordKind kind);

    // A record's line as a screen reader says it, a sentence where the screen shows columns:
    // "1: 3164 points, 260 moves, 16 December 2026 at 18:32". A timestamp that is not ours (the
    // file can be edited) is said as it stands.
    static QString spoken_row(int number, const ScoreRecord& record, RecordKind kind);

    QLabel* title_label = nullptr;
    QLabel* header_label = nullptr;
    std::vector<QLabel*> record_labels; // in list order
    QPushButton* close_button = nullptr;
};

} // namespace common
