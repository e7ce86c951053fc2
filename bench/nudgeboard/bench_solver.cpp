// Times the Nudgeboard solver and the straightforward search side by side on the same dealt
// boards, and checks that both find the same path.
//
//   nudgeboard_bench [BOARDS [SEED]]     defaults: 100 boards, seed 2026
//
// The boards are dealt as the game deals them, one game after another from the shared random
// source seeded with SEED. Memory is what the search asked of the allocator at its peak, counted
// by the allocation hooks below, so both versions are measured the same way. Times are the
// processor time of the search (the wall clock is totalled too).

#include "common/random.h"
#include "nudgeboard/baseline.h"
#include "nudgeboard/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

std::size_t live_bytes = 0;
std::size_t peak_bytes = 0;

// Each block carries a header in front of it: the size handed out and where malloc's block
// starts, so delete knows what it gives back whatever the alignment asked for.
struct Header {
    std::size_t size;
    void* raw;
};

void* counted_alloc(std::size_t size, std::align_val_t align = std::align_val_t{alignof(std::max_align_t)}) {
    const auto alignment = std::max(static_cast<std::size_t>(align), alignof(std::max_align_t));
    const std::size_t room = (sizeof(Header) + alignment - 1) / alignment * alignment;
    void* raw = std::malloc(size + room + alignment);
    if (!raw)
        throw std::bad_alloc();
    const auto start = (reinterpret_cast<std::uintptr_t>(raw) + room + alignment - 1) / alignment * alignment;
    auto* user = reinterpret_cast<char*>(start);
    *reinterpret_cast<Header*>(user - sizeof(Header)) = {size, raw};
    live_bytes += size;
    if (live_bytes > peak_bytes)
        peak_bytes = live_bytes;
    return user;
}

void counted_free(void* p) noexcept {
    if (!p)
        return;
    const Header header = *reinterpret_cast<Header*>(static_cast<char*>(p) - sizeof(Header));
    live_bytes -= header.size;
    std::free(header.raw);
}

struct Figures {
    std::size_t length = 0;
    std::uint64_t pushed = 0;
    double seconds = 0; // processor time of this thread: other work on the machine hardly moves it
    double wall_seconds = 0;
    std::size_t peak = 0;
    std::optional<nudgeboard::Path> path;
};

double cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Search> Figures measure(Search search) {
#ifdef __GLIBC__
    // The straightforward search frees millions of small map nodes; glibc would merge them on the
    // next large request and bill that to whichever search came next. Do it here, untimed.
    malloc_trim(0);
#endif
    Figures figures;
    peak_bytes = live_bytes;
    const std::size_t before = live_bytes;
    nudgeboard::SearchStats stats;
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = cpu_seconds();
    figures.path = search(stats);
    figures.seconds = cpu_seconds() - cpu_start;
    figures.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.peak = peak_bytes - before;
    figures.pushed = stats.pushed;
    figures.length = figures.path ? figures.path->size() : 0;
    return figures;
}

double per_entry(std::size_t bytes, std::uint64_t pushed) {
    return pushed ? static_cast<double>(bytes) / static_cast<double>(pushed) : 0.0;
}

} // namespace

// Every form the solver and the standard containers use; the solver's blocks start on cache lines.
// clang-format off
void* operator new(std::size_t size) { return counted_alloc(size); }
void* operator new[](std::size_t size) { return counted_alloc(size); }
void* operator new(std::size_t size, std::align_val_t align) { return counted_alloc(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return counted_alloc(size, align); }
void operator delete(void* p) noexcept { counted_free(p); }
void operator delete[](void* p) noexcept { counted_free(p); }
void operator delete(void* p, std::size_t) noexcept { counted_free(p); }
void operator delete[](void* p, std::size_t) noexcept { counted_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { counted_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { counted_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { counted_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { counted_free(p); }
// clang-format on

int main(int argc, char* argv[]) {
    const int boards = argc > 1 ? std::atoi(argv[1]) : 100;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
    if (boards <= 0) {
        std::fprintf(stderr, "usage: nudgeboard_bench [BOARDS [SEED]]\n");
        return 2;
    }
    common::rng().seed(seed);

    std::printf("%d boards dealt from seed %llu\n", boards, static_cast<unsigned long long>(seed));
    std::printf("%5s %4s | %10s %9s %9s %6s | %10s %9s %9s %6s | %6s %5s\n", "board", "len", "pushed",
                "cpu ms", "peak MB", "B/ent", "pushed", "cpu ms", "peak MB", "B/ent", "speed", "same");
    std::printf("%10s | %-37s | %-37s |\n", "", "solver", "straightforward");

    double total_fast = 0, total_base = 0, wall_fast = 0, wall_base = 0;
    std::uint64_t pushed_fast = 0, pushed_base = 0, length_total = 0;
    std::size_t peak_fast_sum = 0, peak_base_sum = 0;
    double worst_per_entry = 0;
    std::size_t peak_fast_max = 0, peak_base_max = 0;
    int differing = 0;
    for (int i = 1; i <= boards; ++i) {
        const nudgeboard::Board board =
            nudgeboard::board_from_order(nudgeboard::random_solvable_order(common::rng()));
        const Figures fast = measure(
            [&](nudgeboard::SearchStats& s) { return nudgeboard::a_star_search(board, nullptr, &s); });
        const Figures base = measure(
            [&](nudgeboard::SearchStats& s) { return nudgeboard::baseline_a_star_search(board, &s); });
        const bool same = fast.path && fast.path == base.path;
        differing += same ? 0 : 1;
        std::printf("%5d %4zu | %10llu %9.1f %9.1f %6.1f | %10llu %9.1f %9.1f %6.1f | %5.2fx %5s\n", i,
                    fast.length, static_cast<unsigned long long>(fast.pushed), fast.seconds * 1e3,
                    static_cast<double>(fast.peak) / 1048576.0, per_entry(fast.peak, fast.pushed),
                    static_cast<unsigned long long>(base.pushed), base.seconds * 1e3,
                    static_cast<double>(base.peak) / 1048576.0, per_entry(base.peak, base.pushed),
                    fast.seconds > 0 ? base.seconds / fast.seconds : 0.0, same ? "yes" : "NO");
        std::fflush(stdout);
        total_fast += fast.seconds;
        total_base += base.seconds;
        wall_fast += fast.wall_seconds;
        wall_base += base.wall_seconds;
        pushed_fast += fast.pushed;
        pushed_base += base.pushed;
        length_total += fast.length;
        peak_fast_max = std::max(peak_fast_max, fast.peak);
        peak_base_max = std::max(peak_base_max, base.peak);
        peak_fast_sum += fast.peak;
        peak_base_sum += base.peak;
        worst_per_entry = std::max(worst_per_entry, per_entry(fast.peak, fast.pushed));
    }

    std::printf("\ntotal: path length %llu, entries pushed %llu (straightforward %llu)\n",
                static_cast<unsigned long long>(length_total), static_cast<unsigned long long>(pushed_fast),
                static_cast<unsigned long long>(pushed_base));
    std::printf("processor time: solver %.2f s, straightforward %.2f s, %.2fx as fast\n", total_fast,
                total_base, total_fast > 0 ? total_base / total_fast : 0.0);
    std::printf("wall clock: solver %.2f s, straightforward %.2f s, %.2fx as fast\n", wall_fast, wall_base,
                wall_fast > 0 ? wall_base / wall_fast : 0.0);
    std::printf("largest peak: solver %.1f MB, straightforward %.1f MB\n",
                static_cast<double>(peak_fast_max) / 1048576.0,
                static_cast<double>(peak_base_max) / 1048576.0);
    const double fast_per_entry = per_entry(peak_fast_sum, pushed_fast);
    std::printf(
        "bytes per pushed entry (peaks summed over pushes summed): solver %.1f, straightforward %.1f; "
        "solver's worst board %.1f\n",
        fast_per_entry, per_entry(peak_base_sum, pushed_base), worst_per_entry);
    std::printf("paths identical on %d of %d boards\n", boards - differing, boards);
    const bool fast_enough = total_base >= 2 * total_fast;
    const bool lean_enough = fast_per_entry <= 32.0;
    std::printf("goals: twice as fast %s, at most 32 bytes an entry %s, identical paths %s\n",
                fast_enough ? "met" : "MISSED", lean_enough ? "met" : "MISSED",
                differing == 0 ? "met" : "MISSED");
    std::printf("RESULT solver_cpu %.2f s\n", total_fast);
    std::printf("RESULT straightforward_cpu %.2f s\n", total_base);
    std::printf("RESULT speedup %.2f x\n", total_fast > 0 ? total_base / total_fast : 0.0);
    std::printf("RESULT bytes_per_entry %.1f B\n", fast_per_entry);
    std::printf("RESULT identical_paths %d of %d\n", boards - differing, boards);
    return differing == 0 ? 0 : 1;
}
