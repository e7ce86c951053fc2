/*
 * Keeps one text on disk between runs: saving replaces it, loading returns it or the fault that
 * prevented this. Saving, loading and removal all ask kept_game_path(), so they meet at the same
 * file. The text is not parsed here; faults in its content, such as OtherVersion, only get their
 * wording. Loading leaves the file in place, so the caller removes it once the game is taken up.
 */
#include "kept_game.h"

#include "bounded_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <utility>

namespace common {

namespace {

const char* const KEPT_GAME_FILE = "kept-game.txt";

} // namespace

QString kept_game_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(KEPT_GAME_FILE);
}

bool save_kept_game(std::string_view text) {
    const QString path = kept_game_path();
    // QSaveFile creates no folders, so a first save needs this; mkpath() also succeeds when the
    // folder already exists.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // Written beside the kept file and renamed over it once complete: a reader finds the old game or
    // the new one, never part of either.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    // QSaveFile remembers a failed write, so commit() then returns false and leaves the old file
    // alone.
    return file.commit();
}

std::variant<std::string, KeptFault> load_kept_game() {
    FileText file = read_whole_file(QFile::encodeName(kept_game_path()).toStdString(), KEPT_GAME_LIMIT);
    switch (file.trouble) {
    case FileTrouble::None:
        // The text is a member of a local, so without the move it would be copied into the
        // variant.
        return std::move(file.text);
    case FileTrouble::Unreadable:
        // No file, or no folder for it: nothing was ever kept.
        return file.error == ENOENT || file.error == ENOTDIR ? KeptFault::Missing : KeptFault::Unreadable;
    case FileTrouble::Folder:
    case FileTrouble::Pipe:
    case FileTrouble::Device:
    case FileTrouble::NotRegular:
        return KeptFault::NotRegularFile;
    case FileTrouble::TooLarge:
        break;
    }
    return KeptFault::TooLarge;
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
        // Damaged takes the final return, which also gives the function a value on every path.
        break;
    }
    return QCoreApplication::translate("common::KeptGame", "Not resumed: file damaged");
}

} // namespace common
