/*
 * Starts the presenters and the mediation adapter, then sends each show request to the presenter
 * of its format. Interstitials and rewarded videos share one path, which raises the show event,
 * obtains a result from the presenter or from test mode, hands it to the caller and then raises
 * the hide event. Banners take a shorter path without a hide event. Requests made before the start
 * or after Dispose are answered with false on the next frame. Callbacks that may outlive the
 * service share its _alive flag and look at it before touching its events.
 */
#include "packages/ads/Services/AdsService.h"

#include "packages/ads/Common/NextFrameCallback.h"
#include "platform/core/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace Ads::Services {

namespace {

// Test mode's answer: true and the hide event, on the next frame like a real ad's.
tasks::Task<void> AnswerWithoutAd(std::shared_ptr<bool> alive, std::function<void(bool)> onResult,
                                  core::Event<>* onHide) {
    // The parameters are taken by value because the coroutine goes on after its caller has
    // returned.
    co_await tasks::NextFrame();
    if (onResult) onResult(true);
    // Checked after onResult, which may have destroyed the service: `onHide` points into the
    // service, and `alive` is a shared flag that outlives it.
    if (*alive && onHide) onHide->Raise();
}

}  // namespace

AdsService::AdsService(std::shared_ptr<Adapter::IAdsAdapter> adapter,
                       std::shared_ptr<Adapter::IInitializer> initializer,
                       std::shared_ptr<Presenters::InterstitialPresenter> interstitial,
                       std::shared_ptr<Presenters::RewardedPresenter> rewarded,
                       std::shared_ptr<Presenters::BannerPresenter> banner,
                       std::shared_ptr<Configs::IAdsConfigProvider> config)
    : _adapter(std::move(adapter)), _adapterInitializer(std::move(initializer)),
      _interstitialPresenter(std::move(interstitial)), _rewardedPresenter(std::move(rewarded)),
      _bannerPresenter(std::move(banner)), _adsConfigProvider(std::move(config)) {
    if (!_adapter || !_adapterInitializer || !_interstitialPresenter || !_rewardedPresenter || !_bannerPresenter ||
        !_adsConfigProvider)
        throw std::invalid_argument("AdsService needs the adapter, its initializer, three presenters and the config");
}

// Pending answers keep their own reference to the flag, so they still reach the caller but skip
// the hide event.
AdsService::~AdsService() { *_alive = false; }

// Returns false when already running, and the Initialize overloads then stop. The flag itself is
// not set here but at the end of SubscribeRevenue, so shows are still refused while the adapter is
// starting.
bool AdsService::Start() {
    // A second start would subscribe everything twice and answer every ad twice.
    if (_initialized) {
        core::Log(core::LogLevel::Warning, "ads", "The ads service is already initialised");
        return false;
    }
    _interstitialPresenter->Initialize();
    _rewardedPresenter->Initialize();
    _bannerPresenter->Initialize();
    return true;
}

// Tags each revenue report with its format, since the adapter has a separate event for each, and
// passes it to OnAdRevenuePaid. The handlers capture `this`, so the subscriptions are kept in
// _revenue and go away with the service.
void AdsService::SubscribeRevenue() {
    _revenue.push_back(_adapter->OnInterstitialAdRevenuePaid.Subscribe(
        [this](std::string id, sdk::AdInfo info) { OnAdRevenuePaid(Enums::AdTypeId::Interstitial, id, info); }));
    _revenue.push_back(_adapter->OnRewardedAdRevenuePaid.Subscribe(
        [this](std::string id, sdk::AdInfo info) { OnAdRevenuePaid(Enums::AdTypeId::Rewarded, id, info); }));
    _revenue.push_back(_adapter->OnBannerAdRevenuePaid.Subscribe(
        [this](std::string id, sdk::AdInfo info) { OnAdRevenuePaid(Enums::AdTypeId::Banner, id, info); }));
    _initialized = true;
}

void AdsService::Initialize(const std::string& appId) {
    if (!Start()) return;
    _adapterInitializer->Initialize(appId);
    SubscribeRevenue();
}

void AdsService::Initialize() {
    if (!Start()) return;
    _adapterInitializer->Initialize();
    SubscribeRevenue();
}

// Does nothing unless started, so a second call is harmless. The flag drops first, so shows
// requested during the teardown are refused, and a later Initialize can start everything again.
void AdsService::Dispose() {
    if (!_initialized) return;
    _initialized = false;
    _interstitialPresenter->Dispose();
    _rewardedPresenter->Dispose();
    _bannerPresenter->Dispose();
    _adapterInitializer->Dispose();
    _revenue.clear();
}

void AdsService::ShowFullscreen(Presenters::BaseAdsPresenter& presenter, core::Event<>& onShow, core::Event<>& onHide,
                                const std::string& placement, std::function<void(bool)> onResult) {
    // Before the start no unit listens to the mediation, so nothing would ever answer.
    if (!_initialized) return Common::CallNextFrame(std::move(onResult), false);
    onShow();
    if (_adsConfigProvider->IsTestMode()) {
        AnswerWithoutAd(_alive, std::move(onResult), &onHide).Forget();
        return;
    }
    // The presenter is shared and can hold this callback longer than the service lives, so it
    // captures the flag and a pointer to the event instead of `this`. The caller gets the result
    // first and the hide event follows.
    presenter.Show(placement, [alive = _alive, hide = &onHide, onResult = std::move(onResult)](bool result) {
        if (onResult) onResult(result);
        if (*alive) hide->Raise();
    });
}

void AdsService::ShowInterstitial(const std::string& placement, std::function<void(bool)> onResult) {
    ShowFullscreen(*_interstitialPresenter, OnShowInterstitial, OnHideInterstitial, placement, std::move(onResult));
}

void AdsService::ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) {
    ShowFullscreen(*_rewardedPresenter, OnShowRewarded, OnHideRewarded, placement, std::move(onResult));
}

void AdsService::ShowBanner(const std::string& placement, std::function<void(bool)> onResult) {
    if (!_initialized) return Common::CallNextFrame(std::move(onResult), false);
    OnShowBanner();
    if (_adsConfigProvider->IsTestMode()) return Common::CallNextFrame(std::move(onResult), true);
    _bannerPresenter->Show(placement, std::move(onResult));
}

// Goes straight to the adapter, with no check of the start or of test mode.
void AdsService::DestroyBanner() { _adapter->DestroyBanner(_adsConfigProvider->GetBannerAdUnit()); }

}  // namespace Ads::Services
