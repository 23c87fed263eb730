#pragma once

namespace DebugMenu {

/// Names kept with the developer console; nothing reads them yet.
struct DebugMenuConstants {
    /// Where the console's own code lives.
    static constexpr const char* PROJECT_PATH = "src/DebugMenu/Console";
    static constexpr const char* DEBUG_COMMANDS_ENABLED = "DEBUG_COMMANDS_ENABLED";
};

}  // namespace DebugMenu
