#pragma once

// Where a game left unfinished is kept between runs, and the note a window shows when it could not be
// taken up. One file per program, kept-game.txt in the user's data folder for the program
// (QStandardPaths::AppDataLocation: $XDG_DATA_HOME/<program>/, ~/.local/share/<program>/ by
// default), so main() names the application. The file is written whole or not at all, so that two
// windows of one game closing at once leave the one that closed last, never a mixture.
// Qt Core only: no widget.

#include "common/kept_text.h"
#include "common/outside_text.h"

#include <QString>

#include <string>
#include <string_view>

namespace common {

// The most a kept game may take: far more than any game writes. A larger file is refused without being
// read.
inline constexpr std::size_t KEPT_GAME_LIMIT = LARGEST_TEXT;

QString kept_game_path();

// Replaces the kept game with `text`. Returns whether it was written; a game that could not be kept
// leaves the one kept before.
bool save_kept_game(std::string_view text);
// The kept text, or why there is none to read: the file is looked at before it is read, never
// waited on, and read no further than KEPT_GAME_LIMIT, whatever size it reports.
std::variant<std::string, KeptFault> load_kept_game();
// After the game was taken up. Returns whether a file was removed.
bool remove_kept_game();

// What the window says after Ctrl+R found nothing to take up: that no game is kept, or that the one
// kept could not be resumed and why. One short line in the player's language.
QString kept_fault_text(KeptFault fault);

} // namespace common
