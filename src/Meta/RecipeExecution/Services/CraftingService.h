/*
 * Declares the crafting variant of the shared execution service. Windows and tutorials can use it
 * through IRecipeExecutionService, while the three protected overrides serve the base's own start
 * and progress code. Initialize and Dispose bracket the time in which talent unlocks are heard
 * here.
 */
#pragma once

#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Services/RecipeExecutionService.h"
#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Analytics::Commands {
class CraftEvent;
class MeltEvent;
}  // namespace Analytics::Commands
namespace Meta::MultiplierBoosters::Services {
class CraftingTimerMultiplierBoostersService;
}
namespace Meta::Talents::Services {
class RecipeTalentsService;
}

namespace Meta::RecipeExecution::Services {

/// The crafting recipes: talent double chance and ingredient discount, "crafting" statistics,
/// and a permanent speed booster for every crafting speed talent level unlocked.
class CraftingService final : public RecipeExecutionService, public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<IRecipeExecutionService>;
    using Inject = di::Args<
        std::shared_ptr<Profile>, std::shared_ptr<Resources>, std::shared_ptr<Configs::CraftingRecipesDatabase>,
        std::shared_ptr<MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService>,
        std::shared_ptr<GameTime::Services::TimeService>, std::shared_ptr<Talents::Services::RecipeTalentsService>,
        std::shared_ptr<Quests::Services::QuestsWrapper>, std::shared_ptr<Analytics::Commands::MeltEvent>,
        std::shared_ptr<Analytics::Commands::CraftEvent>>;

    // Takes the same types in the same order as Inject lists them, so change the two together.
    // Throws std::invalid_argument when the talents or the crafting statistics are missing.
    CraftingService(std::shared_ptr<Profile> profile, std::shared_ptr<Resources> resources,
                    std::shared_ptr<Configs::CraftingRecipesDatabase> database,
                    std::shared_ptr<MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService> boosters,
                    std::shared_ptr<GameTime::Services::TimeService> time,
                    std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
                    std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                    std::shared_ptr<Analytics::Commands::MeltEvent> meltEvent,
                    std::shared_ptr<Analytics::Commands::CraftEvent> craftEvent);

    /// Follows the craft tree's unlocks.
    void Initialize() override;
    // Ends the talent subscription only; executions in progress live in the profile and are not
    // touched.
    void Dispose() override;

protected:
    // Makes a new random draw on each call, so ask once per result and keep the answer.
    bool CanDoubleCurrentReceiptResult() override;
    float GetIngredientsDiscount() override;
    // Called once per result handed out. `hardSpent` is 0 for results finished by time and reaches
    // the statistics unchanged.
    void UpdateInventory(const std::string& resourceId, double amount, double hardSpent) override;

private:
    void OnTalentUnlockedListener(const std::string& talentId, const Talents::Configs::TalentNodeLevelData& level);

    // Never null once the constructor has returned, like _craftEvent.
    std::shared_ptr<Talents::Services::RecipeTalentsService> _talents;
    std::shared_ptr<Analytics::Commands::CraftEvent> _craftEvent;
    // Empty until Initialize. As the last member it is destroyed first, before the talents it
    // listens to are released.
    core::Subscription _talentUnlocked;
};

}  // namespace Meta::RecipeExecution::Services
