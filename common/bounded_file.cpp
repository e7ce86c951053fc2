#include "common/bounded_file.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// Pieces of this size are read at a time: a whole text grows by them, a line is cut out of them.
constexpr std::size_t PIECE = 64 * 1024;

FileTrouble kind_trouble(mode_t mode) {
    if (S_ISREG(mode))
        return FileTrouble::None;
    if (S_ISDIR(mode))
        return FileTrouble::Folder;
    if (S_ISFIFO(mode))
        return FileTrouble::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileTrouble::Device;
    return FileTrouble::NotRegular;
}

// Opened without blocking, so that a FIFO without a writer cannot hold the window up before its kind
// is seen, and looked at once opened. Anything but a regular file is closed again unread; the one
// kept is closed however the reading ends.
class RegularFile {
public:
    explicit RegularFile(const std::string& path) {
        do {
            fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            trouble_ = FileTrouble::Unreadable;
            error_ = errno;
            return;
        }
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            trouble_ = FileTrouble::Unreadable;
            error_ = errno;
        } else {
            trouble_ = kind_trouble(info.st_mode);
            size_ = info.st_size;
        }
        if (trouble_ != FileTrouble::None)
            close();
    }
    ~RegularFile() { close(); }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    int fd() const { return fd_; }
    FileTrouble trouble() const { return trouble_; }
    int error() const { return error_; }
    off_t size() const { return size_; }
    // For a reader that closes it itself.
    int release() { return std::exchange(fd_, -1); }

private:
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    FileTrouble trouble_ = FileTrouble::None;
    int error_ = 0;
    off_t size_ = 0;
};

// What one read gave: a count of bytes, 0 at the end, or -1 with errno set.
ssize_t read_some(int fd, char* buffer, std::size_t size) {
    ssize_t got;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

FileText trouble(FileTrouble kind, int error = 0) {
    FileText file;
    file.trouble = kind;
    file.error = error;
    return file;
}

} // namespace

FileText read_whole_file(const std::string& path, std::size_t limit) {
    const RegularFile file(path);
    if (file.trouble() != FileTrouble::None)
        return trouble(file.trouble(), file.error());
    if (file.size() < 0 || static_cast<unsigned long long>(file.size()) > limit)
        return trouble(FileTrouble::TooLarge);

    // A size may be untrue (files of /proc report 0), or grow since it was seen: the limit bounds what
    // is read, not only the size.
    FileText read;
    auto buffer = std::make_unique<char[]>(PIECE);
    while (true) {
        const ssize_t got = read_some(file.fd(), buffer.get(), PIECE);
        if (got < 0)
            return trouble(FileTrouble::Unreadable, errno);
        if (got == 0)
            return read;
        if (read.text.size() + static_cast<std::size_t>(got) > limit)
            return trouble(FileTrouble::TooLarge);
        read.text.append(buffer.get(), static_cast<std::size_t>(got));
    }
}

FileLines::FileLines(const std::string& path, std::size_t longest) : longest_(longest) {
    RegularFile file(path);
    trouble_ = file.trouble();
    error_ = file.error();
    fd_ = file.release();
    ended_ = fd_ < 0;
    if (!ended_)
        buffer_ = std::make_unique<char[]>(PIECE);
}

FileLines::~FileLines() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileLines::fill() {
    if (ended_)
        return false;
    const ssize_t got = read_some(fd_, buffer_.get(), PIECE);
    if (got <= 0) {
        if (got < 0) {
            trouble_ = FileTrouble::Unreadable;
            error_ = errno;
        }
        ended_ = true;
        return false;
    }
    start_ = 0;
    end_ = static_cast<std::size_t>(got);
    return true;
}

LineRead FileLines::next(std::string& line) {
    line.clear();
    bool any = false;
    bool too_long = false;
    while (start_ < end_ || fill()) {
        std::string_view rest(buffer_.get() + start_, end_ - start_);
        if (after_cr_) {
            after_cr_ = false;
            if (rest.front() == '\n') {
                ++start_;
                continue;
            }
        }
        any = true;
        const std::size_t stop = rest.find_first_of("\r\n");
        const std::string_view piece = rest.substr(0, stop);
        // Past the bound the rest of the line is only counted through, never kept.
        if (!too_long && piece.size() > longest_ - line.size()) {
            too_long = true;
            line.clear();
        }
        if (!too_long)
            line.append(piece);
        if (stop == std::string_view::npos) {
            start_ = end_;
            continue;
        }
        start_ += stop + 1;
        after_cr_ = rest[stop] == '\r';
        break;
    }
    if (!any)
        return LineRead::End;
    ++number_;
    return too_long ? LineRead::TooLong : LineRead::Line;
}

} // namespace common
