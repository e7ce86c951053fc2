#pragma once

#include "game.h"

#include "common/start_menu.h"

namespace gridmark {

// Gridmark's row of the start menu: four levels (no "Master"), noughts and crosses in the title,
// named colours for the three buttons, and the Menu button beside Restart at the top.
inline const common::MenuConfig MENU{
    common::menu_levels(LEVELS),
    QStringLiteral("12px"),
    QStringLiteral("❌⭕❌\nGridmark\n⭕❌⭕"),
    QStringLiteral("green"),
    QStringLiteral("blue"),
    QStringLiteral("red"),
    QRect(538, 20, 150, 55),
    QStringLiteral("background-color: #4EB812; border-radius: 5px; font-size: 20px; font-family: Verdana;"),
};

} // namespace gridmark
