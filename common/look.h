#pragma once

// How every game window looks: first what the windows share (the dark background behind every board,
// the result line, the flat buttons, the font families they ask for), then each game's own colours,
// style sheets and type sizes in a namespace of its own. Written in one place, so that a window's
// code says where a thing goes and never what colour or type it is; where it goes (rectangles,
// insets, pen widths) stays with the window.

#include <QColor>
#include <QString>
#include <QStringList>

#include <string_view>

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

namespace plopline {

// The blue frame the discs drop into, and its empty holes.
inline const QColor BOARD(0, 70, 160);
inline const QColor HOLE(0, 0, 0);
// The players' discs, and the one that waits above the board for the mover's column.
inline const QColor RED_DISC(224, 0, 0);
inline const QColor YELLOW_DISC(224, 224, 0);
// The frame round the column the hint names.
inline const QColor HINT_FRAME(255, 255, 255);
// The hint's words, where the result will show.
inline const QString HINT_STYLE = QStringLiteral("font-size: 22px; font-weight: bold; color: white;");

// Restart and Menu look alike.
inline const QString BUTTON_STYLE = QStringLiteral(
    "font-size: 20px; font-weight: bold; border-radius: 5px; background-color: gray; color: white;");

// The start menu's buttons.
inline const QString PLAY_BUTTON = QStringLiteral("#E53935");
inline const QString DIFFICULTY_BUTTON = QStringLiteral("#FFC107");
inline const QString EXIT_BUTTON = QStringLiteral("#455A64");

} // namespace plopline

namespace gridmark {

inline const QColor GRID_LINES(225, 225, 225);
inline const QColor CROSS(255, 0, 150);
inline const QColor NOUGHT(0, 255, 150);
// The marks of the line that won, crosses or noughts.
inline const QColor WINNING_MARKS(176, 38, 255);
// The keyboard cursor's outline and the hint's, inside a cell.
inline const QColor CURSOR(255, 214, 0);
inline const QColor HINT(0, 170, 255);

// On the flat style the games share.
inline const QString RESTART_BUTTON = QStringLiteral("#C81212");

// The start menu's buttons, named colours, and the Menu button beside Restart in the flat style.
inline const QString PLAY_BUTTON = QStringLiteral("green");
inline const QString DIFFICULTY_BUTTON = QStringLiteral("blue");
inline const QString EXIT_BUTTON = QStringLiteral("red");
inline const QString MENU_BUTTON_STYLE = flat_button_style(QStringLiteral("#4EB812"));

} // namespace gridmark

namespace doublix {

// A tile's fill by its value.
struct TileFill {
    int value;
    QRgb rgb;
};

// The empty cell, and any tile beyond the table.
inline constexpr QRgb EMPTY_CELL = qRgb(50, 50, 50);
inline constexpr TileFill TILES[] = {
    {0, EMPTY_CELL},
    {2, qRgb(238, 228, 218)},
    {4, qRgb(235, 215, 185)},
    {8, qRgb(242, 177, 121)},
    {16, qRgb(245, 149, 99)},
    {32, qRgb(246, 124, 95)},
    {64, qRgb(246, 94, 59)},
    {128, qRgb(237, 207, 114)},
    {256, qRgb(237, 204, 97)},
    {512, qRgb(237, 200, 80)},
    {1024, qRgb(237, 197, 63)},
    {2048, qRgb(60, 179, 113)},
    {4096, qRgb(30, 144, 255)},
    {8192, qRgb(138, 43, 226)},
};

// A tile's number: dark on the pale 2 and 4, white on every other tile.
inline const QColor DARK_NUMBER(118, 112, 100);
inline const QColor LIGHT_NUMBER(Qt::white);
inline constexpr int NUMBER_POINT_SIZE = 32;

// The buttons' own colours, on the flat style the games share.
inline const QString RESTART_BUTTON = QStringLiteral("#E66233");
inline const QString HIGH_SCORES_BUTTON = QStringLiteral("#E33266");
inline const QString AI_SOLVER_BUTTON = QStringLiteral("#E99999");

// The move and score counters, at a size in pixels.
inline const QString COUNTER_STYLE = QStringLiteral("font-size: %1px; font-weight: bold; color: white;");
inline constexpr int COUNTER_FONT_PX = 24;
// The hint, in the colour of the 1024 tile, at a size in pixels; the note of what Ctrl+R found is
// written in it too, a note of the window's as the hint is.
inline const QString HINT_STYLE = QStringLiteral("font-size: %1px; font-weight: bold; color: #EDC53F;");
inline constexpr int HINT_FONT_PX = 24;
inline constexpr int NOTE_FONT_PX = 20;
// The least a counter, the hint or the note shrinks to when a translated text does not fit.
inline constexpr int SMALLEST_FONT_PX = 12;

} // namespace doublix

namespace nudgeboard {

// Under the numbered tiles.
inline const QColor TILES(100, 100, 100);
// The empty cell.
inline const QColor EMPTY_CELL(138, 43, 226);
inline const QColor MOVE_COUNTER(60, 120, 255);
// The clock, the line under the grid, the tiles' numbers and their edges.
inline const QColor TEXT(232, 232, 232);
// The hint's mark and par share a colour: both come from a shortest solution.
inline const QColor HINT(255, 217, 102);
// The screen over the solved board, and its words.
inline const QColor WON_SCREEN(128, 128, 128);
inline const QColor WON_WORDS(Qt::white);
// The status line, the notes and the line under the grid; the tiles' numbers; the win's words.
inline constexpr int TEXT_POINT_SIZE = 18;
inline constexpr int TILE_POINT_SIZE = 20;
inline constexpr int WIN_POINT_SIZE = 28;

// Reset and Solve: one look, each in its own colour.
inline const QString BUTTON_STYLE =
    QStringLiteral("QPushButton { background-color: %1; border: 1px solid black; "
                   "border-radius: 5px; font-size: 19px; }");
inline const QString RESET_BUTTON = QStringLiteral("#cc6666");
inline const QString SOLVE_BUTTON = QStringLiteral("#66cc66");

} // namespace nudgeboard

namespace snake {

inline const QColor SNAKE_BODY("violet");
inline const QColor GREEN_APPLE("lime");
inline const QColor SILVER_APPLE("silver");
inline const QColor GOLD_APPLE("gold");
inline const QColor POISON_APPLE("purple");

inline const QString SCORE_STYLE = QStringLiteral("font-size: 24px; color: white;");
// The caption of a pause across the field, dimming what it covers. It says how to go on, on one line
// in every language we ship, which takes a smaller type than "Paused" alone had.
inline const QString PAUSE_STYLE =
    QStringLiteral("font-size: 48px; font-weight: bold; color: white; background-color: rgba(0, 0, 0, 150);");

// The game over: the field dimmed, its words, and its buttons, one look, each in its own colour.
inline const QColor GAME_OVER_DIMMING(0, 0, 0, 150);
inline const QColor GAME_OVER_WORDS("white");
inline const QString GAME_OVER_BUTTON_STYLE =
    QStringLiteral("font-size: 30px; color: White; background-color: %1; padding: 24px;");
inline const QString PLAY_AGAIN_BUTTON = QStringLiteral("Green");
inline const QString HIGH_SCORES_BUTTON = QStringLiteral("Blue");
inline const QString EXIT_BUTTON = QStringLiteral("Red");

} // namespace snake

namespace chess {

// The rules library draws the board; these are the frame round the selected piece and the hint's
// arrow, apart from the last move's green.
inline constexpr std::string_view SELECTED_PIECE = "#ffcc00";
inline constexpr std::string_view HINT_ARROW = "#3a6fd8";

// Above the move list: who is to move, or how the game ended; under it, quieter, who the computer is
// and how hard it plays; then the list's heading.
inline constexpr const char* STATUS_STYLE = "color: black;"
                                            "background-color: #e0e0e0;"
                                            "border: 1px solid #aaaaaa;"
                                            "border-radius: 4px;"
                                            "padding: 8px;"
                                            "margin-bottom: 10px;"
                                            "font-size: 16px;";
inline constexpr int STATUS_POINT_SIZE = 12;
inline constexpr const char* COMPUTER_STYLE = "color: #333333;"
                                              "font-size: 14px;"
                                              "padding: 0px 8px 8px 8px;";
inline constexpr const char* HISTORY_HEADING_STYLE = "padding: 8px;"
                                                     "background-color: #555555;"
                                                     "color: white;"
                                                     "border: 1px solid #222222;"
                                                     "border-bottom: none;"
                                                     "border-top-left-radius: 6px;"
                                                     "border-top-right-radius: 6px;"
                                                     "font-size: 16px;";
inline constexpr int HISTORY_HEADING_POINT_SIZE = 14;

// The move list: light text on dark, fixed-width, Consolas where it exists and elsewhere whatever
// fixed-width family the system offers.
inline const QColor MOVE_LIST(0x33, 0x33, 0x33);
inline const QColor MOVE_LIST_TEXT(0xff, 0xff, 0xff);
inline const QStringList MOVE_LIST_FAMILIES{CONSOLAS, QStringLiteral("monospace")};
inline constexpr int MOVE_LIST_FONT_PX = 18;
// The move shown while the game is browsed, marked as the selection on the board is.
inline const QColor BROWSED_MOVE(0xff, 0xcc, 0x00);
inline const QColor BROWSED_MOVE_TEXT(0x00, 0x00, 0x00);
// The list's scroll area. The page areas are left without a background so the dark list shows
// through around the handle.
inline constexpr const char* MOVE_LIST_SCROLL_STYLE =
    "QScrollArea {"
    "  background-color: #333333;"
    "  border-left: 1px solid #222222;"
    "  border-right: 1px solid #222222;"
    "  border-top: none;"
    "  border-bottom: none;"
    "}"
    "QScrollBar:vertical {"
    "  background: #2a2a2a;"
    "  width: 14px;"
    "  margin: 0px;"
    "}"
    "QScrollBar::handle:vertical {"
    "  background: #666666;"
    "  min-height: 20px;"
    "  border-radius: 4px;"
    "  margin: 2px;"
    "  width: 10px;"
    "}"
    "QScrollBar::handle:vertical:hover {"
    "  background: #888888;"
    "}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {"
    "  height: 0px;"
    "}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {"
    "  background: none;"
    "}";

// The box a move is typed in: its prompt, the line, and the refusal of a move that cannot be played.
inline constexpr const char* MOVE_BOX_PROMPT_STYLE = "font-size: 16px; font-weight: bold;";
inline constexpr const char* MOVE_BOX_LINE_STYLE = "font-size: 18px;"
                                                   "padding: 4px;"
                                                   "background-color: #ffffff;"
                                                   "color: #000000;"
                                                   "border: 1px solid #222222;"
                                                   "border-radius: 4px;";
inline constexpr const char* MOVE_BOX_REFUSAL_STYLE = "color: #a00000; font-size: 14px;";

// New Game, Undo Move and Flip Board.
inline constexpr const char* BUTTON_STYLE = "font-size: 14px;";

} // namespace chess

} // namespace common::look
