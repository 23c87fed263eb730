/*
 * Extends the ad state payload with level data for watch events. A derived class supplies the ad
 * format, and Get is overridden to write both groups into one object.
 */
#pragma once

#include "packages/ads/Analytics/Payloads/AdsStatePayload.h"
#include "packages/ads/Data/IPlayerLevelProvider.h"
#include "packages/ads/ILevelAnalyticsDataProvider.h"

namespace Ads::Analytics::Payloads {

/// "level_number", "level_count", "level_random", then the state: the watch events'.
class AdsWatchPayload : public AdsStatePayload {
public:
    nlohmann::ordered_json Get() override;

protected:
    // Protected, so the payload is built only through a derived class that fixes the format.
    AdsWatchPayload(const char* adType, std::shared_ptr<Providers::IAdAnalyticsDataProvider> data,
                    std::shared_ptr<AnalyticsHelper> helper, std::shared_ptr<ILevelAnalyticsDataProvider> level,
                    std::shared_ptr<Data::IPlayerLevelProvider> playerLevel);

private:
    std::shared_ptr<ILevelAnalyticsDataProvider> _level;
    std::shared_ptr<Data::IPlayerLevelProvider> _playerLevel;
};

}  // namespace Ads::Analytics::Payloads
