/*
 * Declares the presenter between the popup view and the rate-us service. Subscriptions made in
 * ConstructWindow drive the private handlers, and DeconstructWindow ends them. Two flags guard the
 * lifetime: one stops a second closing, the other tells a suspended rating that the window is
 * gone.
 */
#pragma once

#include "RateUs/Models/RateUsModel.h"
#include "RateUs/View/RateUsPopup.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Analytics::Services {
class IGameAnalytics;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace RateUs::Services {
class IRateUsService;
}

namespace RateUs::Presenters {

/// Reports the popup's answer, hands it to the rate-us service and closes the popup.
class RateUsPresenter final : public Windows::Common::BasePresenter<Models::RateUsModel, View::RateUsPopup> {
public:
    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Services::IRateUsService>, std::shared_ptr<Analytics::Services::IGameAnalytics>>;
    // The model and the window are not listed in Inject, so whoever creates the presenter supplies
    // them ahead of the injected arguments. A null command service, rate-us service or analytics
    // throws std::invalid_argument.
    RateUsPresenter(std::shared_ptr<Models::RateUsModel> model, View::RateUsPopup* window,
                    Windows::IWindowService& windowService,
                    std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                    std::shared_ptr<Services::IRateUsService> rateUsService,
                    std::shared_ptr<Analytics::Services::IGameAnalytics> gameAnalytics);

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

private:
    void OnRate(int32_t starsAmountMark);
    void OnClose();
    // A coroutine that can outlive the window, and even this object; the mark is taken by value so
    // that it stays valid across the await.
    tasks::Task<> Rate(int32_t starsAmountMark);
    void ClosePopup();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Services::IRateUsService> _rateUsService;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _gameAnalytics;
    // Holds the view subscriptions whose callbacks point back at this presenter.
    std::vector<core::Subscription> _subscriptions;
    // Goes from false to true once and is not reset, so a presenter serves one showing of the
    // popup.
    bool _closing = false;
    /// Cleared when the window is taken down: a rating still in flight then closes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace RateUs::Presenters
