/*
 * Builds the watch event parameters: level figures first, then the ad state appended by the base
 * class. Values are read from the providers on each Get, so nothing is cached between events.
 */
#include "packages/ads/Analytics/Payloads/AdsWatchPayload.h"

#include "packages/ads/Analytics/ParameterNames.h"

#include <stdexcept>
#include <utility>

namespace Ads::Analytics::Payloads {

AdsWatchPayload::AdsWatchPayload(const char* adType, std::shared_ptr<Providers::IAdAnalyticsDataProvider> data,
                                 std::shared_ptr<AnalyticsHelper> helper,
                                 std::shared_ptr<ILevelAnalyticsDataProvider> level,
                                 std::shared_ptr<Data::IPlayerLevelProvider> playerLevel)
    : AdsStatePayload(adType, std::move(data), std::move(helper)), _level(std::move(level)),
      _playerLevel(std::move(playerLevel)) {
    if (!_level || !_playerLevel) throw std::invalid_argument("an ads watch payload needs the level providers");
}

nlohmann::ordered_json AdsWatchPayload::Get() {
    auto parameters = nlohmann::ordered_json::object();
    // Both level numbers are sent one higher than their providers give them: a loaded level number
    // of 0 goes out as 1.
    parameters[ParameterNames::LevelNumber] = _level->LoadedLevelNumber() + 1;
    parameters[ParameterNames::LevelCount] = _playerLevel->Level() + 1;
    parameters[ParameterNames::LevelRandom] = _level->RandomLevel();
    // Called last so that the state members follow the level members.
    AddState(parameters);
    return parameters;
}

}  // namespace Ads::Analytics::Payloads
