/*
 * Declares the command that opens the recipe window and holds everything its model is built from.
 * The Inject list names the dependencies, the constructor stores them, and both AsyncExecute
 * overloads use them later. The data objects are shared with the rest of the program, while the
 * window service is only observed and may disappear before an execution.
 */
#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Infrastructure::UserProfile {
// Forward declarations are enough for the shared_ptr members and parameters below, and keep the
// data headers out of the files that include this one. The .cpp includes the full types.
class ExtendedUserProfile;
}
namespace Game::Items::Configs {
class ItemsDatabase;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Talents::Services {
class RecipeTalentsService;
}
namespace Meta::RecipeExecution::Configs {
class CraftingRecipesDatabase;
class MeltingRecipesDatabase;
}  // namespace Meta::RecipeExecution::Configs

namespace Meta::RecipeExecution::Commands {

/// Opens the crafting/melting window as a popup on a tab.
class ShowRecipeExecutionWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Configs::CraftingRecipesDatabase>,
                            std::shared_ptr<Configs::MeltingRecipesDatabase>,
                            std::shared_ptr<Talents::Services::RecipeTalentsService>,
                            std::shared_ptr<Game::Items::Configs::ItemsDatabase>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider>,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>>;

    // The parameters stand in the same order and have the same types as the Inject list above; a
    // change to one needs the same change in the other.
    ShowRecipeExecutionWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                     std::shared_ptr<Configs::CraftingRecipesDatabase> crafting,
                                     std::shared_ptr<Configs::MeltingRecipesDatabase> melting,
                                     std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
                                     std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
                                     std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                     std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                                     std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources);

    /// On the melting tab.
    tasks::Task<> AsyncExecute() override;
    /// Completes when the window is shown; at once when the scene's windows are gone.
    tasks::Task<> AsyncExecute(RecipeExecutionType type);

private:
    // Weak, so a command that outlives the scene does not keep its windows alive. Lock it at each
    // use and handle null.
    std::weak_ptr<Windows::IWindowService> _windowService;
    // The two databases have the same base but different types, so passing one where the other is
    // expected does not compile.
    std::shared_ptr<Configs::CraftingRecipesDatabase> _crafting;
    std::shared_ptr<Configs::MeltingRecipesDatabase> _melting;
    std::shared_ptr<Talents::Services::RecipeTalentsService> _talents;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    // The leading :: matters: inside this namespace a bare Data can resolve to
    // Meta::RecipeExecution::Data instead of Meta::Data.
    std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
};

}  // namespace Meta::RecipeExecution::Commands
