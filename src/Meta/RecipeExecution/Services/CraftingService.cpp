/*
 * Fills in the crafting side of RecipeExecutionService: the base runs the queue and calls back for
 * the doubling roll, the discount and the handing out of each result. A second path is event
 * driven: between Initialize and Dispose each talent unlock is searched for crafting speed boosts,
 * which are passed to the boosters service.
 */
#include "Meta/RecipeExecution/Services/CraftingService.h"

#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/MeltEvent.h"
#include "Ecs/Utils/Randomizer.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/Talents/Components/AddCraftingSpeedBoost.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::RecipeExecution::Services {

CraftingService::CraftingService(
    std::shared_ptr<Profile> profile, std::shared_ptr<Resources> resources,
    std::shared_ptr<Configs::CraftingRecipesDatabase> database,
    std::shared_ptr<MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService> boosters,
    std::shared_ptr<GameTime::Services::TimeService> time,
    std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
    std::shared_ptr<Quests::Services::QuestsWrapper> quests,
    [[maybe_unused]] std::shared_ptr<Analytics::Commands::MeltEvent> meltEvent,
    std::shared_ptr<Analytics::Commands::CraftEvent> craftEvent)
    : RecipeExecutionService(RecipeExecutionType::Crafting, std::move(profile), std::move(resources),
                             std::move(database), std::move(boosters), std::move(time), std::move(quests)),
      _talents(std::move(talents)), _craftEvent(std::move(craftEvent)) {
    // The members are tested because std::move has already emptied the parameters. The base
    // constructor has checked its own six collaborators by now.
    if (!_talents || !_craftEvent) throw std::invalid_argument("CraftingService needs the talents and the statistics");
}

void CraftingService::Initialize() {
    // The handler captures a bare `this`, so the subscription is kept for Dispose to end before
    // the service goes away.
    _talentUnlocked = _talents->OnTalentUnlocked().Subscribe(
        [this](const std::string& id, const Talents::Configs::TalentNodeLevelData& level) {
            OnTalentUnlockedListener(id, level);
        });
}

void CraftingService::Dispose() { _talentUnlocked.Reset(); }

// UpdateEntry asks once per completed execution, so three finished together mean three separate
// rolls and from zero to three extra results.
bool CraftingService::CanDoubleCurrentReceiptResult() {
    const float chance = _talents->GetCraftingDoubleResourceChance();
    // A uniform draw can land on exactly 0, which a chance of 0 would pass.
    return chance > 0 && ::Ecs::Utils::Randomizer::TryChance(chance);
}

// A fraction of the price, not an amount: at 0.25 an ingredient costing 10 costs 8, since the base
// rounds the saving down.
float CraftingService::GetIngredientsDiscount() { return _talents->GetCraftingResourceDiscount(); }

void CraftingService::UpdateInventory(const std::string& resourceId, double amount, double hardSpent) {
    // The base call is what gives the player the resource. It comes first so that the total read
    // next is taken after this result was added.
    RecipeExecutionService::UpdateInventory(resourceId, amount, hardSpent);
    _craftEvent->Execute(resourceId, PlayerResources().GetTotalResourceForEventsCount(resourceId), hardSpent);
}

void CraftingService::OnTalentUnlockedListener(const std::string& talentId,
                                               const Talents::Configs::TalentNodeLevelData& level) {
    // A level without components brings no boost. Unlocks of other talents arrive here too and are
    // sorted out by component type below.
    if (!level.EcsComponents) return;
    // The booster is saved and permanent: added once, at the unlock.
    for (const auto& component : level.EcsComponents->components)
        if (const auto* boost =
                Talents::Components::TalentComponentOf<Talents::Components::AddCraftingSpeedBoost>(component))
            BoostersService().AddBoosterFromTalents(talentId, boost->SpeedBoost);
}

}  // namespace Meta::RecipeExecution::Services
