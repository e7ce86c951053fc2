#pragma once

// The lines a UCI chess engine writes, read into what the window acts on. Qt-free, so the reading
// can be tested and fuzzed on its own: an engine's output is text from outside like any file.

#include <string>
#include <string_view>
#include <variant>

namespace chess {

// "uciok": the engine has named itself and its options and now takes commands.
struct UciReady {
    friend bool operator==(const UciReady&, const UciReady&) = default;
};

// "bestmove e2e4 [ponder e7e5]": the answer to a search. `move` is the word after "bestmove" as the
// engine wrote it: coordinates such as e7e8q, "(none)" when the side to move has no move, or empty
// when the word is missing. Whether it is a legal move is the position's to say.
struct UciBestMove {
    std::string move;
    friend bool operator==(const UciBestMove&, const UciBestMove&) = default;
};

// "info ... score cp 35 ..." or "info ... score mate -3 ...": the engine's judgement so far, for the
// side to move. `value` is in hundredths of a pawn, or with `mate` in moves to mate (negative: the
// side to move is mated). `bound` when the engine gives only a lower or upper bound.
struct UciScore {
    bool mate = false;
    int value = 0;
    bool bound = false;
    friend bool operator==(const UciScore&, const UciScore&) = default;
};

// Any other line, or one of the above too garbled to use: nothing to act on.
using UciReply = std::variant<std::monostate, UciReady, UciBestMove, UciScore>;

// Reads one line of engine output, with or without its line end. Words are parted by any run of
// spaces and tabs, as the protocol allows; info lines without a score, and the free text after
// "info string", give nothing.
UciReply read_uci_reply(std::string_view line);

} // namespace chess
