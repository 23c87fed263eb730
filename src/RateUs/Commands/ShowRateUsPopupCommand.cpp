/*
 * Opens the popup through the window service, which is held weakly so that this command does not
 * keep it alive.
 */
#include "RateUs/Commands/ShowRateUsPopupCommand.h"

// The popup's presenter is built from these.
#include "Analytics/Services/IGameAnalytics.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "RateUs/Models/RateUsModel.h"
#include "RateUs/Presenters/RateUsPresenter.h"
#include "RateUs/Services/IRateUsService.h"
#include "RateUs/View/RateUsPopup.h"

#include <stdexcept>

namespace RateUs::Commands {

ShowRateUsPopupCommand::ShowRateUsPopupCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // Tests the parameter, which was copied and not moved, so a null service fails here instead of
    // looking like an expired one later.
    if (!windowService) throw std::invalid_argument("ShowRateUsPopupCommand needs the window service");
}

tasks::Task<> ShowRateUsPopupCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    // An expired service counts as success, so callers need no special case.
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::RateUsPopup, Models::RateUsModel, Presenters::RateUsPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace RateUs::Commands
