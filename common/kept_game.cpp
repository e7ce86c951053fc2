#include "kept_game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

const char* const KEPT_GAME_FILE = "kept-game.txt";

// Closes the file however reading it ends.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QByteArray& path) {
        // Non-blocking, so that a pipe put in the file's place is never waited on.
        do {
            fd_ = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } while (fd_ < 0 && errno == EINTR);
    }
    ~ReadOnlyFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace

QString kept_game_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(KEPT_GAME_FILE);
}

bool save_kept_game(std::string_view text) {
    const QString path = kept_game_path();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // Written beside the kept file and renamed over it once complete: a reader finds the old game or
    // the new one, never part of either.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

std::variant<std::string, KeptFault> load_kept_game() {
    const ReadOnlyFile file(QFile::encodeName(kept_game_path()));
    if (file.fd() < 0)
        return errno == ENOENT || errno == ENOTDIR ? KeptFault::Missing : KeptFault::Unreadable;
    // Looked at once opened, so that what is read is what was looked at.
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0)
        return KeptFault::Unreadable;
    if (!S_ISREG(status.st_mode))
        return KeptFault::NotRegularFile;
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > KEPT_GAME_LIMIT)
        return KeptFault::TooLarge;
    // A size of 0 may be untrue (files of /proc report it): the limit bounds the reading, not the size.
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return KeptFault::Unreadable;
        if (got == 0)
            return text;
        if (text.size() + static_cast<std::size_t>(got) > KEPT_GAME_LIMIT)
            return KeptFault::TooLarge;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool remove_kept_game() {
    return QFile::remove(kept_game_path());
}

QString kept_fault_text(KeptFault fault) {
    switch (fault) {
    case KeptFault::Missing:
        return QCoreApplication::translate("common::KeptGame", "No game kept");
    case KeptFault::NotRegularFile:
        return QCoreApplication::translate("common::KeptGame", "Not resumed: not a file");
    case KeptFault::TooLarge:
        return QCoreApplication::translate("common::KeptGame", "Not resumed: file too large");
    case KeptFault::Unreadable:
        return QCoreApplication::translate("common::KeptGame", "Not resumed: file unreadable");
    case KeptFault::OtherVersion:
        return QCoreApplication::translate("common::KeptGame", "Not resumed: other version");
    case KeptFault::Damaged:
        break;
    }
    return QCoreApplication::translate("common::KeptGame", "Not resumed: file damaged");
}

} // namespace common
