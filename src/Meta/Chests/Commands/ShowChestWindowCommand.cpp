/*
 * Shows the chest popup when the context holds at least one drop and the window service still
 * exists. In the other cases it returns a completed task, so a caller can wait on the result
 * either way.
 */
#include "Meta/Chests/Commands/ShowChestWindowCommand.h"

// The window's model and presenter are built from these.
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Chests/Models/ChestWindowModel.h"
#include "Meta/Chests/Presenters/ChestWindowPresenter.h"
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Chests/View/ChestWindowView.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Chests::Commands {

ShowChestWindowCommand::ShowChestWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                               std::shared_ptr<Services::ChestWindowContext> context)
    : _windowService(windowService), _context(std::move(context)) {
    // The member is only a weak pointer, so the test uses the parameter, which is copied rather
    // than moved to remain valid here.
    if (!windowService || !_context)
        throw std::invalid_argument("ShowChestWindowCommand needs the window service and the chest window context");
}

tasks::Task<> ShowChestWindowCommand::AsyncExecute() {
    // A window over no drop would only show a closed chest.
    if (_context->Drops().empty()) return tasks::Task<>::Completed();
    // The locked pointer keeps the service alive for the duration of the Show call.
    auto windows = _windowService.lock();
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::ChestWindowView, Models::ChestWindowModel, Presenters::ChestWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Chests::Commands
