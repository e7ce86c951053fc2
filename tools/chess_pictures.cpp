// Renders the board picture through QtSvg at the window's 670 px, as the window shows it, for a
// look by eye: the starting position, the same from Black's side, and a game in progress with
// its last-move arrow, a selected piece and that piece's destinations.
//   chess_pictures OUTPUT_FOLDER
#include "chess/rules/svg.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int BOARD_PIXELS = 670;

bool render(const std::string& svg_text, const QString& path) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg_text));
    if (!renderer.isValid())
        return false;
    QImage image(BOARD_PIXELS, BOARD_PIXELS, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(path);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: chess_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    chess::Position start;
    chess::SvgOptions flipped;
    flipped.flipped = true;

    // After 1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6, with the knight on f3 selected.
    chess::Position game;
    for (const char* san : {"e4", "e5", "Nf3", "Nc6", "Bc4", "Nf6"})
        game.push(*game.parse_san(san));
    chess::SvgOptions playing;
    const chess::Move last = *game.last_move();
    const chess::Square selected(5, 2);
    playing.arrows = {{last.from, last.to}, {selected, selected, "#ffcc00"}};
    for (const chess::Move& m : game.legal_moves())
        if (m.from == selected)
            playing.marked.insert(m.to);

    const bool ok = render(chess::svg(start), folder + "/chess-start.png") &&
                    render(chess::svg(start, flipped), folder + "/chess-flipped.png") &&
                    render(chess::svg(game, playing), folder + "/chess-playing.png");
    if (!ok) {
        std::fprintf(stderr, "chess_pictures: could not render or write the pictures\n");
        return 1;
    }
    return 0;
}
