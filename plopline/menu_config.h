#pragma once

#include "game.h"

#include "common/look.h"
#include "common/start_menu.h"

namespace plopline {

// Plopline's row of the start menu: five levels, red and yellow discs in the title, and the Menu
// button at the board's left edge, under it.
inline const common::MenuConfig MENU{
    common::menu_levels(LEVELS),
    "8px",
    QStringLiteral(
        "\U0001F534\U0001F534\U0001F534\U0001F534\nPlopline\n\U0001F7E1\U0001F7E1\U0001F7E1\U0001F7E1"),
    common::look::plopline::PLAY_BUTTON,
    common::look::plopline::DIFFICULTY_BUTTON,
    common::look::plopline::EXIT_BUTTON,
    QRect(164, 706, 135, 50),
    common::look::plopline::BUTTON_STYLE,
};

} // namespace plopline
