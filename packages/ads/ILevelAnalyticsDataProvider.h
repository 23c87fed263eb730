#pragma once

namespace Ads {

/// What the level and ad statistics events say about the level being played.
class ILevelAnalyticsDataProvider {
public:
    virtual ~ILevelAnalyticsDataProvider() = default;
    /// Index of the level (planet) to play, counted from 0.
    virtual int LoadedLevelNumber() = 0;
    virtual bool RandomLevel() = 0;
};

}  // namespace Ads
