// Feeds arbitrary bytes to the reader of a UCI engine's output lines, and the same bytes to the
// reader of coordinate moves, which takes the move an engine names. A reply read must read the same
// again from the words it was read from; a move that is not one must be explained on one short line.
#include "chess/rules/position.h"
#include "chess/uci_reply.h"
#include "one_line.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check_move_text(const chess::Position& position, std::string_view text) {
    std::string error;
    if (!position.parse_uci(text, &error) && !is_one_short_line(error))
        std::abort();
    error.clear();
    if (!position.parse_san(text, &error) && !is_one_short_line(error))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const chess::UciReply reply = chess::read_uci_reply(line);
    if (const auto* best = std::get_if<chess::UciBestMove>(&reply)) {
        if (best->move.find_first_of(" \t\r\n") != std::string::npos ||
            line.find(best->move) == std::string_view::npos)
            std::abort();
        if (chess::read_uci_reply("bestmove " + best->move) != reply)
            std::abort();
    } else if (const auto* score = std::get_if<chess::UciScore>(&reply)) {
        const std::string again = std::string("info score ") + (score->mate ? "mate " : "cp ") +
                                  std::to_string(score->value) + (score->bound ? " lowerbound" : "");
        if (chess::read_uci_reply(again) != reply)
            std::abort();
    }

    // A move from an engine is read against the position searched; the start and a position with
    // castling, promotion and en passant about cover what a move text can name.
    static const chess::Position start;
    static const chess::Position busy =
        chess::Position::from_fen("r3k2r/1P4P1/8/3pP3/8/8/6p1/R3K2R w KQkq d6 0 1").value();
    check_move_text(start, line);
    check_move_text(busy, line);
    return 0;
}
