#pragma once

namespace app {

/// SIGTERM, SIGINT and SIGHUP (a shutdown, a logout, `timeout`, Ctrl-C) ask the frame
/// loop to end, so the game quits the ordinary way and saves. The handler only sets a
/// flag; a second signal of the same kind ends the process at once.
class QuitSignals {
public:
    static void Install();
    /// True once one of them arrived.
    static bool Requested();
};

}  // namespace app
