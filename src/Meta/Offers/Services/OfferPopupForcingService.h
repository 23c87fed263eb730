#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ads {
class IAdsService;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace GameTime::Services {
class TimeService;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Offers::Configs {
class OfferConfigs;
}
namespace Windows {
class IWindowService;
}

namespace Meta::Offers::Services {

/// Notes the moments a bundle popup could be offered (a payment refused, a video shown)
/// and, once no popup is open, spaces them by the configured cooldown. No popup is chosen
/// for those moments yet, so nothing is shown.
class OfferPopupForcingService final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Configs::OfferConfigs>, std::shared_ptr<GameTime::Services::TimeService>,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                            std::shared_ptr<Ads::IAdsService>, std::shared_ptr<Windows::IWindowService>>;
    OfferPopupForcingService(std::shared_ptr<Configs::OfferConfigs> configs,
                             std::shared_ptr<GameTime::Services::TimeService> timeService,
                             std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                             std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                             std::shared_ptr<Ads::IAdsService> ads,
                             std::shared_ptr<Windows::IWindowService> windowService);

    void Initialize() override;
    void Dispose() override;

    bool IsNeedDisplayBundlePopup() const { return _isNeedDisplayBundlePopup; }
    double NextTimeDisplayBundlePopup() const { return _nextTimeDisplayBundlePopup; }
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }

private:
    /// True when the moment was taken (no popup open, flag set, cooldown over).
    bool CheckDisplay();

    std::shared_ptr<Configs::OfferConfigs> _configs;
    std::shared_ptr<GameTime::Services::TimeService> _timeService;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Ads::IAdsService> _ads;
    std::shared_ptr<Windows::IWindowService> _windowService;
    std::function<double()> _clock;
    double _nextTimeDisplayBundlePopup = 0;
    bool _isNeedDisplayBundlePopup = false;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Offers::Services
