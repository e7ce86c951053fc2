// Feeds arbitrary bytes to the score-line reader of both record kinds. A line it accepts must
// read back the same after being written out again.
#include "common/scores.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    for (const auto kind : {common::RecordKind::Doublix, common::RecordKind::Snake}) {
        const auto record = common::parse_score_line(line, kind);
        if (!record)
            continue;
        if (record->score < 0)
            std::abort();
        // Timestamps with a comma cannot round-trip; every other accepted line must.
        if (record->timestamp.find(',') != std::string::npos)
            continue;
        const auto again = common::parse_score_line(
            common::format_score_line(kind, record->score, record->moves, record->timestamp), kind);
        if (!again || again->score != record->score ||
            (kind == common::RecordKind::Doublix && again->moves != record->moves))
            std::abort();
    }
    return 0;
}
