/*
 * Forwards path and limit unchanged and returns the text or trouble as received.
 */
#include "chess/game_file.h"

namespace chess {

GameFile read_game_file(const std::string& path, std::size_t limit) {
    return common::read_whole_file(path, limit);
}

} // namespace chess
