#include "chess/fault_text.h"

#include "chess/players_language.h"

#include <QtGlobal>
#include <cerrno>

namespace chess {

namespace {
// The errno values worded here; the others keep the system's text.
constexpr int WORDED_ERRORS[] = {ENOENT, EACCES, EPERM,        EISDIR, ENOTDIR, ENOSPC,
                                 EROFS,  EDQUOT, ENAMETOOLONG, ELOOP,  EMFILE,  EIO};
} // namespace

QString FaultText::read_error(const ReadError& error) {
    return QString::fromStdString(worded(error, in_players_language));
}

QString FaultText::system_error(int error_number) {
    // In English the system's own words, as every other program shows them.
    switch (error_number) {
    case ENOENT:
        return tr("No such file or directory");
    case EACCES:
        return tr("Permission denied");
    case EPERM:
        return tr("Operation not permitted");
    case EISDIR:
        return tr("Is a directory");
    case ENOTDIR:
        return tr("Not a directory");
    case ENOSPC:
        return tr("No space left on device");
    case EROFS:
        return tr("Read-only file system");
    case EDQUOT:
        return tr("Disk quota exceeded");
    case ENAMETOOLONG:
        return tr("File name too long");
    case ELOOP:
        return tr("Too many levels of symbolic links");
    case EMFILE:
        return tr("Too many open files");
    case EIO:
        return tr("Input/output error");
    default:
        return qt_error_string(error_number);
    }
}

QString FaultText::system_error(const QString& system_text) {
    // Qt's file classes give the reason only as qt_error_string() of the errno behind it.
    for (const int error_number : WORDED_ERRORS)
        if (system_text == qt_error_string(error_number))
            return system_error(error_number);
    return system_text;
}

} // namespace chess
