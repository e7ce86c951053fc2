#include "file_writer.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace common {

namespace {

// What the umask leaves of it decides the new file's permissions, as for any program's file.
constexpr mode_t NEW_FILE_MODE = 0666;

int open_for_writing(const char* path, int access, WriteMode mode) {
    const int how = mode == WriteMode::Append ? O_APPEND : O_TRUNC;
    int fd;
    do {
        fd = ::open(path, access | how | O_CREAT | O_NONBLOCK | O_CLOEXEC, NEW_FILE_MODE);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

FileWriter::FileWriter(const char* path, WriteMode mode) {
    if (mode == WriteMode::Append) {
        fd_ = open_for_writing(path, O_RDWR, mode);
        readable_ = fd_ >= 0;
    }
    if (fd_ < 0)
        fd_ = open_for_writing(path, O_WRONLY, mode);
}

FileWriter::~FileWriter() {
    close();
}

bool FileWriter::write_all(std::string_view data) {
    if (fd_ < 0)
        return false;
    while (!data.empty()) {
        const ssize_t written = ::write(fd_, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileWriter::close() {
    if (fd_ < 0)
        return false;
    const int fd = fd_;
    fd_ = -1;
    readable_ = false;
    // A close interrupted by a signal has closed the file all the same on Linux: never retry it.
    return ::close(fd) == 0;
}

bool write_file(const char* path, std::string_view data, WriteMode mode) {
    FileWriter file(path, mode);
    const bool written = file.write_all(data);
    return file.close() && written;
}

} // namespace common
