/*
 * Gathers refused payments and rewarded videos into one flag and looks at it when a popup is
 * hidden. The first three subscriptions only raise the flag; the fourth runs CheckDisplay, which
 * uses it up and starts the cooldown. Several moments between two checks count as one.
 */
#include "Meta/Offers/Services/OfferPopupForcingService.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Offers/Configs/OfferConfigs.h"
#include "packages/ads/IAdsService.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Offers::Services {

OfferPopupForcingService::OfferPopupForcingService(
    std::shared_ptr<Configs::OfferConfigs> configs, std::shared_ptr<GameTime::Services::TimeService> timeService,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet, std::shared_ptr<Ads::IAdsService> ads,
    std::shared_ptr<Windows::IWindowService> windowService)
    : _configs(std::move(configs)), _timeService(std::move(timeService)), _resources(std::move(resources)),
      _wallet(std::move(wallet)), _ads(std::move(ads)), _windowService(std::move(windowService)) {
    if (!_configs || !_timeService || !_resources || !_wallet || !_ads || !_windowService)
        throw std::invalid_argument("OfferPopupForcingService is missing a collaborator");
}

void OfferPopupForcingService::Initialize() {
    _subscriptions.push_back(
        _resources->OnRemoveResourceFail().Subscribe([this] { _isNeedDisplayBundlePopup = true; }));
    _subscriptions.push_back(_ads->OnShowRewarded.Subscribe([this] { _isNeedDisplayBundlePopup = true; }));
    // The event reports both outcomes; a payment that went through leaves an already raised flag
    // as it is.
    _subscriptions.push_back(_wallet->OnRemoveCurrencyResult().Subscribe([this](bool removed) {
        if (!removed) _isNeedDisplayBundlePopup = true;
    }));
    _subscriptions.push_back(_windowService->OnHidePopup().Subscribe([this] { CheckDisplay(); }));
}

void OfferPopupForcingService::Dispose() { _subscriptions.clear(); }

bool OfferPopupForcingService::CheckDisplay() {
    // With another popup still open the flag is kept, so the next hide tries again.
    if (_windowService->OpenedPopupsCount() > 0 || !_isNeedDisplayBundlePopup) return false;
    // Cleared before the cooldown is checked: a moment that falls inside the cooldown is used up,
    // not postponed.
    _isNeedDisplayBundlePopup = false;
    const double now = _clock ? _clock() : _timeService->GetUtcNowTimeInSeconds();
    // With a cooldown of 60 and a moment taken at 1000, the next time is 1060: a check at 1060 is
    // still refused, one at 1061 passes.
    if (now <= _nextTimeDisplayBundlePopup) return false;
    _nextTimeDisplayBundlePopup = now + _configs->showPopupCooldownInSeconds;
    return true;
}

}  // namespace Meta::Offers::Services
