/*
 * Opens the shuttles window as a popup through the window service, naming the view, model and
 * presenter types as template arguments. The constructor insists on a service but keeps only a
 * weak reference to it. Each execution therefore locks the reference first and ends without a
 * window if the service no longer exists.
 */
#include "Meta/Shuttles/Commands/ShowShuttlesWindowCommand.h"

// The window's model and presenter are built from these.
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"
#include "Meta/Shuttles/Models/ShuttlesWindowModel.h"
#include "Meta/Shuttles/Presenters/ShuttlesWindowPresenter.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "Meta/Shuttles/View/ShuttlesWindowView.h"

#include <stdexcept>

namespace Meta::Shuttles::Commands {

ShowShuttlesWindowCommand::ShowShuttlesWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // A weak pointer made from null locks to null just like an expired one. Without this check a
    // wiring mistake would look like a service already destroyed, and the command would silently
    // do nothing.
    if (!windowService) throw std::invalid_argument("ShowShuttlesWindowCommand needs the window service");
}

tasks::Task<> ShowShuttlesWindowCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    // Returns an already completed task, so a caller that awaits the command simply goes on.
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::ShuttlesWindowView, Models::ShuttlesWindowModel, Presenters::ShuttlesWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Shuttles::Commands
