/*
 * Keeps a banner loading without outside help. Once the initializer reports success in starting,
 * the first load is requested; a failed load schedules another after a delay taken from the retry
 * helper, and a successful one resets that helper. The handlers and the delayed reload both point
 * back at this unit, so Dispose and the destructor have to stop them.
 */
#include "packages/ads/Units/BannerAdsWithAutoUpdate.h"

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace Ads::Units {

namespace {

// Holds a bare pointer to the unit, so the token must be cancelled before the unit goes away; the
// destructor and Dispose both do that.
tasks::Task<void> ReloadAfter(int64_t millis, tasks::CancellationToken token, BannerAdsWithAutoUpdate* unit) {
    co_await tasks::DelayMs(static_cast<int>(millis), tasks::TimeKind::Unscaled, token);
    unit->LoadBanner();
}

}  // namespace

BannerAdsWithAutoUpdate::BannerAdsWithAutoUpdate(std::shared_ptr<Adapter::IAdsAdapter> adapter,
                                                 std::shared_ptr<Adapter::IInitializer> initializer,
                                                 std::shared_ptr<Configs::IAdsConfigProvider> config,
                                                 std::shared_ptr<Loaders::RetryHelper> retryHelper)
    : _adsAdapter(std::move(adapter)), _adapterInitializer(std::move(initializer)), _configProvider(std::move(config)),
      _retryHelper(std::move(retryHelper)) {
    if (!_adsAdapter || !_adapterInitializer || !_configProvider || !_retryHelper)
        throw std::invalid_argument(
            "BannerAdsWithAutoUpdate needs the adapter, the initializer, the config and a retry helper");
}

BannerAdsWithAutoUpdate::~BannerAdsWithAutoUpdate() { _retry.Cancel(); }

void BannerAdsWithAutoUpdate::Initialize() {
    _subscriptions.push_back(_adapterInitializer->OnInitialize.Subscribe([this] { LoadBanner(); }));
    _subscriptions.push_back(_adsAdapter->OnBannerAdLoaded.Subscribe([this](const std::string& id, const sdk::AdInfo&) {
        core::Log(core::LogLevel::Info, "ads", "Banner is loaded by : " + id);
        _adsReady = true;
        _retryHelper->ResetRetryCounter();
    }));
    _subscriptions.push_back(
        _adsAdapter->OnBannerAdLoadFailed.Subscribe([this](const std::string& id, const sdk::ErrorInfo& error) {
            // Reported through the display failure path, with an empty AdInfo because a failed
            // load supplies none.
            OnFailedToDisplay(id, error, sdk::AdInfo{});
            // Raised before the delay is read, so the delay already takes this failure into
            // account.
            _retryHelper->UpRetryCounter();
            ReloadAfter(_retryHelper->GetRetryDelayInMillis(), _retry.Token(), this).Forget();
        }));
    _subscriptions.push_back(_adsAdapter->OnBannerAdClicked.Subscribe(
        [this](const std::string& id, const sdk::AdInfo& info) { OnClicked(id, info); }));
}

// The overload with an identity is a programming error here and throws; use the one without
// arguments.
void BannerAdsWithAutoUpdate::Initialize(const std::string&) {
    throw std::logic_error("an ads unit starts without an identity");
}

void BannerAdsWithAutoUpdate::Dispose() {
    _subscriptions.clear();
    _retry.Cancel();
    // A cancelled source stays cancelled, so a fresh one is needed for reloads to work if the unit
    // is initialised again.
    _retry = tasks::CancellationSource();
}

void BannerAdsWithAutoUpdate::LoadBanner() {
    core::Log(core::LogLevel::Info, "ads", "Start loading banner...");
    _adsAdapter->LoadBanner(_configProvider->GetBannerAdUnit());
}

}  // namespace Ads::Units
