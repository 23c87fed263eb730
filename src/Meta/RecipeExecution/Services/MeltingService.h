/*
 * Declares the melting variant of the shared execution service. Its public side is the common
 * interface plus the Initialize and Dispose pair, and its protected overrides are the points where
 * the base hands control to it. The talents feed both the overrides and the unlock handler.
 */
#pragma once

#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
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
class MeltingTimerMultiplierBoostersService;
}
namespace Meta::Talents::Services {
class RecipeTalentsService;
}

namespace Meta::RecipeExecution::Services {

/// The melting recipes: talent double chance and ingredient discount, "melting" statistics,
/// and a permanent speed booster for every melting speed talent level unlocked.
class MeltingService final : public RecipeExecutionService, public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<IRecipeExecutionService>;
    using Inject =
        di::Args<std::shared_ptr<Profile>, std::shared_ptr<Resources>, std::shared_ptr<Configs::MeltingRecipesDatabase>,
                 std::shared_ptr<MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService>,
                 std::shared_ptr<GameTime::Services::TimeService>,
                 std::shared_ptr<Talents::Services::RecipeTalentsService>,
                 std::shared_ptr<Quests::Services::QuestsWrapper>, std::shared_ptr<Analytics::Commands::MeltEvent>,
                 std::shared_ptr<Analytics::Commands::CraftEvent>>;

    // Parameter order mirrors Inject, so an added dependency belongs at the same place in both. A
    // missing talents service or melting statistics command makes it throw std::invalid_argument.
    MeltingService(std::shared_ptr<Profile> profile, std::shared_ptr<Resources> resources,
                   std::shared_ptr<Configs::MeltingRecipesDatabase> database,
                   std::shared_ptr<MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService> boosters,
                   std::shared_ptr<GameTime::Services::TimeService> time,
                   std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
                   std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                   std::shared_ptr<Analytics::Commands::MeltEvent> meltEvent,
                   std::shared_ptr<Analytics::Commands::CraftEvent> craftEvent);

    /// Follows the craft tree's unlocks.
    void Initialize() override;
    // Stops new boosters from being added on unlock; those already added are left alone.
    void Dispose() override;

protected:
    // Random, so two calls for the same result may disagree.
    bool CanDoubleCurrentReceiptResult() override;
    // Expressed as a share of the price: 0.5 turns a price of 9 into 5, because the saving of 4.5
    // is rounded down to 4.
    float GetIngredientsDiscount() override;
    // Extends the base version, which adds the resource but ignores `hardSpent`, by reporting both
    // to the statistics.
    void UpdateInventory(const std::string& resourceId, double amount, double hardSpent) override;

private:
    void OnTalentUnlockedListener(const std::string& talentId, const Talents::Configs::TalentNodeLevelData& level);

    // Checked for null in the constructor, as is _meltEvent, so the overrides use both without a
    // test.
    std::shared_ptr<Talents::Services::RecipeTalentsService> _talents;
    std::shared_ptr<Analytics::Commands::MeltEvent> _meltEvent;
    // Holds nothing before Initialize. Members are destroyed in reverse order, so it goes before
    // the talents above it.
    core::Subscription _talentUnlocked;
};

}  // namespace Meta::RecipeExecution::Services
