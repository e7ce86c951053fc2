// Feeds arbitrary bytes to the PGN reader, and to the reader of pasted text that takes a FEN or a
// PGN game. Every input must end: a game read, or one short line saying why not. A game read must
// write out as PGN that reads back to the same moves from the same start, with the same result.
#include "chess/rules/pgn.h"
#include "one_line.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto game = chess::read_pgn(text, &error);
    if (!game) {
        if (!is_one_short_line(error))
            std::abort();
    } else {
        const std::string written = chess::write_pgn(game->game, chess::PgnHeader{}, game->result);
        const auto again = chess::read_pgn(written);
        if (!again || again->game.move_stack() != game->game.move_stack() ||
            again->game.fen() != game->game.fen() || again->result != game->result)
            std::abort();
    }

    std::string why;
    const auto position = chess::read_fen_or_pgn(text, &why);
    if (!position && !is_one_short_line(why))
        std::abort();
    return 0;
}
