#pragma once

// Reading a game file chosen by the player, Qt-free. Only a regular file is read: a FIFO or a device
// given in its place would otherwise hang the window or never end, so anything but a regular file is
// refused unread, and so is a file too large for any game a person saved. The file is never read
// past that size, even should it grow while it is read.

#include <cstddef>
#include <string>

namespace chess {

// Larger than any game a person saved by a wide margin, and still quick to read.
inline constexpr std::size_t LARGEST_GAME_FILE = 4 * 1024 * 1024;

// Why a game file gave no text.
enum class FileTrouble {
    None,
    Unreadable, // it could not be opened or read: `error` says why
    Folder,
    Pipe,
    Device,
    NotRegular, // anything else that is not a regular file, such as a socket
    TooLarge,
};

struct GameFile {
    std::string text;
    FileTrouble trouble = FileTrouble::None;
    int error = 0; // the errno value, for Unreadable
};

// The whole text of the file at `path`, or the trouble that kept it from being read. Never blocks.
GameFile read_game_file(const std::string& path, std::size_t limit = LARGEST_GAME_FILE);

} // namespace chess
