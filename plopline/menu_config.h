#pragma once

#include "game.h"

#include "common/start_menu.h"

namespace plopline {

// Restart and Menu look alike.
inline constexpr const char* BUTTON_STYLE =
    "font-size: 20px; font-weight: bold; border-radius: 5px; background-color: gray; color: white;";

// Plopline's row of the start menu: five levels, red and yellow discs in the title, and the Menu
// button at the board's left edge, under it.
inline const common::MenuConfig MENU{
    common::menu_levels(LEVELS),
    "8px",
    QStringLiteral(
        "\U0001F534\U0001F534\U0001F534\U0001F534\nPlopline\n\U0001F7E1\U0001F7E1\U0001F7E1\U0001F7E1"),
    "#E53935",
    "#FFC107",
    "#455A64",
    QRect(164, 706, 135, 50),
    BUTTON_STYLE,
};

} // namespace plopline
