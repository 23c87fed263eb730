/*
 * Checks the two sources the level payload depends on and fills its three parameters from them,
 * reading both afresh at each Get.
 */
#include "Analytics/Payloads/StartLevelEventPayload.h"

#include "Analytics/Constants/Parameters.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Payloads {

StartLevelEventPayload::StartLevelEventPayload(std::shared_ptr<Services::IAnalyticsProfile> profile,
                                               std::shared_ptr<Ads::ILevelAnalyticsDataProvider> levelData)
    : _profile(std::move(profile)), _levelData(std::move(levelData)) {
    if (!_profile || !_levelData) throw std::invalid_argument("the level payloads need the profile and the level data");
}

nlohmann::ordered_json StartLevelEventPayload::Get() {
    auto parameters = nlohmann::ordered_json::object();
    // Shifts a zero-based index to a level number starting at 1: index 0 is sent as 1, index 4 as
    // 5.
    parameters[Constants::Parameters::LevelNumber] = _levelData->LoadedLevelNumber() + 1;
    parameters[Constants::Parameters::LevelCount] = _profile->GameSessionCount();
    parameters[Constants::Parameters::LevelRandom] = _levelData->RandomLevel();
    return parameters;
}

}  // namespace Analytics::Payloads
