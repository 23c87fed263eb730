/*
 * Connects a banner loader to the adapter's events: the loader does the loading and the retries,
 * and this unit starts it when the mediation is up and passes on failures and clicks. The
 * subscriptions capture `this` and are held until Dispose.
 */
#include "packages/ads/Units/BannerAdsWithManualReload.h"

#include <stdexcept>
#include <utility>

namespace Ads::Units {

BannerAdsWithManualReload::BannerAdsWithManualReload(std::shared_ptr<Loaders::IAdsLoader> loader,
                                                     std::shared_ptr<Adapter::IAdsAdapter> adapter,
                                                     std::shared_ptr<Adapter::IInitializer> initializer)
    : _adsLoader(std::move(loader)), _adsAdapter(std::move(adapter)), _adapterInitializer(std::move(initializer)) {
    // Checked once here, so the handlers can use the members without null checks.
    if (!_adsLoader || !_adsAdapter || !_adapterInitializer)
        throw std::invalid_argument("BannerAdsWithManualReload needs its loader, the adapter and the initializer");
}

void BannerAdsWithManualReload::Initialize() {
    _subscriptions.push_back(_adapterInitializer->OnInitialize.Subscribe([this] { _adsLoader->Load(); }));
    // A second, immediate load besides the loader's delayed one would defeat its back-off.
    _subscriptions.push_back(_adsAdapter->OnBannerAdLoadFailed.Subscribe(
        [this](const std::string& id, const sdk::ErrorInfo& error) { OnFailedToDisplay(id, error, sdk::AdInfo{}); }));
    _subscriptions.push_back(_adsAdapter->OnBannerAdClicked.Subscribe(
        [this](const std::string& id, const sdk::AdInfo& info) { OnClicked(id, info); }));
    // Prepares the loader; the load itself waits for OnInitialize.
    _adsLoader->Initialize();
}

void BannerAdsWithManualReload::Initialize(const std::string&) {
    throw std::logic_error("an ads unit starts without an identity");
}

void BannerAdsWithManualReload::Dispose() {
    // Cleared before the loader is disposed, so a late OnInitialize cannot ask a disposed loader
    // to load.
    _subscriptions.clear();
    _adsLoader->Dispose();
}

}  // namespace Ads::Units
