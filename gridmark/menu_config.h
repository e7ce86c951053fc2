#pragma once

#include "game.h"

#include "common/look.h"
#include "common/start_menu.h"

namespace gridmark {

// Gridmark's row of the start menu: four levels (no "Master"), noughts and crosses in the title,
// the three buttons' colours, and the Menu button beside Restart at the top.
inline const common::MenuConfig MENU{
    common::menu_levels(LEVELS),
    QStringLiteral("12px"),
    QStringLiteral("❌⭕❌\nGridmark\n⭕❌⭕"),
    common::look::gridmark::PLAY_BUTTON,
    common::look::gridmark::DIFFICULTY_BUTTON,
    common::look::gridmark::EXIT_BUTTON,
    QRect(538, 20, 150, 55),
    common::look::gridmark::MENU_BUTTON_STYLE,
};

} // namespace gridmark
