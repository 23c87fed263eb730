#pragma once

namespace core {

/// What kind of build this program is.
class BuildInfo {
public:
    /// True in development builds (the DRILL_DEVELOPMENT_BUILD option: on for Debug by
    /// default), which carry developer-only behaviour such as ads without videos.
    static bool IsDevelopmentBuild();
};

}  // namespace core
