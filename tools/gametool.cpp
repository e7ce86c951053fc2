// gametool: the game engines without a window, for maintainers, scripts and benchmarks.
// Each command prints its answer on one line and exits 0 (`par`, `tiles --best` and `solve` reading
// from standard input print one line per line read); bad input of any kind gets one line on
// standard error naming what is wrong (one per bad line from standard input), and exit status 2.
#include "chess/game_file.h"
#include "chess/game_text.h"
#include "chess/rules/pgn.h"
#include "chess/rules/position.h"
#include "common/outside_text.h"
#include "common/random.h"
#include "doublix/board.h"
#include "doublix/expectimax.h"
#include "doublix/solver.h"
#include "gridmark/board.h"
#include "gridmark/bot.h"
#include "nudgeboard/optimal_solver.h"
#include "nudgeboard/pattern_database.h"
#include "nudgeboard/pattern_file.h"
#include "nudgeboard/puzzle.h"
#include "nudgeboard/solver.h"
#include "plopline/board.h"
#include "plopline/computer.h"
#include "plopline/game.h"
#include "plopline/solver.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Bad input: reported on standard error with exit status 2.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad input already reported on standard error, a line for each bad line: exit status 2, nothing more.
struct InputReported {};

// The deepest perft we accept: depth 7 of the opening already counts billions of leaves.
constexpr int MAX_PERFT_DEPTH = 7;

long long parse_integer(const std::string& text, const std::string& what) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw InputError(what + " must be a whole number, not " + common::quote(text));
    return value;
}

void expect_count(const Args& args, std::size_t count, const std::string& what) {
    if (args.size() != count)
        throw InputError("expected " + what + ", got " + std::to_string(args.size()) + " argument" +
                         (args.size() == 1 ? "" : "s"));
}

// The cells of a grid, given either as one word ("0120...") or one argument per cell.
std::string joined_cells(const Args& args, std::size_t first) {
    std::string cells;
    for (std::size_t i = first; i < args.size(); ++i)
        for (const char c : args[i])
            if (c != ' ')
                cells += c;
    return cells;
}

std::array<int, 16> sixteen_values(const Args& args, const std::string& what) {
    expect_count(args, 16, "the 16 values of " + what);
    std::array<int, 16> values{};
    for (std::size_t i = 0; i < 16; ++i) {
        const long long v = parse_integer(args[i], "value " + std::to_string(i + 1));
        if (v < 0 || v > (1 << 30))
            throw InputError("value " + std::to_string(i + 1) + " is out of range: " + args[i]);
        values[i] = static_cast<int>(v);
    }
    return values;
}

// The values as one argument each, or in any words of the board's text form.
nudgeboard::Board puzzle_board(const Args& args) {
    std::string text;
    for (const std::string& word : args)
        text += word + ' ';
    std::string error;
    const auto board = nudgeboard::board_from_string(text, &error);
    if (!board)
        throw InputError(error);
    if (!nudgeboard::is_solvable(nudgeboard::flatten(*board)))
        throw InputError("the board cannot be solved: it is an odd permutation of the goal");
    return *board;
}

// The cells the blank moves into, separated by spaces; empty for the goal.
std::string path_line(const std::optional<nudgeboard::Path>& path) {
    if (!path)
        throw InputError("the solver found no path");
    std::string line;
    for (const int p : *path) {
        if (!line.empty())
            line += ' ';
        line += std::to_string(p);
    }
    return line;
}

std::string puzzle(const Args& args) {
    return path_line(nudgeboard::a_star_search(puzzle_board(args)));
}

std::string fourinarow(const Args& args) {
    if (args.size() < 2)
        throw InputError("expected a level (Easy, Medium, Hard, Master) and 42 cells 0, 1, 2");
    const auto level = plopline::level_from_name(args[0]);
    if (!level || *level == plopline::Level::Local)
        throw InputError("unknown level " + common::quote(args[0]) + ": use Easy, Medium, Hard or Master");
    const std::string cells = joined_cells(args, 1);
    if (cells.size() != 42)
        throw InputError("the grid needs 42 cells, got " + std::to_string(cells.size()));
    if (cells.find_first_not_of("012") != std::string::npos)
        throw InputError("a cell must be 0 (empty), 1 (red) or 2 (yellow)");
    auto board = plopline::Board::from_string(cells);
    if (!board)
        throw InputError("the grid cannot be read");

    const plopline::PositionCheck check = plopline::check_position(*board, plopline::YELLOW);
    switch (check.fault) {
    case plopline::PositionFault::FloatingDisc:
        throw InputError("a disc floats above an empty cell in column " + std::to_string(check.column));
    case plopline::PositionFault::DiscCount:
        throw InputError(
            "no game reaches this grid with yellow to move: red must have one disc more than yellow");
    case plopline::PositionFault::AlreadyWon:
        throw InputError("the game on this grid is already won");
    case plopline::PositionFault::None:
        break;
    }
    return std::to_string(plopline::choose_column(*board, *level, common::rng()));
}

// Answers standard input a line at a time, each answer printed and flushed as soon as it is found, so
// that a program at the other end of a pipe can ask one question after another. Blank lines are
// skipped; a bad line, or one too long to be a question, gets its error line and the rest are still
// answered. A byte-order mark before the first line is not part of it.
std::optional<std::string> answer_each_line(const std::function<std::string(const Args&)>& answer) {
    bool rejected = false;
    std::string text;
    for (int number = 1;; ++number) {
        const common::LineRead read = common::read_line(std::cin, text);
        if (read == common::LineRead::End)
            break;
        if (read == common::LineRead::TooLong) {
            std::fprintf(stderr, "gametool: line %d: longer than %zu bytes\n", number, common::LONGEST_LINE);
            rejected = true;
            continue;
        }
        std::istringstream line(std::string(number == 1 ? common::without_byte_order_mark(text) : text));
        const Args words{std::istream_iterator<std::string>(line), std::istream_iterator<std::string>()};
        if (words.empty())
            continue;
        try {
            std::printf("%s\n", answer(words).c_str());
            std::fflush(stdout);
        } catch (const InputError& error) {
            std::fprintf(stderr, "gametool: line %d: %s\n", number, error.what());
            rejected = true;
        }
    }
    if (rejected)
        throw InputReported{};
    return std::nullopt;
}

// The solver keeps what it learnt from one line of standard input for the next.
plopline::Solver& solver() {
    static plopline::Solver instance;
    return instance;
}

// The perfect solver's scores after a sequence of columns 1 to 7 (empty for the empty grid): the
// position's, then each column's, "-" for a full one.
std::string solve_line(const Args& args) {
    expect_count(args, 1, "one sequence of columns 1 to 7");
    const std::string& moves = args[0];
    const plopline::Sequence sequence = plopline::play_sequence(moves);
    const std::string move = "move " + std::to_string(sequence.index + 1) + " of " + common::quote(moves);
    const auto played = [&] {
        return common::shown(moves.substr(static_cast<std::size_t>(sequence.index), 1));
    };
    switch (sequence.fault) {
    case plopline::SequenceFault::NotAColumn:
        throw InputError(move + " is '" + played() + "', not a column 1 to 7");
    case plopline::SequenceFault::FullColumn:
        throw InputError(move + " goes into column " + played() + ", which is full");
    case plopline::SequenceFault::AfterWin:
        throw InputError(move + " comes after the game was won");
    case plopline::SequenceFault::Won:
        throw InputError("the last move of " + common::quote(moves) +
                         " wins the game: nothing is left to solve");
    case plopline::SequenceFault::None:
        break;
    }
    return plopline::analysis_text(*solver().analyse(sequence.position));
}

std::optional<std::string> solve(const Args& args) {
    if (args.empty())
        return answer_each_line(solve_line);
    return solve_line(args);
}

doublix::Board tile_board(const Args& args) {
    // The count, and each value's form and range, are checked one by one for the error line.
    sixteen_values(args, "a tile-merging board");
    std::string text;
    for (const std::string& value : args)
        text += value + ' ';
    const auto board = doublix::board_from_string(text);
    if (!board)
        throw InputError("the board cannot be read");
    if (!doublix::is_valid_board(*board))
        throw InputError("a tile must be 0 or a power of two from 2 to " + std::to_string(doublix::MAX_TILE));
    return *board;
}

std::string direction_text(std::optional<doublix::Direction> direction) {
    return direction ? std::string(doublix::direction_name(*direction)) : "none";
}

std::string best_tiles_move(const Args& args) {
    return direction_text(doublix::best_direction(tile_board(args)));
}

// The greedy solver's move, or with --best the hint's; --best alone answers boards from standard input.
std::optional<std::string> tiles(const Args& args) {
    if (args.empty() || args[0] != "--best")
        return direction_text(doublix::find_best_move(tile_board(args)));
    if (args.size() == 1)
        return answer_each_line(best_tiles_move);
    return best_tiles_move(Args(args.begin() + 1, args.end()));
}

std::string noughts(const Args& args) {
    if (args.size() < 2)
        throw InputError("expected a level (Easy, Medium, Hard) and 9 cells ., X, O");
    const std::string& name = args[0];
    const auto level = gridmark::parse_level(name);
    if (!level || !gridmark::has_bot(*level))
        throw InputError("unknown level " + common::quote(name) + ": use Easy, Medium or Hard");
    const std::string cells = joined_cells(args, 1);
    if (cells.size() != 9)
        throw InputError("the board needs 9 cells, got " + std::to_string(cells.size()));
    if (cells.find_first_not_of(".XO") != std::string::npos)
        throw InputError("a cell must be . (empty), X or O");

    const auto board = gridmark::Board::from_string(cells);
    if (!board)
        throw InputError("the board cannot be read");
    const auto game = gridmark::Game::from_board(*board);
    if (!game || game->turn() != gridmark::NOUGHT)
        throw InputError("no game reaches this board with O to move: X must have one mark more than O");
    // A finished game gets no reply: the bot answers only while the game is being played.
    const auto cell = gridmark::choose_cell(*game, *level, common::rng());
    return cell ? std::to_string(cell->row) + " " + std::to_string(cell->col) : "none";
}

chess::Position chess_position(const std::string& text) {
    if (text == "startpos")
        return chess::Position();
    std::string error;
    auto position = chess::Position::from_fen(text, &error);
    if (!position)
        throw InputError("bad FEN: " + error);
    return *position;
}

std::string perft(const Args& args) {
    expect_count(args, 2, "a FEN (or startpos) and a depth");
    const auto position = chess_position(args[0]);
    const long long depth = parse_integer(args[1], "the depth");
    if (depth < 0 || depth > MAX_PERFT_DEPTH)
        throw InputError("the depth must lie between 0 and " + std::to_string(MAX_PERFT_DEPTH));
    return std::to_string(chess::perft(position, static_cast<int>(depth)));
}

std::string san(const Args& args) {
    if (args.empty())
        throw InputError("expected a FEN (or startpos) and moves such as e2e4");
    auto position = chess_position(args[0]);
    std::string line;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string error;
        const auto move = position.parse_uci(args[i], &error);
        if (!move)
            throw InputError("move " + std::to_string(i) + ": " + error); // the error quotes it, cut short
        if (!line.empty())
            line += ' ';
        line += position.san(*move);
        position.push(*move);
    }
    return line;
}

std::string status(const Args& args) {
    expect_count(args, 1, "a FEN (or startpos)");
    return chess::status_text(chess_position(args[0]));
}

std::string pgn(const Args& args) {
    expect_count(args, 0, "no arguments (the game comes on standard input)");
    // A game file and no more: the rest of an endless stream is never held.
    std::string text(chess::LARGEST_GAME_FILE + 1, '\0');
    std::cin.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::cin.gcount()));
    if (text.size() > chess::LARGEST_GAME_FILE)
        throw InputError("the game on standard input is longer than " +
                         std::to_string(chess::LARGEST_GAME_FILE) + " bytes");
    std::string error;
    const auto game = chess::read_pgn(text, &error);
    if (!game)
        throw InputError("bad PGN: " + error);
    return game->game.fen();
}

// The pattern databases are read from the file made with the games, at the first board that needs
// them; without it they take seconds to build: with no numbers the boards come one a line from
// standard input, so that a batch reads or builds them once. The goal needs no search, and a batch
// of solved boards never waits for the tables.
std::string shortest_path(const Args& args) {
    const nudgeboard::Board board = puzzle_board(args);
    if (nudgeboard::is_goal(board))
        return path_line(nudgeboard::Path{});
    return path_line(nudgeboard::optimal_search(
        board, *nudgeboard::loaded_databases(nudgeboard::STANDARD_PARTITION, nullptr, [](auto) {
            std::cerr << "gametool: the tables file is missing or damaged; building the tables\n";
        })));
}

std::optional<std::string> par(const Args& args) {
    if (args.empty())
        return answer_each_line(shortest_path);
    return shortest_path(args);
}

struct Command {
    const char* name;
    const char* arguments;
    const char* prints;
    // The answer to print on one line, or none when the command printed its answers as it went.
    std::function<std::optional<std::string>(const Args&)> run;
};

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"puzzle", "V1 ... V16", "the blank's moves that solve a sliding-puzzle board (0 = blank)", puzzle},
        {"par", "[V1 ... V16]",
         "the blank's moves of a shortest solution, as puzzle prints them; with no numbers, a board a line "
         "from standard input and a path a line back",
         par},
        {"fourinarow", "LEVEL CELLS",
         "the computer's column (LEVEL Easy, Medium, Hard or Master; 42 cells 0/1/2, top row first)",
         fourinarow},
        {"solve", "[MOVES]",
         "the perfect score of the side to move after MOVES (columns 1 to 7 from the empty grid, \"\" for "
         "none), then of each column (- when full): 22 minus the winner's discs at the win, positive when "
         "the side to move wins, negative when it loses, 0 for a draw; with no MOVES, a sequence a line from "
         "standard input and an answer a line back",
         solve},
        {"tiles", "[--best] V1 ... V16",
         "the greedy solver's move on a tile-merging board (0 = empty); with --best the hint's move, and "
         "with --best alone a board a line from standard input and a move a line back",
         tiles},
        {"noughts", "LEVEL CELLS",
         "the bot's cell as \"row column\" (LEVEL Easy, Medium or Hard; 9 cells of . X O)", noughts},
        {"perft", "FEN|startpos DEPTH", "the leaf nodes of the legal move tree", perft},
        {"san", "FEN|startpos MOVE...", "the SAN of coordinate moves (e2e4, e7e8q), played in turn", san},
        {"status", "FEN|startpos", "the status line the Chess window shows", status},
        {"pgn", "< GAME.pgn", "the FEN after the last move of the PGN game on standard input", pgn},
    };
    return table;
}

void print_help() {
    std::printf("usage: gametool [--seed N] COMMAND ARGS...\n\ncommands:\n");
    for (const auto& command : commands())
        std::printf("  %-11s %-21s %s\n", command.name, command.arguments, command.prints);
    std::printf("\n--seed N fixes the random source of the levels that use it.\n");
}

} // namespace

int main(int argc, char** argv) {
    Args args(argv + 1, argv + argc);
    try {
        for (std::size_t i = 0; i < args.size();) {
            if (args[i] == "--help" || args[i] == "-h") {
                print_help();
                return 0;
            }
            if (args[i] == "--seed") {
                if (i + 1 >= args.size())
                    throw InputError("--seed needs a number");
                const long long seed = parse_integer(args[i + 1], "the seed");
                common::rng().seed(static_cast<std::uint64_t>(seed));
                args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
                continue;
            }
            ++i;
        }
        if (args.empty())
            throw InputError("no command given; try gametool --help");
        for (const auto& command : commands()) {
            if (args[0] == command.name) {
                const auto answer = command.run(Args(args.begin() + 1, args.end()));
                if (answer)
                    std::printf("%s\n", answer->c_str());
                return 0;
            }
        }
        throw InputError("unknown command " + common::quote(args[0]) + "; try gametool --help");
    } catch (const InputError& error) {
        std::fprintf(stderr, "gametool: %s\n", error.what());
        return 2;
    } catch (const InputReported&) {
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gametool: %s\n", error.what());
        return 2;
    }
}
