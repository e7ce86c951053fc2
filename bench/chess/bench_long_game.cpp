// One step through a long game in the Chess window, as a player makes it: Left, Right, Home, End,
// Ctrl+Z and a move played back by two clicks, each timed until the window has handled every event
// it posted (layout and painting included). The games are knights going back and forth from the
// start, which the rules never end on their own, of 200, 2,000 and 20,000 half-moves; the step must
// cost the same whatever the length.
//   bench_chess_long_game [STEPS]
// STEPS steps of each kind are timed per game (5 by default); the median and the slowest are printed.
// Runs on the offscreen platform unless another is asked for, with a data folder of its own, so
// that the window closing keeps no game in the player's.

#include "chess/Chess.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace chess;

namespace {

constexpr int DEFAULT_STEPS = 5;
constexpr std::size_t LENGTHS[] = {200, 2000, 20000};

// Nf3 Nf6 Ng1 Ng8, again and again, `half_moves` in all.
Position knight_dance(std::size_t half_moves) {
    const char* const dance[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    Position game;
    for (std::size_t i = 0; i < half_moves; ++i)
        game.push(*game.parse_uci(dance[i % 4]));
    return game;
}

double milliseconds_of(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    double median;
    double slowest;
};

Figures figures(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

void click_square(ChessMainWindow& window, const char* name) {
    const ChessGuiBoard* board = window.board_widget();
    QWidget* target = const_cast<ChessGuiBoard*>(board);
    QTest::mouseClick(target, Qt::LeftButton, {}, board->square_rect(Square::parse(name).value()).center());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data_home;
    qputenv("XDG_DATA_HOME", data_home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_STEPS;

    std::printf("%-11s %-22s %12s %12s\n", "half-moves", "step", "median ms", "slowest ms");
    double worst_long = 0;
    for (const std::size_t length : LENGTHS) {
        ChessMainWindow window(nullptr, data_home.filePath("no-engine"));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the window never came up\n");
            return 1;
        }
        const Position game = knight_dance(length);
        const double opened = milliseconds_of([&] { window.start_from(game); });
        std::printf("%-11zu %-22s %12.2f %12s\n", length, "set up the game", opened, "");

        const auto key = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return [&window, key, modifiers] { QTest::keyClick(&window, key, modifiers); };
        };
        std::vector<std::pair<const char*, std::vector<double>>> rows = {
            {"Left", {}}, {"Right", {}},  {"Home", {}},
            {"End", {}},  {"Ctrl+Z", {}}, {"move by two clicks", {}}};
        for (int i = 0; i < steps; ++i)
            rows[0].second.push_back(milliseconds_of(key(Qt::Key_Left)));
        for (int i = 0; i < steps; ++i)
            rows[1].second.push_back(milliseconds_of(key(Qt::Key_Right)));
        for (int i = 0; i < steps; ++i) {
            rows[2].second.push_back(milliseconds_of(key(Qt::Key_Home)));
            rows[3].second.push_back(milliseconds_of(key(Qt::Key_End)));
        }
        for (int i = 0; i < steps; ++i) {
            // The last move of the dance is one of four; taken back, it is played again.
            const Move last = *window.session().game().last_move();
            const std::string from = last.from.name(), to = last.to.name();
            rows[4].second.push_back(milliseconds_of(key(Qt::Key_Z, Qt::ControlModifier)));
            rows[5].second.push_back(milliseconds_of([&] {
                click_square(window, from.c_str());
                click_square(window, to.c_str());
            }));
        }
        if (window.session().game().move_stack().size() != length) {
            std::fprintf(stderr, "the game has %zu half-moves, not %zu\n",
                         window.session().game().move_stack().size(), length);
            return 1;
        }
        for (const auto& [name, times] : rows) {
            const Figures f = figures(times);
            std::printf("%-11zu %-22s %12.2f %12.2f\n", length, name, f.median, f.slowest);
            if (length == LENGTHS[std::size(LENGTHS) - 1])
                worst_long = std::max(worst_long, f.median);
        }
    }
    std::printf("RESULT long_game_slowest_step %.2f ms (median of the slowest kind, 20000 half-moves)\n",
                worst_long);
    return 0;
}
