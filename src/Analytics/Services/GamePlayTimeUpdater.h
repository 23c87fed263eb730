#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "platform/di/Args.h"

#include <memory>

namespace Analytics::Services {

/// The run's start and end times in the statistics data, for the "time" of the level
/// events. Both read the profile's trusted clock, never the device's.
class GamePlayTimeUpdater {
public:
    using Inject = di::Args<std::shared_ptr<IAnalyticsProfile>>;

    explicit GamePlayTimeUpdater(std::shared_ptr<IAnalyticsProfile> profile);

    /// Stores now as the run's start.
    void SetStartLevelTime();
    /// Stores now as the run's end (called every frame of the run).
    void UpdatePlaytime();

private:
    std::shared_ptr<IAnalyticsProfile> _profile;
};

}  // namespace Analytics::Services
