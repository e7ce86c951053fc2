#pragma once

// Reading board pictures back as QtSvg draws them: at 800 px, one pixel per board unit, so a square
// is 100 px, file a of an unflipped board at the left and rank 8 at the top.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <string>

namespace chess_test {

// A spot inside the body of every piece, below its head and above its plinth.
constexpr int BODY_X = 50, BODY_Y = 70;

inline QImage render(QSvgRenderer& renderer) {
    if (!renderer.isValid())
        return {};
    QImage image(800, 800, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

inline QImage render(const std::string& svg_text) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg_text));
    return render(renderer);
}

// The pixel at (dx, dy) inside the square drawn in column c, row r from the top left.
inline QColor at(const QImage& image, int column, int row, int dx, int dy) {
    return image.pixelColor(column * 100 + dx, row * 100 + dy);
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// `over` laid with `opacity` on `under`.
inline QColor blend(const QColor& over, double opacity, const QColor& under) {
    auto mix = [&](int a, int b) { return static_cast<int>(a * opacity + b * (1 - opacity)); };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
                  mix(over.blue(), under.blue()));
}

} // namespace chess_test
