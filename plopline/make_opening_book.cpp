// plopline_book DEPTH: solves every position of DEPTH discs that a search can ask the opening book
// about and writes the book's data file to standard output, so that
//     plopline_book 4 > plopline/opening_book_data.h
// makes the book the next build compiles in. Each solved position is reported on standard error.
#include "plopline/solver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

using namespace plopline;

int main(int argc, char** argv) {
    int depth = -1;
    const std::string_view arg = argc == 2 ? argv[1] : "";
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), depth);
    if (arg.empty() || error != std::errc() || end != arg.data() + arg.size() || depth < 0 || depth > 12) {
        std::fprintf(stderr, "usage: plopline_book DEPTH (0 to 12) > opening_book_data.h\n");
        return 2;
    }

    std::vector<BitPosition> positions = book_positions(depth);
    // Neighbouring keys share most of their discs, so the table of one search helps the next.
    std::sort(positions.begin(), positions.end(),
              [](const BitPosition& a, const BitPosition& b) { return a.key() < b.key(); });
    // A large table: the book is made once, and early positions fill any table.
    Solver solver(25, nullptr);
    std::vector<OpeningBook::Entry> entries;
    const auto start = std::chrono::steady_clock::now();
    for (const BitPosition& position : positions) {
        const int score = *solver.solve(position);
        entries.push_back({std::min(position.key(), position.mirrored_key()), score});
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "%zu/%zu  key %llu  score %d  %.0f s  %lld nodes\n", entries.size(),
                     positions.size(), static_cast<unsigned long long>(entries.back().key), score, seconds,
                     static_cast<long long>(solver.nodes()));
    }

    const OpeningBook book(depth, entries);
    std::printf("// The opening book compiled into the program; written by plopline_book, never by hand.\n");
    std::printf("constexpr int BOOK_DEPTH = %d;\n", depth);
    std::printf("constexpr std::array<std::uint64_t, %zu> BOOK_ENTRIES{\n", book.size());
    for (const OpeningBook::Entry& entry : book.entries())
        std::printf("    %lluull,\n", static_cast<unsigned long long>(OpeningBook::pack(entry)));
    std::printf("};\n");
    return 0;
}
