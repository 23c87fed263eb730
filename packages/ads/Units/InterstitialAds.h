/*
 * Binds the shared full-screen unit to the adapter's interstitial events and show call; the
 * behaviour itself is all in the base.
 */
#pragma once

#include "packages/ads/Units/FullscreenAdsUnit.h"
#include "platform/di/Args.h"

namespace Ads::Units {

/// The interstitial ad unit.
class InterstitialAds final : public FullscreenAdsUnit<IAds> {
public:
    using Inject = di::Args<std::shared_ptr<Loaders::IAdsLoader>, std::shared_ptr<Adapter::IAdsAdapter>,
                            std::shared_ptr<Adapter::IInitializer>>;
    // The braced list fills Format by position: failed, hidden, displayed, clicked, show. Hidden,
    // displayed and clicked have the same type, so swapping them would still compile.
    InterstitialAds(std::shared_ptr<Loaders::IAdsLoader> loader, std::shared_ptr<Adapter::IAdsAdapter> adapter,
                    std::shared_ptr<Adapter::IInitializer> initializer)
        : FullscreenAdsUnit(
              {&Adapter::IAdsAdapter::OnInterstitialAdFailedToDisplay, &Adapter::IAdsAdapter::OnInterstitialHidden,
               &Adapter::IAdsAdapter::OnInterstitialDisplayed, &Adapter::IAdsAdapter::OnInterstitialClicked,
               &Adapter::IAdsAdapter::ShowInterstitial},
              std::move(loader), std::move(adapter), std::move(initializer)) {}
};

}  // namespace Ads::Units
