#pragma once

// A program told to end (SIGTERM, as a session ending or `kill` sends it; SIGHUP, as a closing
// terminal does) ends as if its windows were closed: each window's close runs, so a game left
// unfinished is kept, then the event loop ends and main() returns. Called once from main().

namespace common {

void close_windows_on_terminate();

} // namespace common
