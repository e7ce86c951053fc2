#pragma once

// How the game windows look alike: the dark background behind every board, the result line, the
// buttons of the games that share a style, and the font families the windows ask for. A window
// names its own drawing colours (a disc, a tile) at the top of its source; what two windows share
// is written here once.

#include <QColor>
#include <QString>

namespace common::look {

// Behind the board of every game but Chess, which keeps the desktop's own light panel.
inline const QColor BACKGROUND(1, 1, 1);

// A style sheet that gives `selector` (a window's class, "Plopline", or "common--GameWindow") the
// background. Named, so that no child inherits it and paints it over a sibling.
inline QString background_style(const QString& selector) {
    return QStringLiteral("%1 { background-color: %2; }").arg(selector, BACKGROUND.name());
}

// The line that says who won, in large white letters.
inline const QString RESULT_STYLE = QStringLiteral("font-size: 36px; font-weight: bold; color: white;");

// The families asked for by name; the set-up installs the closest free ones (see the README).
inline const QString ARIAL = QStringLiteral("Arial");
inline const QString VERDANA = QStringLiteral("Verdana");
inline const QString MONTSERRAT_BOLD = QStringLiteral("Montserrat Bold");
inline const QString CONSOLAS = QStringLiteral("Consolas");

// The flat, rounded buttons of Gridmark and Doublix, on `background` ("#C81212").
inline QString flat_button_style(const QString& background) {
    return QStringLiteral("background-color: %1; border-radius: 5px; font-size: 20px; font-family: %2;")
        .arg(background, VERDANA);
}

} // namespace common::look
