#pragma once

// Reading a game file chosen by the player, Qt-free, through the bounded reader every program shares:
// only a regular file is read, and no further than the limit (see common/bounded_file.h).

#include "common/bounded_file.h"

#include <cstddef>
#include <string>

namespace chess {

// Larger than any game a person saved by a wide margin, and still quick to read.
inline constexpr std::size_t LARGEST_GAME_FILE = common::LARGEST_TEXT;

// Why a game file gave no text.
using FileTrouble = common::FileTrouble;
// Its text, or the trouble and, for Unreadable, the errno value.
using GameFile = common::FileText;

// The whole text of the file at `path`, or the trouble that kept it from being read. Never blocks.
GameFile read_game_file(const std::string& path, std::size_t limit = LARGEST_GAME_FILE);

} // namespace chess
