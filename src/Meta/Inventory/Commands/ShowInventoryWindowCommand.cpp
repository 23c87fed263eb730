/*
 * Asks the window service to show the inventory popup and returns the task of that call. The
 * service is held weakly, so the command does not keep a scene's windows alive and has to lock the
 * pointer on each run.
 */
#include "Meta/Inventory/Commands/ShowInventoryWindowCommand.h"

// The window's model and presenter are built from these.
#include "Analytics/Services/IGameAnalytics.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Inventory/Models/InventoryWindowModel.h"
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Inventory/Services/InventoryActionTransmitter.h"
#include "Meta/Inventory/View/InventoryWindowView.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"

#include <stdexcept>

namespace Meta::Inventory::Commands {

ShowInventoryWindowCommand::ShowInventoryWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // Null is refused here because a weak pointer could not later tell it from a service that has
    // gone. The parameter was copied, not moved, so it can still be tested.
    if (!windowService) throw std::invalid_argument("ShowInventoryWindowCommand needs the window service");
}

tasks::Task<> ShowInventoryWindowCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    // With no window service left there is nothing to wait for, so callers get a finished task,
    // not an error.
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::InventoryWindowView, Models::InventoryWindowModel, Presenters::InventoryWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Inventory::Commands
