/*
 * Connects the popup's two events to the service, the analytics and the closing of the window. A
 * rating is reported, awaited in the service and then closes the popup; a plain closing is
 * recorded and closes it at once. Both paths end in ClosePopup, which acts only once.
 */
#include "RateUs/Presenters/RateUsPresenter.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "RateUs/Commands/HidePateUsPopupCommand.h"
#include "RateUs/Services/IRateUsService.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace RateUs::Presenters {

RateUsPresenter::RateUsPresenter(std::shared_ptr<Models::RateUsModel> model, View::RateUsPopup* window,
                                 Windows::IWindowService& windowService,
                                 std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                                 std::shared_ptr<Services::IRateUsService> rateUsService,
                                 std::shared_ptr<Analytics::Services::IGameAnalytics> gameAnalytics)
    : BasePresenter(std::move(model), window, windowService), _commandsService(std::move(commandsService)),
      _rateUsService(std::move(rateUsService)), _gameAnalytics(std::move(gameAnalytics)) {
    if (!_commandsService || !_rateUsService || !_gameAnalytics)
        throw std::invalid_argument("RateUsPresenter is missing a collaborator");
}

tasks::Task<Windows::Common::IPresenter*> RateUsPresenter::ConstructWindow() {
    // Without a view nothing is subscribed, but the base construction still runs.
    if (auto* view = WindowInstance.Get()) {
        _subscriptions.push_back(view->OnRateUsButtonClick().Subscribe([this](int32_t mark) { OnRate(mark); }));
        _subscriptions.push_back(view->OnCloseButtonClick().Subscribe([this] { OnClose(); }));
    }
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> RateUsPresenter::DeconstructWindow() {
    // The handlers capture this, so they are dropped before the base takes the window down.
    _subscriptions.clear();
    *_alive = false;
    return BasePresenter::DeconstructWindow();
}

void RateUsPresenter::OnRate(int32_t starsAmountMark) {
    if (_closing) return;
    Rate(starsAmountMark).Forget();
}

tasks::Task<> RateUsPresenter::Rate(int32_t starsAmountMark) {
    // Copies kept in the coroutine: the presenter may be gone when the await returns, so no member
    // may be touched until the flag has been read.
    const auto alive = _alive;
    const auto service = _rateUsService;
    _gameAnalytics->SendRateUsEvent(starsAmountMark);
    auto review = service->LaunchReview(starsAmountMark);
    co_await review;
    if (*alive) ClosePopup();
}

void RateUsPresenter::OnClose() {
    if (_closing) return;
    _rateUsService->SetReshow();
    // Zero marks a closing without a rating; the popup raises only marks above zero, so the two
    // cannot be confused.
    _gameAnalytics->SendRateUsEvent(0);
    ClosePopup();
}

void RateUsPresenter::ClosePopup() {
    if (_closing) return;
    // Set before the hide call, so a call that comes back in during hiding returns at the check
    // above.
    _closing = true;
    // Held here: hiding the popup disposes this presenter.
    auto commands = _commandsService;
    WindowService.HidePopupWindow(*this).Forget();
    commands->GetAsyncCommand<Commands::HidePateUsPopupCommand>()->AsyncExecute().Forget();
}

}  // namespace RateUs::Presenters
