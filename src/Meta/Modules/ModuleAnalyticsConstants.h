#pragma once

namespace Meta::Modules {

/// How a module was obtained or why it left a slot, as the statistics events carry it.
struct ModuleAnalyticsConstants {
    static constexpr const char* Roll1 = "roll1";
    static constexpr const char* Roll10 = "roll10";
    static constexpr const char* Merge = "merge";
    static constexpr const char* Chest = "chest";
    static constexpr const char* Trophy = "trophy";
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* Debug = "debug";
    static constexpr const char* Start = "start";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* Replace = "replace";
    static constexpr const char* Remove = "remove";
};

}  // namespace Meta::Modules
