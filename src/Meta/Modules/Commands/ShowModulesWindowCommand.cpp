/*
 * Opens the modules window as a popup through the window service. The command holds that service
 * weakly, so it does not extend its life, and locks it anew on each run.
 */
#include "Meta/Modules/Commands/ShowModulesWindowCommand.h"

// The window's model and presenter are built from these.
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Modules/Configs/ModuleWindowConfig.h"
#include "Meta/Modules/Configs/RollModuleDatabase.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/Models/ModulesWindowModel.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Tutorials/Services/TutorialService.h"

#include <stdexcept>

namespace Meta::Modules::Commands {

ShowModulesWindowCommand::ShowModulesWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // Checked on the parameter, because a weak pointer made from null would look just like a
    // service that has since gone away.
    if (!windowService) throw std::invalid_argument("ShowModulesWindowCommand needs the window service");
}

tasks::Task<> ShowModulesWindowCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    // With the service gone there is nowhere to show the window, so the command ends as a
    // completed task instead of failing.
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::ModulesWindowView, Models::ModulesWindowModel, Presenters::ModulesWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Modules::Commands
