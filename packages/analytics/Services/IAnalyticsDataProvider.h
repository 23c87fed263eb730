#pragma once

namespace Analytics::Services {

/// What the statistics SDK's activation needs to know about the player.
class IAnalyticsDataProvider {
public:
    virtual ~IAnalyticsDataProvider() = default;
    /// True at the first launch of the game on this profile.
    virtual bool IsFirstLaunch() = 0;
};

}  // namespace Analytics::Services
