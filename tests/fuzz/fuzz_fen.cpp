// Feeds arbitrary bytes to the FEN reader. A rejected text must be explained on one short line. An
// accepted position must write a FEN that reads back to the same position, and every legal move must
// have a SAN that names it, be named by its coordinates too, and take back cleanly.
#include "chess/rules/position.h"
#include "one_line.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto position = chess::Position::from_fen(text, &error);
    if (!position) {
        if (!is_one_short_line(error))
            std::abort();
        return 0;
    }
    const std::string fen = position->fen();
    const auto again = chess::Position::from_fen(fen);
    if (!again || again->fen() != fen)
        std::abort();
    for (const auto& move : position->legal_moves()) {
        const std::string san = position->san(move);
        const auto named = position->parse_san(san);
        if (san.empty() || !named || !(*named == move))
            std::abort();
        const auto coordinates = position->parse_san(move.uci());
        if (!coordinates || !(*coordinates == move))
            std::abort();
        if (!position->push(move))
            std::abort();
        position->legal_moves();
        position->pop();
        if (position->fen() != fen)
            std::abort();
    }
    return 0;
}
