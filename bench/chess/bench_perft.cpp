// Perft, the leaf count of the legal move tree, on the six standard test positions at depths that
// take a second or so each: checks every count against its published figure and prints nodes per
// second. Where the stockfish program is installed, it counts the same trees in the same run through
// its "go perft" command, and the ratio of the two speeds is printed.
//
// Speeds are nodes per second of processor time (this thread; the whole stockfish process), so
// other work on the machine does not skew the ratio; the wall time is printed beside them.
#include "chess/rules/position.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Case {
    const char* name;
    const char* fen;
    int depth;
    std::uint64_t nodes; // the published count
};

const Case CASES[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6, 119060324},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5, 193690690},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 7, 178633661},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5, 15833292},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 5, 89941194},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 5, 164075551},
};

double thread_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Timing {
    std::uint64_t nodes = 0;
    double cpu = 0;
    double wall = 0;
};

// The stockfish program driven over its standard input and output.
class Stockfish {
public:
    static std::optional<Stockfish> start() {
        for (const char* path : {"/usr/games/stockfish", "/usr/bin/stockfish"})
            if (access(path, X_OK) == 0)
                return Stockfish(path);
        return std::nullopt;
    }
    Stockfish(Stockfish&& other) noexcept : pid_(other.pid_), in_(other.in_), out_(other.out_) {
        other.pid_ = -1;
    }
    ~Stockfish() {
        if (pid_ <= 0)
            return;
        send("quit\n");
        std::fclose(in_);
        std::fclose(out_);
        waitpid(pid_, nullptr, 0);
    }
    bool alive() const { return pid_ > 0; }

    std::optional<Timing> perft(const char* fen, int depth) {
        std::string command =
            std::string("position fen ") + fen + "\ngo perft " + std::to_string(depth) + "\n";
        const double cpu0 = process_cpu_seconds(), wall0 = wall_seconds();
        send(command);
        Timing t;
        char line[4096];
        while (std::fgets(line, sizeof line, out_)) {
            if (std::strncmp(line, "Nodes searched:", 15) == 0) {
                t.nodes = std::strtoull(line + 15, nullptr, 10);
                t.wall = wall_seconds() - wall0;
                t.cpu = process_cpu_seconds() - cpu0;
                return t;
            }
        }
        return std::nullopt;
    }

private:
    explicit Stockfish(const char* path) {
        int to_child[2], from_child[2];
        if (pipe(to_child) != 0 || pipe(from_child) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(to_child[0], 0);
            dup2(from_child[1], 1);
            close(to_child[1]);
            close(from_child[0]);
            execl(path, path, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(to_child[0]);
        close(from_child[1]);
        in_ = fdopen(to_child[1], "w");
        out_ = fdopen(from_child[0], "r");
        send("uci\nisready\n");
        char line[4096];
        while (std::fgets(line, sizeof line, out_))
            if (std::strncmp(line, "readyok", 7) == 0)
                return;
        pid_ = -1; // it never answered
    }
    void send(const std::string& text) {
        std::fputs(text.c_str(), in_);
        std::fflush(in_);
    }
    // User and system time of the whole process, from its /proc entry.
    double process_cpu_seconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(all.substr(all.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i == 14 || i == 15)
                ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

} // namespace

int main() {
    auto stockfish = Stockfish::start();
    if (stockfish && !stockfish->alive())
        stockfish.reset();
    std::printf("%-12s %5s %12s %9s %9s %10s", "position", "depth", "nodes", "cpu s", "wall s", "Mnodes/s");
    if (stockfish)
        std::printf(" %12s %10s %7s", "stockfish s", "Mnodes/s", "ratio");
    std::printf("\n");

    Timing ours_total, theirs_total;
    bool all_right = true;
    for (const Case& c : CASES) {
        const auto position = chess::Position::from_fen(c.fen);
        Timing ours;
        const double cpu0 = thread_cpu_seconds(), wall0 = wall_seconds();
        ours.nodes = chess::perft(*position, c.depth);
        ours.cpu = thread_cpu_seconds() - cpu0;
        ours.wall = wall_seconds() - wall0;
        const bool right = ours.nodes == c.nodes;
        all_right = all_right && right;
        ours_total.nodes += ours.nodes;
        ours_total.cpu += ours.cpu;
        ours_total.wall += ours.wall;
        std::printf("%-12s %5d %12llu %9.3f %9.3f %10.1f", c.name, c.depth,
                    static_cast<unsigned long long>(ours.nodes), ours.cpu, ours.wall,
                    ours.nodes / ours.cpu / 1e6);
        if (stockfish) {
            if (const auto theirs = stockfish->perft(c.fen, c.depth)) {
                theirs_total.nodes += theirs->nodes;
                theirs_total.cpu += theirs->cpu;
                theirs_total.wall += theirs->wall;
                std::printf(" %12.3f %10.1f %7.2f", theirs->cpu, theirs->nodes / theirs->cpu / 1e6,
                            (ours.nodes / ours.cpu) / (theirs->nodes / theirs->cpu));
                if (theirs->nodes != c.nodes)
                    std::printf("  (stockfish counted %llu)", static_cast<unsigned long long>(theirs->nodes));
            }
        }
        std::printf("%s\n", right ? "" : "  WRONG COUNT");
    }

    const double ours_speed = ours_total.nodes / ours_total.cpu;
    std::printf("\nall positions: %llu nodes in %.2f s of processor time (%.2f s wall)\n",
                static_cast<unsigned long long>(ours_total.nodes), ours_total.cpu, ours_total.wall);
    std::printf("RESULT perft_speed %.1f Mnodes/s\n", ours_speed / 1e6);
    std::printf("RESULT perft_counts_right %s\n", all_right ? "yes" : "no");
    if (stockfish && theirs_total.cpu > 0) {
        const double theirs_speed = theirs_total.nodes / theirs_total.cpu;
        std::printf("stockfish:     %llu nodes in %.2f s of processor time (%.2f s wall)\n",
                    static_cast<unsigned long long>(theirs_total.nodes), theirs_total.cpu, theirs_total.wall);
        std::printf("RESULT stockfish_perft_speed %.1f Mnodes/s\n", theirs_speed / 1e6);
        std::printf("RESULT perft_speed_ratio %.2f x stockfish\n", ours_speed / theirs_speed);
    } else {
        std::printf("(stockfish is not installed: no comparison)\n");
    }
    return all_right ? 0 : 1;
}
