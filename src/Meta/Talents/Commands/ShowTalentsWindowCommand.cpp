/*
 * Opens the talents window as a popup, naming its view, model and presenter types as template
 * arguments. The window service is held weakly, so the command does not keep it alive and checks
 * on each run whether it still exists.
 */
#include "Meta/Talents/Commands/ShowTalentsWindowCommand.h"

// The window's model and presenter are built from these.
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "Meta/Talents/Models/TalentsWindowModel.h"
#include "Meta/Talents/Presenters/TalentsWindowPresenter.h"
#include "Meta/Talents/Services/SkipTalentsService.h"
#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentsWindowView.h"

#include <stdexcept>

namespace Meta::Talents::Commands {

ShowTalentsWindowCommand::ShowTalentsWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // Tests the argument, since the member is only a weak reference.
    if (!windowService) throw std::invalid_argument("ShowTalentsWindowCommand needs the window service");
}

tasks::Task<> ShowTalentsWindowCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    // With the service gone there is nothing to show, so the caller gets an already completed
    // task.
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::TalentsWindowView, Models::TalentsWindowModel, Presenters::TalentsWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Talents::Commands
