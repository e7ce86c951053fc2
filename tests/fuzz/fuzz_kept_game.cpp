// Feeds arbitrary bytes to the readers of the five kept games, each of which a damaged or edited file
// in the user's data folder reaches. A reader either takes a game or says it is damaged or of
// another version; a game it takes is written back as the window would keep it, and that text reads
// back to the same text again.
#include "chess/session.h"
#include "doublix/board.h"
#include "gridmark/game.h"
#include "nudgeboard/game.h"
#include "plopline/game.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

// The strength range the chess window reads with.
constexpr int WEAKEST = 1;
constexpr int STRONGEST = 5;

template <typename Game, typename Read, typename Write>
void check(std::string_view text, Read read, Write write) {
    const auto reading = read(text);
    const auto* kept = std::get_if<Game>(&reading);
    if (!kept) {
        const common::KeptFault fault = std::get<common::KeptFault>(reading);
        if (fault != common::KeptFault::Damaged && fault != common::KeptFault::OtherVersion)
            std::abort();
        return;
    }
    const std::string written = write(*kept);
    const auto again = read(written);
    const auto* kept_again = std::get_if<Game>(&again);
    if (!kept_again || write(*kept_again) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check<plopline::KeptGame>(text, plopline::read_kept, [](const plopline::KeptGame& k) {
        return plopline::kept_text(k.game, k.level);
    });
    check<gridmark::KeptGame>(text, gridmark::read_kept, [](const gridmark::KeptGame& k) {
        return gridmark::kept_text(k.game, k.level);
    });
    check<doublix::KeptGame>(text, doublix::read_kept, [](const doublix::KeptGame& k) {
        return doublix::kept_text(k.game, k.recorded);
    });
    check<nudgeboard::KeptGame>(text, nudgeboard::read_kept, [](const nudgeboard::KeptGame& k) {
        return nudgeboard::kept_text(k.game, k.elapsed_ms);
    });
    check<chess::KeptGame>(
        text, [](std::string_view t) { return chess::read_kept(t, WEAKEST, STRONGEST); },
        [](const chess::KeptGame& k) {
            return chess::kept_text(k.session, k.strength, k.flipped, "2026.01.01");
        });
    return 0;
}
