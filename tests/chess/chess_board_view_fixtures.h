#pragma once

// Clicking squares of the board view by name, as a player would: at the centre of the square as
// it is drawn, from White's or Black's side. And reading back what the view shows.

#include "chess/gui_board.h"
#include "chess/rules/svg.h"
#include "chess_svg_fixtures.h"

#include <QImage>
#include <QString>
#include <QtTest>
#include <cmath>
#include <optional>
#include <set>

namespace chess_test {

inline chess::Square sq(const char* name) {
    return chess::Square::parse(name).value();
}

inline QString name_of(const std::optional<chess::Square>& square) {
    return square ? QString::fromStdString(square->name()) : QString("none");
}

inline std::set<chess::Square> squares(std::initializer_list<const char*> names) {
    std::set<chess::Square> result;
    for (const char* n : names)
        result.insert(sq(n));
    return result;
}

// The centre of a square in the board's own pixels: 670 / 8 = 83.75 pixels a square.
inline QPoint square_centre(const chess::ChessGuiBoard& board, const char* name) {
    const chess::Square s = sq(name);
    const int column = board.flipped() ? 7 - s.file() : s.file();
    const int row = board.flipped() ? s.rank() : 7 - s.rank();
    const double size = board.width() / 8.0;
    return QPoint(static_cast<int>((column + 0.5) * size), static_cast<int>((row + 0.5) * size));
}

// The session a PlayingBoard draws, held in a base of its own so that it is made before the board.
struct HeldSession {
    chess::GameSession held_session;
};

// A board on its own that plays each move chosen on it at once, as the window plays the moves
// chosen on its board, and shows the session anew.
class PlayingBoard : private HeldSession, public chess::ChessGuiBoard {
public:
    PlayingBoard() : ChessGuiBoard(held_session) {
        connect(this, &ChessGuiBoard::move_chosen, this, [this](const chess::Move& move) {
            if (held_session.play(move, chess::Mover::Person))
                show_session();
        });
    }
};

inline void click_square(chess::ChessGuiBoard& board, const char* name) {
    QTest::mouseClick(&board, Qt::LeftButton, {}, square_centre(board, name));
}

// Plays moves given as origin and destination names, two clicks each.
inline void play(chess::ChessGuiBoard& board,
                 std::initializer_list<std::pair<const char*, const char*>> moves) {
    for (const auto& [from, to] : moves) {
        click_square(board, from);
        click_square(board, to);
    }
}

// The colour the board view frames its selected piece in.
inline const QColor SELECTION_FRAME("#ffcc00");

// What the board view shows: the picture it has loaded, drawn by QtSvg, read square by square
// against the position it shows (the game's, or one browsed to) drawn bare (no arrow, frame or
// mark) from the same side.
class Shown {
public:
    explicit Shown(const chess::ChessGuiBoard& board)
        : flipped_(board.flipped()), image_(render(*board.renderer())), bare_(bare_picture(board)) {}

    const QImage& image() const { return image_; }
    // Nothing lies over the position: no arrow, frame or mark.
    bool bare() const { return image_ == bare_; }

    // The squares framed in `color`: the frame runs along the square's edges.
    std::set<chess::Square> framed(const QColor& color) const {
        std::set<chess::Square> found;
        for (int i = 0; i < 64; ++i) {
            const auto square = chess::Square::from_index(i);
            if (near(pixel(image_, square, 3, 3), color, 20) &&
                near(pixel(image_, square, 97, 97), color, 20))
                found.insert(square);
        }
        return found;
    }

    // The squares marked as destinations: a dot in the middle of an empty square, a ring round a
    // piece. Each is looked for at three points a third of a turn apart, which no straight arrow
    // covers all at once.
    std::set<chess::Square> marked(const chess::ChessGuiBoard& board) const {
        const std::set<chess::Square> frames = framed(SELECTION_FRAME);
        std::set<chess::Square> found;
        for (int i = 0; i < 64; ++i) {
            const auto square = chess::Square::from_index(i);
            const double r = board.shown_position().piece_at(square) ? 45 : 13;
            bool all = true;
            for (const double angle : {90.0, 210.0, 330.0}) {
                const double dx = 50 + r * std::cos(angle * M_PI / 180),
                             dy = 50 + r * std::sin(angle * M_PI / 180);
                all = all && !near(pixel(image_, square, dx, dy), pixel(bare_, square, dx, dy), 20);
            }
            if (all && !frames.count(square))
                found.insert(square);
        }
        return found;
    }

    // An arrow in `color` runs from the middle of `from` toward the middle of `to`: its shaft
    // covers the line between them, drawn at 82 % over the board.
    bool arrow(chess::Square from, chess::Square to, const QColor& color) const {
        const QPointF a = centre(from), b = centre(to);
        const QPoint p = (a + (b - a) * 0.4).toPoint();
        return near(image_.pixelColor(p), blend(color, 0.82, bare_.pixelColor(p)), 12);
    }

private:
    static QImage bare_picture(const chess::ChessGuiBoard& board) {
        chess::SvgOptions options;
        options.flipped = board.flipped();
        options.size = 400;
        return render(chess::svg(board.shown_position(), options));
    }
    QPointF corner(chess::Square square) const {
        const int column = flipped_ ? 7 - square.file() : square.file();
        const int row = flipped_ ? square.rank() : 7 - square.rank();
        return QPointF(column * 100, row * 100);
    }
    QPointF centre(chess::Square square) const { return corner(square) + QPointF(50, 50); }
    QColor pixel(const QImage& image, chess::Square square, double dx, double dy) const {
        return image.pixelColor((corner(square) + QPointF(dx, dy)).toPoint());
    }

    bool flipped_;
    QImage image_;
    QImage bare_;
};

} // namespace chess_test
