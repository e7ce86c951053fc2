// PGN: one game written out with its tags and numbered SAN moves, and read back from text that may
// carry comments, annotations and variations.

#include "chess/rules/pgn.h"

#include "chess/rules/reading.h"

#include <cctype>
#include <utility>

namespace chess {

using namespace reading;

namespace {

constexpr std::size_t LINE_LIMIT = 80;

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Characters that end a move or number token: they open or close something of their own. A NUL is
// none of them: it belongs to the token, which then fails to read as a move.
bool ends_token(char c) {
    return is_space(c) || std::string_view("{}()[];\"").find(c) != std::string_view::npos;
}

bool is_result(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

std::string escaped(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Reads one game, token by token. `recognised` tells afterwards whether the text looked like PGN at
// all: a tag, a move number or a legal move was read.
class PgnReader {
public:
    explicit PgnReader(std::string_view text) : text_(text) {}

    std::optional<PgnGame> read(ReadError& error) {
        while (true) {
            skip_space_and_escapes();
            if (at_ == text_.size())
                break;
            const char c = text_[at_];
            if (c == '[') {
                if (started_)
                    break; // the tags of the next game
                if (!read_tag(error))
                    return std::nullopt;
            } else if (c == '{') {
                if (!skip_comment(error))
                    return std::nullopt;
            } else if (c == ';') {
                skip_line();
            } else if (c == '(') {
                if (!skip_variation(error))
                    return std::nullopt;
            } else if (c == ')' || c == ']' || c == '}' || c == '"') {
                return fail(error, ReadFault::PgnStrayCharacter, std::string(1, c));
            } else {
                if (!start(error))
                    return std::nullopt;
                const std::string_view token = next_token();
                if (is_result(token)) {
                    game_.result = std::string(token);
                    break;
                }
                if (!read_move_token(token, error))
                    return std::nullopt;
            }
        }
        if (!started_ && game_.tags.empty())
            return fail(error, ReadFault::PgnNoGame);
        if (!start(error))
            return std::nullopt;
        return std::move(game_);
    }

    bool recognised() const { return recognised_; }

private:
    void skip_space_and_escapes() {
        while (at_ < text_.size()) {
            // A line opening with % is an escape for other programs: skipped whole.
            if (text_[at_] == '%' && (at_ == 0 || text_[at_ - 1] == '\n'))
                skip_line();
            else if (is_space(text_[at_]))
                ++at_;
            else
                break;
        }
    }

    void skip_line() {
        const std::size_t end = text_.find('\n', at_);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
    }

    bool skip_comment(ReadError& error) {
        const std::size_t end = text_.find('}', at_);
        if (end == std::string_view::npos) {
            fail(error, ReadFault::PgnUnclosedComment, excerpt(text_.substr(at_)));
            return false;
        }
        at_ = end + 1;
        return true;
    }

    // Skips a variation and those nested in it, with the comments inside them.
    bool skip_variation(ReadError& error) {
        const std::size_t opened = at_;
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '{') {
                if (!skip_comment(error))
                    return false;
                continue;
            }
            if (c == ';') {
                skip_line();
                continue;
            }
            ++at_;
            if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0)
                return true;
        }
        fail(error, ReadFault::PgnUnclosedVariation, excerpt(text_.substr(opened)));
        return false;
    }

    bool read_tag(ReadError& error) {
        const std::size_t opened = at_;
        auto bad_tag = [&] {
            fail(error, ReadFault::PgnBadTag, excerpt(text_.substr(opened)));
            return false;
        };
        ++at_;
        skip_blanks();
        const std::size_t name_start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
            ++at_;
        if (at_ == name_start)
            return bad_tag();
        PgnTag tag{std::string(text_.substr(name_start, at_ - name_start)), {}};
        skip_blanks();
        if (at_ == text_.size() || text_[at_] != '"')
            return bad_tag();
        ++at_;
        while (true) {
            if (at_ == text_.size() || text_[at_] == '\n')
                return bad_tag();
            const char c = text_[at_++];
            if (c == '"')
                break;
            if (c == '\\' && at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\\'))
                tag.value += text_[at_++];
            else
                tag.value += c;
        }
        skip_blanks();
        if (at_ == text_.size() || text_[at_] != ']')
            return bad_tag();
        ++at_;
        game_.tags.push_back(std::move(tag));
        recognised_ = true;
        return true;
    }

    void skip_blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }

    // The token at the reading point, which is not at the end. It holds at least the character
    // there, whatever that is, so reading always moves on and a move is never read from nothing.
    std::string_view next_token() {
        const std::size_t start = at_++;
        while (at_ < text_.size() && !ends_token(text_[at_]))
            ++at_;
        return text_.substr(start, at_ - start);
    }

    // Sets up the game's first position once the moves begin: its FEN tag, else the start position.
    bool start(ReadError& error) {
        if (started_)
            return true;
        started_ = true;
        for (const PgnTag& tag : game_.tags)
            if (tag.name == "FEN") {
                auto position = Position::from_fen(tag.value, &error);
                if (!position) {
                    error.in_fen_tag = true;
                    return false;
                }
                game_.game = std::move(*position);
            }
        return true;
    }

    bool read_move_token(std::string_view token, ReadError& error) {
        if (token.front() == '$') {
            if (token.size() > 1 && token.find_first_not_of("0123456789", 1) == std::string_view::npos)
                return true;
            fail(error, ReadFault::PgnBadAnnotation, shown(token));
            return false;
        }
        // A move number, with or without its dots, and perhaps with the move joined to it ("1.e4").
        // Castling written with zeros begins with a digit too.
        if (std::isdigit(static_cast<unsigned char>(token.front())) && token.substr(0, 3) != "0-0") {
            const std::size_t digits = token.find_first_not_of("0123456789");
            if (digits == std::string_view::npos) {
                recognised_ = true;
                return true;
            }
            if (token[digits] == '.') {
                recognised_ = true;
                const std::size_t move_start = token.find_first_not_of('.', digits);
                if (move_start == std::string_view::npos)
                    return true;
                token.remove_prefix(move_start);
            }
        }
        // An annotation mark standing apart from its move.
        if (token.find_first_not_of("!?") == std::string_view::npos)
            return true;
        Position& position = game_.game;
        const auto move = position.parse_san(token, &error);
        if (!move) {
            error.at_move = MovePlace{position.fullmove_number(), position.side_to_move()};
            return false;
        }
        position.push(*move);
        recognised_ = true;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool started_ = false;
    bool recognised_ = false;
    PgnGame game_;
};

// Text that reads as neither, whatever fault reading it as PGN ran into first.
ReadError neither_fen_nor_pgn() {
    ReadError error;
    error.fault = ReadFault::NeitherFenNorPgn;
    return error;
}

// A FEN record is one line whose first field is the placement, ranks parted by slashes.
bool looks_like_fen(std::string_view text) {
    const std::string_view first = text.substr(0, text.find_first_of(" \t"));
    return text.find_first_of("\r\n[{") == std::string_view::npos &&
           first.find('/') != std::string_view::npos;
}

} // namespace

std::string game_result(const Position& game) {
    if (game.is_checkmate())
        return game.side_to_move() == Color::White ? "0-1" : "1-0";
    if (game.is_stalemate() || game.is_insufficient_material())
        return "1/2-1/2";
    return "*";
}

std::string move_number_text(int fullmove, Color mover) {
    return std::to_string(fullmove) + (mover == Color::White ? "." : "...");
}

std::string write_pgn(const Position& game, const PgnHeader& header, std::string_view result) {
    std::string out;
    auto tag = [&](std::string_view name, std::string_view value) {
        out += '[';
        out += name;
        out += " \"" + escaped(value) + "\"]\n";
    };
    tag("Event", header.event);
    tag("Site", header.site);
    tag("Date", header.date);
    tag("Round", header.round);
    tag("White", header.white);
    tag("Black", header.black);
    tag("Result", result);
    Position replay = game.start_position();
    if (replay.fen() != Position().fen()) {
        tag("SetUp", "1");
        tag("FEN", replay.fen());
    }
    out += '\n';

    std::size_t line_length = 0;
    auto add = [&](const std::string& token) {
        if (line_length > 0 && line_length + 1 + token.size() > LINE_LIMIT) {
            out += '\n';
            line_length = 0;
        } else if (line_length > 0) {
            out += ' ';
            ++line_length;
        }
        out += token;
        line_length += token.size();
    };
    bool first = true;
    for (const Move& move : game.move_stack()) {
        // A move keeps its number on its line.
        const Color mover = replay.side_to_move();
        std::string token = replay.san(move);
        if (mover == Color::White || first)
            token = move_number_text(replay.fullmove_number(), mover) + " " + token;
        add(token);
        replay.push(move);
        first = false;
    }
    add(std::string(result));
    out += '\n';
    return out;
}

std::optional<PgnGame> read_pgn(std::string_view text, ReadError* error) {
    PgnReader reader(without_byte_order_mark(text));
    ReadError why;
    auto game = reader.read(why);
    if (!game && error)
        *error = std::move(why);
    return game;
}

std::optional<PgnGame> read_pgn(std::string_view text, std::string* error) {
    return read_in_english(error, [&](ReadError* why) { return read_pgn(text, why); });
}

std::optional<Position> read_fen_or_pgn(std::string_view text, ReadError* error) {
    const std::string_view given = trim(without_byte_order_mark(text));
    ReadError why;
    std::optional<Position> position;
    if (given.empty()) {
        why.fault = ReadFault::EmptyText;
    } else if (looks_like_fen(given)) {
        position = Position::from_fen(given, &why);
    } else {
        PgnReader reader(given);
        auto game = reader.read(why);
        if (game)
            position = std::move(game->game);
        else if (!reader.recognised())
            why = neither_fen_nor_pgn();
    }
    if (!position && error)
        *error = std::move(why);
    return position;
}

std::optional<Position> read_fen_or_pgn(std::string_view text, std::string* error) {
    return read_in_english(error, [&](ReadError* why) { return read_fen_or_pgn(text, why); });
}

} // namespace chess
