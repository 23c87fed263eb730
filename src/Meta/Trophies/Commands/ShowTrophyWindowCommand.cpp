/*
 * Opens the trophy window as a popup through the window service, naming the view, model and
 * presenter types it is made of. The service is held weakly, so the command doesn't keep it alive.
 */
#include "Meta/Trophies/Commands/ShowTrophyWindowCommand.h"

// The window's model and presenter are built from these.
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Ranks/Services/RankService.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "Meta/Trophies/Factories/TrophyFactory.h"
#include "Meta/Trophies/Models/TrophyWindowModel.h"
#include "Meta/Trophies/Presenters/TrophyWindowPresenter.h"
#include "Meta/Trophies/Services/TrophyContentProcessor.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "Meta/Trophies/View/TrophyWindowView.h"
#include "platform/di/SignalBus.h"

#include <stdexcept>

namespace Meta::Trophies::Commands {

ShowTrophyWindowCommand::ShowTrophyWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // Rejects a null service at construction, so an empty pointer later can only mean that the
    // service has gone.
    if (!windowService) throw std::invalid_argument("ShowTrophyWindowCommand needs the window service");
}

tasks::Task<> ShowTrophyWindowCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    // With the service gone there is nothing to show, and the caller gets a finished task, not an
    // error.
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::TrophyWindowView, Models::TrophyWindowModel, Presenters::TrophyWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Trophies::Commands
