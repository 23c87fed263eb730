/*
 * Fixed keys under which the payloads write their JSON members; changing a string here changes the
 * key in every event that uses it.
 */
#pragma once

namespace Ads::Analytics {

/// Parameter keys of the ad statistics events.
struct ParameterNames {
    static constexpr const char* AdType = "ad_type";
    static constexpr const char* Placement = "placement";
    static constexpr const char* Connection = "connection";
    static constexpr const char* LevelType = "level_type";
    static constexpr const char* Result = "result";
    static constexpr const char* LevelNumber = "level_number";
    static constexpr const char* LevelCount = "level_count";
    static constexpr const char* LevelRandom = "level_random";
};

}  // namespace Ads::Analytics
