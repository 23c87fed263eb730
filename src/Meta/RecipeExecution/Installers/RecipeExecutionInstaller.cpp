/*
 * Puts the recipe databases, the two timer booster services and the crafting and melting services
 * into a container. The databases are ready before InstallBindings runs, either loaded by the
 * default constructor or handed in by the caller. What else the two services take, such as the
 * profile and the time service, is not bound here, so the container has to get it elsewhere.
 */
#include "Meta/RecipeExecution/Installers/RecipeExecutionInstaller.h"

#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/MeltEvent.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseReader.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::RecipeExecution::Installers {

// Loads both databases and passes them on, so the null check below covers this path too.
RecipeExecutionInstaller::RecipeExecutionInstaller()
    : RecipeExecutionInstaller(
          std::make_shared<Configs::CraftingRecipesDatabase>(Configs::RecipesDatabaseReader::LoadCrafting()),
          std::make_shared<Configs::MeltingRecipesDatabase>(Configs::RecipesDatabaseReader::LoadMelting())) {}

RecipeExecutionInstaller::RecipeExecutionInstaller(
    std::shared_ptr<Configs::CraftingRecipesDatabase> craftingRecipesDatabase,
    std::shared_ptr<Configs::MeltingRecipesDatabase> meltingRecipesDatabase)
    : _craftingRecipesDatabase(std::move(craftingRecipesDatabase)),
      _meltingRecipesDatabase(std::move(meltingRecipesDatabase)) {
    // Checks the members, because the parameters were moved from and are empty by now. Failing
    // here keeps a null database from being bound.
    if (!_craftingRecipesDatabase || !_meltingRecipesDatabase)
        throw std::invalid_argument("RecipeExecutionInstaller needs both recipe databases");
}

void RecipeExecutionInstaller::InstallBindings(di::Container& container) {
    // Binds the existing objects, so users of the container share the databases this installer
    // holds.
    container.Bind<Configs::CraftingRecipesDatabase>().FromInstance(_craftingRecipesDatabase);
    container.Bind<Configs::MeltingRecipesDatabase>().FromInstance(_meltingRecipesDatabase);
    container.Bind<MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService>().AsSingle();
    container.Bind<MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService>().AsSingle();
    // Bound under its interfaces as well as its own type, and marked NonLazy so that it is created
    // without waiting for a first request.
    container.BindInterfacesAndSelfTo<Services::CraftingService>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::MeltingService>().NonLazy();
}

}  // namespace Meta::RecipeExecution::Installers
