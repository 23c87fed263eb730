/*
 * Fixes the ad format of the plain state payload to "interstitial"; the base class does the rest.
 */
#pragma once

#include "packages/ads/Analytics/AdsAnalyticsInfo.h"
#include "packages/ads/Analytics/Payloads/AdsStatePayload.h"
#include "platform/di/Args.h"

#include <utility>

namespace Ads::Analytics::Payloads {

class InterAdsStartedPayload final : public AdsStatePayload {
public:
    using Inject = di::Args<std::shared_ptr<Providers::IAdAnalyticsDataProvider>, std::shared_ptr<AnalyticsHelper>>;
    // The base constructor rejects a null data provider or helper. The data should be the
    // interstitials' own provider, since placement and result are read from it.
    InterAdsStartedPayload(std::shared_ptr<Providers::IAdAnalyticsDataProvider> data,
                           std::shared_ptr<AnalyticsHelper> helper)
        : AdsStatePayload(AdsAnalyticsInfo::Interstitial, std::move(data), std::move(helper)) {}
};

}  // namespace Ads::Analytics::Payloads
