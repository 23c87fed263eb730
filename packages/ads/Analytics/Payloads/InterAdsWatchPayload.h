/*
 * Fixes the ad format of the watch payload to "interstitial" and passes the other collaborators
 * on; the JSON itself is built by the base classes.
 */
#pragma once

#include "packages/ads/Analytics/AdsAnalyticsInfo.h"
#include "packages/ads/Analytics/Payloads/AdsWatchPayload.h"
#include "platform/di/Args.h"

#include <utility>

namespace Ads::Analytics::Payloads {

class InterAdsWatchPayload final : public AdsWatchPayload {
public:
    using Inject = di::Args<std::shared_ptr<Providers::IAdAnalyticsDataProvider>, std::shared_ptr<AnalyticsHelper>,
                            std::shared_ptr<ILevelAnalyticsDataProvider>, std::shared_ptr<Data::IPlayerLevelProvider>>;
    // Null arguments are rejected on the way up: AdsStatePayload checks the data and the helper
    // first, then AdsWatchPayload checks the two level providers.
    InterAdsWatchPayload(std::shared_ptr<Providers::IAdAnalyticsDataProvider> data,
                         std::shared_ptr<AnalyticsHelper> helper, std::shared_ptr<ILevelAnalyticsDataProvider> level,
                         std::shared_ptr<Data::IPlayerLevelProvider> playerLevel)
        : AdsWatchPayload(AdsAnalyticsInfo::Interstitial, std::move(data), std::move(helper), std::move(level),
                          std::move(playerLevel)) {}
};

}  // namespace Ads::Analytics::Payloads
