#include "Analytics/Services/GamePlayTimeUpdater.h"

#include "packages/savesystem/DataContainer.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

GamePlayTimeUpdater::GamePlayTimeUpdater(SaveSystem::DataContainer& container)
    : GamePlayTimeUpdater(container.Get<Data::AnalyticsData>()) {}

GamePlayTimeUpdater::GamePlayTimeUpdater(std::shared_ptr<Data::AnalyticsData> data) : _data(std::move(data)) {
    if (!_data) throw std::invalid_argument("GamePlayTimeUpdater needs the statistics data");
}

void GamePlayTimeUpdater::SetStartLevelTime() { _data->SetStartLevelTime(); }

void GamePlayTimeUpdater::UpdatePlaytime() { _data->UpdateEndLevelTime(); }

}  // namespace Analytics::Services
