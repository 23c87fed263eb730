/*
 * Opens the recipe window on a chosen tab. The constructor stores what the window's model needs;
 * each execution builds a new model from it, sets the tab and passes the model to the window
 * service. The overload without arguments goes the same way with the melting tab.
 */
#include "Meta/RecipeExecution/Commands/ShowRecipeExecutionWindowCommand.h"

// The window's model and presenter are built from these.
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/RecipeExecution/Models/RecipeExecutionWindowModel.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowView.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
// The presenter's collaborators.
#include "Infrastructure/Commands/ICommandsService.h"
#include "packages/vibration/IVibrationController.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "packages/ads/IAdsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::RecipeExecution::Commands {

// Takes shared ownership of the data objects but only a weak reference to the window service. The
// body can still test the parameter because it was copied into the member, not moved. Only this
// service is checked for null here; the other pointers go on to the model as they are.
ShowRecipeExecutionWindowCommand::ShowRecipeExecutionWindowCommand(
    std::shared_ptr<Windows::IWindowService> windowService, std::shared_ptr<Configs::CraftingRecipesDatabase> crafting,
    std::shared_ptr<Configs::MeltingRecipesDatabase> melting,
    std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> wallet,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources)
    : _windowService(windowService), _crafting(std::move(crafting)), _melting(std::move(melting)),
      _talents(std::move(talents)), _items(std::move(items)), _profile(std::move(profile)), _wallet(std::move(wallet)),
      _resources(std::move(resources)) {
    if (!windowService) throw std::invalid_argument("ShowRecipeExecutionWindowCommand needs the window service");
}

tasks::Task<> ShowRecipeExecutionWindowCommand::AsyncExecute() { return AsyncExecute(RecipeExecutionType::Melting); }

tasks::Task<> ShowRecipeExecutionWindowCommand::AsyncExecute(RecipeExecutionType type) {
    // The lock keeps the window service alive until this call returns. An expired service is
    // treated as nothing to show, so the caller gets a finished task and no exception.
    auto windows = _windowService.lock();
    if (!windows) return tasks::Task<>::Completed();
    // The collaborators are listed by position and in a different order from the constructor's:
    // melting comes before crafting here.
    auto model = std::make_shared<Models::RecipeExecutionWindowModel>(Models::RecipeExecutionWindowModel::Collaborators{
        _talents, _profile, _wallet, _resources, _items, _melting, _crafting});
    // Must come before the Show call, since the model pointer is moved away there.
    model->CurrentType = type;
    return windows->Show<View::RecipeExecutionWindowView, Models::RecipeExecutionWindowModel,
                         Presenters::RecipeExecutionWindowPresenter>(std::move(model), Windows::WindowMode::Popup);
}

}  // namespace Meta::RecipeExecution::Commands
