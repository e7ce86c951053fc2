#pragma once

// Writing a file from a game's own thread without ever waiting on it: the score file and Doublix's
// move history both go through here.
//
// Something other than a regular file may stand in the file's place: a FIFO that nobody reads, a
// device. Opened non-blocking, such a file fails at once or takes what it can, and the window goes
// on. A file created here gets mode 0666 less the umask, as any other program's file would.

#include <string_view>

namespace common {

enum class WriteMode {
    // Everything written lands at the end, even while another program appends too. The file is
    // opened for reading as well where its permissions allow, so that an appender can look at what
    // the file ends with.
    Append,
    // The file is created, or emptied first.
    Replace,
};

class FileWriter {
public:
    FileWriter(const char* path, WriteMode mode);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    bool is_open() const { return fd_ >= 0; }
    // Whether the file could be opened for reading too (Append only).
    bool readable() const { return readable_; }
    // The open file, for a look at it or a lock on it; -1 when it could not be opened.
    int fd() const { return fd_; }

    // Writes all of `data`. The first write hands over the whole of it, so that with Append it lands
    // as one piece beside other programs' appends; only what a write left over is written again.
    // Stops at the first write that takes nothing. Returns whether everything was written.
    bool write_all(std::string_view data);

    // Closes the file. Returns whether it was open and closed without an error: on some file
    // systems a full disk is only reported here.
    bool close();

private:
    int fd_ = -1;
    bool readable_ = false;
};

// Opens `path`, writes all of `data` and closes it again. Returns whether all of it reached the file.
bool write_file(const char* path, std::string_view data, WriteMode mode);

} // namespace common
