#pragma once

// Reading a file that anyone could have put in its place: a game the player chose, the kept game, the
// score file. The path is looked at once opened, so what is read is what was looked at, and only a
// regular file is read: a FIFO without a writer or a device would otherwise hang the window or never
// end, so anything else is refused unread. A symbolic link is followed, as the player's own tools
// follow it. Whatever the file holds, a reader holds a bounded amount of it: a whole text no more than
// LARGEST_TEXT, a line no more than its bound, even should the file grow while it is read.
// Plain C++ and POSIX, so that the chess session stays Qt-free.

#include "common/outside_text.h"

#include <cstddef>
#include <memory>
#include <string>

namespace common {

// Why a file gave no text.
enum class FileTrouble {
    None,
    Unreadable, // it could not be opened or read: the errno value says why
    Folder,
    Pipe,
    Device,
    NotRegular, // anything else that is not a regular file, such as a socket
    TooLarge,
};

struct FileText {
    std::string text;
    FileTrouble trouble = FileTrouble::None;
    int error = 0; // the errno value, for Unreadable
};

// The whole text of the file at `path`, or the trouble that kept it from being read: TooLarge as soon
// as it reports or gives more than `limit` bytes, whichever comes first. Never blocks.
FileText read_whole_file(const std::string& path, std::size_t limit = LARGEST_TEXT);

// The file at `path` a line at a time, for files that may rightly grow past LARGEST_TEXT (a score file
// kept for years): only the line being read is held, so the file is read to its end in little memory.
// Lines end at LF, CR LF or a lone CR; the last one may lack its end.
class FileLines {
public:
    explicit FileLines(const std::string& path, std::size_t longest = LONGEST_LINE);
    ~FileLines();
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    // Why nothing (None: nothing more) is read: the file's kind, or Unreadable when it could not be
    // opened or a read failed. The lines read before a failed read stand; the one it cut short comes
    // out as the last line.
    FileTrouble trouble() const { return trouble_; }
    int error() const { return error_; }

    // The next line into `line`, without its end. A line longer than `longest` bytes gives TooLong:
    // passed over to its end with `line` left empty, and never held past `longest` bytes.
    LineRead next(std::string& line);
    // The number of the line `next` last gave, TooLong ones included, from 1.
    std::size_t number() const { return number_; }

private:
    bool fill();

    int fd_ = -1;
    FileTrouble trouble_ = FileTrouble::None;
    int error_ = 0;
    std::size_t longest_;
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0; // the first byte of the buffer not given yet
    std::size_t end_ = 0;
    bool after_cr_ = false; // an LF next ends no line: it is the second half of CR LF
    bool ended_ = false;
    std::size_t number_ = 0;
};

} // namespace common
