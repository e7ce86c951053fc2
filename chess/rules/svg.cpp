#include "chess/rules/svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace chess {

namespace {

// The picture is drawn in board units: 100 per square, 800 for the board, scaled to `size` by
// the viewBox.
constexpr int SQ = 100;

constexpr const char* LIGHT_SQUARE = "#eddcbc";
constexpr const char* DARK_SQUARE = "#a9805b";
constexpr const char* MARK_COLOR = "#1f3d2a";

// Appends the parts in order: the whole picture is written into one string without temporaries.
std::string_view part(const char* text) {
    return text;
}
std::string_view part(const std::string& text) {
    return text;
}
std::string_view part(const char& c) {
    return {&c, 1};
}
template <class... Parts> void add(std::string& out, const Parts&... parts) {
    (out.append(part(parts)), ...);
}

struct Ink {
    const char* fill;
    const char* outline;
    const char* detail; // lines and dots drawn inside a piece
};
constexpr Ink WHITE_INK{"#fbf8f0", "#23211e", "#23211e"};
constexpr Ink BLACK_INK{"#2c2a27", "#0f0e0d", "#d8d0c0"};

// Each piece is drawn in a 100 x 100 box and stands on a plinth near the bottom, drawn last so
// that it covers the foot of the piece. "$D" marks the detail colour, which differs from the
// outline on the dark pieces.
constexpr std::string_view PLINTH = "<path d=\"M26,79h48q5,0 5,5v2q0,3 -3,3h-52q-3,0 -3,-3v-2q0,-5 5,-5z\"/>";
// The queen and the king share their body and the band across it.
constexpr std::string_view ROYAL_BODY = "<path d=\"M35,80c2,-9 4,-17 4,-24h22c0,7 2,15 4,24z\"/>";
constexpr std::string_view ROYAL_BAND =
    "<path d=\"M37,64h26\" fill=\"none\" stroke=\"$D\" stroke-width=\"2.5\"/>";

std::string piece_art(PieceType type) {
    std::string art;
    switch (type) {
    case PieceType::Pawn:
        art = "<path d=\"M35,80c1,-11 6,-19 10,-25h10c4,6 9,14 10,25z\"/>"
              "<path d=\"M37,50h26a3.5,3.5 0 0 1 0,7h-26a3.5,3.5 0 0 1 0,-7z\"/>"
              "<circle cx=\"50\" cy=\"37\" r=\"12\"/>";
        break;
    case PieceType::Knight:
        // A horse's head facing left: chest, jaw, muzzle, brow, two ears and the back of the neck,
        // with the mane, an eye and a nostril as details.
        art = "<path d=\"M31,80c-1,-9 3,-16 11,-22c-5,0 -9,1 -13,3c-4,2 -8,1 -9,-3c-2,-4 -1,-8 2,-11"
              "c5,-6 9,-12 13,-18l-2,-10c4,1 8,4 10,7l3,-8c3,2 6,5 7,9c11,3 20,14 21,28c1,10 -1,18 -2,25z\"/>"
              "<path d=\"M60,26c7,5 11,13 12,23M63,36c3,4 5,9 5,15\" fill=\"none\" stroke=\"$D\" "
              "stroke-width=\"2.5\"/>"
              "<circle cx=\"39\" cy=\"35\" r=\"2.8\" fill=\"$D\" stroke=\"none\"/>"
              "<circle cx=\"24.5\" cy=\"52.5\" r=\"1.8\" fill=\"$D\" stroke=\"none\"/>";
        break;
    case PieceType::Bishop:
        art = "<path d=\"M38,80c2,-7 5,-12 6,-17h12c1,5 4,10 6,17z\"/>"
              "<path d=\"M35,58h30a3.5,3.5 0 0 1 0,7h-30a3.5,3.5 0 0 1 0,-7z\"/>"
              "<path d=\"M50,19c9,8 17,18 17,28c0,8 -7,12 -17,12c-10,0 -17,-4 -17,-12c0,-10 8,-20 17,-28z\"/>"
              "<path d=\"M56,31l-10,12\" fill=\"none\" stroke=\"$D\" stroke-width=\"3\"/>"
              "<circle cx=\"50\" cy=\"15\" r=\"5\"/>";
        break;
    case PieceType::Rook:
        art = "<path d=\"M33,80l3,-37h28l3,37z\"/>"
              "<path d=\"M29,22h9v6h7v-6h10v6h7v-6h9v15q0,4 -4,6h-34q-4,-2 -4,-6z\"/>"
              "<path d=\"M34,72h32\" fill=\"none\" stroke=\"$D\" stroke-width=\"2.5\"/>";
        break;
    case PieceType::Queen:
        art = ROYAL_BODY;
        art += "<path d=\"M30,57l-6,-27l12,16l2,-22l8,20l4,-26l4,26l8,-20l2,22l12,-16l-6,27z\"/>"
               "<circle cx=\"24\" cy=\"28\" r=\"4.5\"/><circle cx=\"38\" cy=\"22\" r=\"4.5\"/>"
               "<circle cx=\"50\" cy=\"16\" r=\"4.5\"/><circle cx=\"62\" cy=\"22\" r=\"4.5\"/>"
               "<circle cx=\"76\" cy=\"28\" r=\"4.5\"/>";
        art += ROYAL_BAND;
        break;
    case PieceType::King:
        art = ROYAL_BODY;
        art += "<path d=\"M46,9h8v7h7v8h-7v20h-8v-20h-7v-8h7z\"/>"
               "<path d=\"M30,57c-6,-7 -8,-15 -4,-21c5,-7 15,-5 19,3l5,8l5,-8c4,-8 14,-10 19,-3c4,6 2,14 "
               "-4,21z\"/>";
        art += ROYAL_BAND;
        break;
    }
    art += PLINTH;
    return art;
}

std::string piece_id(Piece piece) {
    return std::string(piece.color == Color::White ? "w" : "b") + piece.symbol();
}

std::string piece_definition(Piece piece) {
    const Ink& ink = piece.color == Color::White ? WHITE_INK : BLACK_INK;
    std::string art = piece_art(piece.type);
    for (std::size_t at = art.find("$D"); at != std::string::npos; at = art.find("$D", at))
        art.replace(at, 2, ink.detail);
    std::string out;
    add(out, "<g id=\"", piece_id(piece), "\" fill=\"", ink.fill, "\" stroke=\"", ink.outline,
        "\" stroke-width=\"3.2\" stroke-linejoin=\"round\" stroke-linecap=\"round\">", art, "</g>");
    return out;
}

// A colour the caller gave, if it is one: "#rgb", "#rrggbb" or a plain name. Anything else could
// break out of the attribute it is written into, so it is replaced by the default.
std::string safe_color(const std::string& color) {
    auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const bool is_hex = (color.size() == 4 || color.size() == 7) && color[0] == '#' &&
                        std::all_of(color.begin() + 1, color.end(), hex);
    const bool is_name =
        !color.empty() && color.size() <= 24 && std::all_of(color.begin(), color.end(), alpha);
    return is_hex || is_name ? color : std::string(DEFAULT_ARROW_COLOR);
}

std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

struct Point {
    double x, y;
};

// The top-left corner of a square in board units.
Point corner(Square square, bool flipped) {
    const int column = flipped ? 7 - square.file() : square.file();
    const int row = flipped ? square.rank() : 7 - square.rank();
    return {static_cast<double>(column * SQ), static_cast<double>(row * SQ)};
}

Point centre(Square square, bool flipped) {
    const Point c = corner(square, flipped);
    return {c.x + SQ / 2.0, c.y + SQ / 2.0};
}

bool light(Square square) {
    return (square.file() + square.rank()) % 2 == 1;
}

// A straight arrow from the middle of one square to near the middle of another, as one polygon:
// a shaft and a head wider than it.
void add_arrow(std::string& out, Point from, Point to, const std::string& color) {
    constexpr double SHAFT = 18, HEAD_WIDTH = 46, HEAD_LENGTH = 38, SHORTEN = 14;
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
    const Point tip{to.x - ux * SHORTEN, to.y - uy * SHORTEN};
    const Point neck{tip.x - ux * HEAD_LENGTH, tip.y - uy * HEAD_LENGTH};
    auto side = [&](Point p, double width, double sign) {
        return Point{p.x + sign * nx * width / 2, p.y + sign * ny * width / 2};
    };
    const Point points[7] = {
        side(from, SHAFT, 1),       side(neck, SHAFT, 1),  side(neck, HEAD_WIDTH, 1), tip,
        side(neck, HEAD_WIDTH, -1), side(neck, SHAFT, -1), side(from, SHAFT, -1)};
    out += "<polygon points=\"";
    for (const Point& p : points)
        add(out, num(p.x), ",", num(p.y), " ");
    out.back() = '"';
    add(out, " fill=\"", color, "\" fill-opacity=\"0.82\"/>");
}

} // namespace

std::string svg(const Position& position, const SvgOptions& options) {
    const bool flipped = options.flipped;
    const std::string size = std::to_string(std::max(1, options.size));
    std::string out;
    out.reserve(24000);
    add(out,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "version=\"1.2\" "
        "baseProfile=\"tiny\" width=\"",
        size, "\" height=\"", size, "\" viewBox=\"0 0 800 800\">");

    // Only the pieces on the board are defined, each kind once, and placed with <use>.
    out += "<defs>";
    bool defined[2][6] = {};
    for (int i = 0; i < 64; ++i)
        if (const auto piece = position.piece_at(Square::from_index(i))) {
            bool& done = defined[static_cast<int>(piece->color)][static_cast<int>(piece->type)];
            if (!done)
                out += piece_definition(*piece);
            done = true;
        }
    out += "<radialGradient id=\"check\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">"
           "<stop offset=\"0\" stop-color=\"#ff3b24\"/>"
           "<stop offset=\"0.5\" stop-color=\"#e0210f\" stop-opacity=\"0.8\"/>"
           "<stop offset=\"1\" stop-color=\"#b00000\" stop-opacity=\"0\"/></radialGradient></defs>";

    add(out, "<rect width=\"800\" height=\"800\" fill=\"", LIGHT_SQUARE, "\"/><path fill=\"", DARK_SQUARE,
        "\" d=\"");
    for (int i = 0; i < 64; ++i) {
        const Square square = Square::from_index(i);
        if (!light(square)) {
            const Point c = corner(square, flipped);
            add(out, "M", num(c.x), ",", num(c.y), "h100v100h-100z");
        }
    }
    out += "\"/>";

    // Square marks lie under the pieces so that a selected piece stays plain to see.
    for (const Arrow& arrow : options.arrows)
        if (arrow.from == arrow.to) {
            const Point c = corner(arrow.from, flipped);
            const std::string color = safe_color(arrow.color);
            add(out, "<rect x=\"", num(c.x), "\" y=\"", num(c.y), "\" width=\"100\" height=\"100\" fill=\"",
                color, "\" fill-opacity=\"0.45\"/><rect x=\"", num(c.x + 4), "\" y=\"", num(c.y + 4),
                "\" width=\"92\" height=\"92\" fill=\"none\" stroke=\"", color, "\" stroke-width=\"8\"/>");
        }

    if (position.is_check()) {
        const Point c = centre(position.king_square(position.side_to_move()), flipped);
        add(out, "<circle cx=\"", num(c.x), "\" cy=\"", num(c.y), "\" r=\"50\" fill=\"url(#check)\"/>");
    }

    if (options.coordinates)
        for (int i = 0; i < 8; ++i) {
            // File letters in the lower right corner of the bottom row, rank digits in the upper
            // left corner of the left column, each in the colour of the other kind of square.
            const Square bottom = flipped ? Square(7 - i, 7) : Square(i, 0);
            const Square left = flipped ? Square(7, 7 - i) : Square(0, 7 - i);
            const Point b = corner(bottom, flipped), l = corner(left, flipped);
            const char* font = "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"17\" "
                               "text-anchor=\"middle\" fill=\"";
            add(out, "<text x=\"", num(b.x + 88), "\" y=\"", num(b.y + 94), font,
                light(bottom) ? DARK_SQUARE : LIGHT_SQUARE, "\">", static_cast<char>('a' + bottom.file()),
                "</text>");
            add(out, "<text x=\"", num(l.x + 10), "\" y=\"", num(l.y + 21), font,
                light(left) ? DARK_SQUARE : LIGHT_SQUARE, "\">", static_cast<char>('1' + left.rank()),
                "</text>");
        }

    for (int i = 0; i < 64; ++i) {
        const Square square = Square::from_index(i);
        if (const auto piece = position.piece_at(square)) {
            const Point c = corner(square, flipped);
            add(out, "<use xlink:href=\"#", piece_id(*piece), "\" transform=\"translate(", num(c.x), ",",
                num(c.y), ")\"/>");
        }
    }

    for (const Square square : options.marked) {
        const Point c = centre(square, flipped);
        if (position.piece_at(square))
            add(out, "<circle cx=\"", num(c.x), "\" cy=\"", num(c.y), "\" r=\"45\" fill=\"none\" stroke=\"",
                MARK_COLOR, "\" stroke-opacity=\"0.45\" stroke-width=\"8\"/>");
        else
            add(out, "<circle cx=\"", num(c.x), "\" cy=\"", num(c.y), "\" r=\"15\" fill=\"", MARK_COLOR,
                "\" fill-opacity=\"0.4\"/>");
    }

    for (const Arrow& arrow : options.arrows)
        if (arrow.from != arrow.to)
            add_arrow(out, centre(arrow.from, flipped), centre(arrow.to, flipped), safe_color(arrow.color));

    out += "</svg>\n";
    return out;
}

} // namespace chess
