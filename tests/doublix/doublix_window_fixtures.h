#pragma once

// What the Doublix window tests reach that a player never does.

#include "doublix/Doublix.h"

// What only a test does to the window.
struct DoublixTestAccess {
    // Each reset then writes the ending game's move history to moves.csv, in the working folder.
    static void set_save_move_history(Doublix& window, bool on) { window.set_save_move_history(on); }
};
