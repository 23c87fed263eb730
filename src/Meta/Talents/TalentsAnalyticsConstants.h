#pragma once

namespace Meta::Talents {

/// How a talent level was paid, as the statistics event names it.
struct TalentsAnalyticsConstants {
    static constexpr const char* Default = "default";
    static constexpr const char* Hard = "hard";
    static constexpr const char* Rv = "RV";
};

}  // namespace Meta::Talents
