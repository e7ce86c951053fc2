// Feeds arbitrary bytes to the reader of the sliding-puzzle board lines that gametool par answers.
// A board it accepts holds each of 0 to 15 once and reads back the same once written out; text it
// turns down is explained on one short line.
#include "nudgeboard/puzzle.h"
#include "one_line.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto board = nudgeboard::board_from_string(line, &error);
    if (!board) {
        if (!is_one_short_line(error))
            std::abort();
        return 0;
    }
    const nudgeboard::Order order = nudgeboard::flatten(*board);
    if (!error.empty() || !nudgeboard::is_permutation(order))
        std::abort();
    // Solvability is what gametool asks of an accepted board next: the sanitizers watch it answer.
    static_cast<void>(nudgeboard::is_solvable(order));
    if (nudgeboard::board_from_string(nudgeboard::board_to_string(*board)) != board)
        std::abort();
    return 0;
}
