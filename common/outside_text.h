#pragma once

// Reading text that comes from outside (standard input, a pasted or opened game) and quoting it back
// in an error message. Whatever arrives, a reader holds a bounded amount of it, and a message quoting
// it stays one short line that no byte of the input can end, break or turn into a terminal command.
// Plain C++, for the engines' readers and the tools alike.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace common {

// The longest line a line reader takes: far longer than any board, move list or game line.
inline constexpr std::size_t LONGEST_LINE = 64 * 1024;
// The most a reader takes whole, from a file or standard input: larger than any game a person saved or
// any game kept (a Doublix game's whole move history stays under a megabyte) by a wide margin, and
// still quick to read.
inline constexpr std::size_t LARGEST_TEXT = 4 * 1024 * 1024;

// A piece of the input as an error message shows it: at most about 30 characters, so a megabyte of
// nonsense still gives a one-line message, and every control character written as \xNN, so a NUL,
// an escape or a line break in the input can neither end nor break the line, nor reach a terminal.
inline std::string shown(std::string_view text) {
    constexpr std::size_t SHOWN = 30;
    std::string_view kept = text;
    if (kept.size() > SHOWN) {
        std::size_t cut = SHOWN;
        // Not inside a UTF-8 character: its continuation bytes read 10xxxxxx, at most three of them.
        while (cut > SHOWN - 3 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
            --cut;
        kept = kept.substr(0, cut);
    }
    std::string out;
    for (const char c : kept) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr const char* HEX = "0123456789ABCDEF";
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        } else {
            out += c;
        }
    }
    if (kept.size() < text.size())
        out += "...";
    return out;
}

// The text in double quotes, for error messages, cut short as shown() does.
inline std::string quote(std::string_view text) {
    return '"' + shown(text) + '"';
}

// Text saved by some editors begins with a byte-order mark, invisible to whoever typed it.
inline std::string_view without_byte_order_mark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.substr(0, MARK.size()) == MARK ? text.substr(MARK.size()) : text;
}

enum class LineRead {
    Line,    // `line` holds the next line, without its line break
    TooLong, // the next line was longer than the limit: passed over to its end, none of it kept
    End,     // nothing more to read
};

// Reads the next line of `in` into `line`, holding at most `limit` bytes of it whatever its length.
inline LineRead read_line(std::istream& in, std::string& line, std::size_t limit = LONGEST_LINE) {
    line.clear();
    bool any = false;
    bool too_long = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < limit)
            line += static_cast<char>(c);
        else
            too_long = true;
    }
    if (!any)
        return LineRead::End;
    if (too_long) {
        line.clear();
        return LineRead::TooLong;
    }
    return LineRead::Line;
}

} // namespace common
