#pragma once

#include "Analytics/Data/AnalyticsData.h"
#include "platform/di/Args.h"

#include <memory>

namespace SaveSystem {
class DataContainer;
}

namespace Analytics::Services {

/// The run's start and end times in the statistics data, for the "time" of the level events.
class GamePlayTimeUpdater {
public:
    // The container holds the one AnalyticsData instance the profile also hands out.
    using Inject = di::Args<SaveSystem::DataContainer&>;

    explicit GamePlayTimeUpdater(SaveSystem::DataContainer& container);
    explicit GamePlayTimeUpdater(std::shared_ptr<Data::AnalyticsData> data);

    /// Stores now as the run's start.
    void SetStartLevelTime();
    /// Stores now as the run's end (called every frame of the run).
    void UpdatePlaytime();

private:
    std::shared_ptr<Data::AnalyticsData> _data;
};

}  // namespace Analytics::Services
