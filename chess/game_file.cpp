#include "chess/game_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chess {

namespace {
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

// Closes the file however the reading ends.
class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

GameFile trouble(FileTrouble kind, int error = 0) {
    GameFile file;
    file.trouble = kind;
    file.error = error;
    return file;
}
} // namespace

GameFile read_game_file(const std::string& path, std::size_t limit) {
    // Opened without blocking, so that a FIFO without a writer cannot hold the window up before its
    // kind is seen.
    const OpenFile file(path);
    if (file.fd() < 0)
        return trouble(FileTrouble::Unreadable, errno);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        return trouble(FileTrouble::Unreadable, errno);
    if (const FileTrouble kind = kind_trouble(info.st_mode); kind != FileTrouble::None)
        return trouble(kind);
    if (static_cast<unsigned long long>(info.st_size) > limit)
        return trouble(FileTrouble::TooLarge);

    // Read piecewise and given up as soon as it passes the limit, so a file that has grown since its
    // size was seen is refused too.
    GameFile read;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return trouble(FileTrouble::Unreadable, errno);
        if (n == 0)
            return read;
        read.text.append(buffer, static_cast<std::size_t>(n));
        if (read.text.size() > limit)
            return trouble(FileTrouble::TooLarge);
    }
}

} // namespace chess
