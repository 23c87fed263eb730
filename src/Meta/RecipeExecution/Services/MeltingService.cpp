/*
 * Supplies the melting answers that RecipeExecutionService asks for while it charges ingredients,
 * completes executions and hands out results. Chance and discount are read from the talents at
 * each call, so nothing is cached here. Apart from that, Initialize starts listening for talent
 * unlocks, and those carrying a melting speed boost add a booster until Dispose stops it.
 */
#include "Meta/RecipeExecution/Services/MeltingService.h"

#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/MeltEvent.h"
#include "Ecs/Utils/Randomizer.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "Meta/Talents/Components/AddMeltingSpeedBoost.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::RecipeExecution::Services {

MeltingService::MeltingService(
    std::shared_ptr<Profile> profile, std::shared_ptr<Resources> resources,
    std::shared_ptr<Configs::MeltingRecipesDatabase> database,
    std::shared_ptr<MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService> boosters,
    std::shared_ptr<GameTime::Services::TimeService> time,
    std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
    std::shared_ptr<Quests::Services::QuestsWrapper> quests, std::shared_ptr<Analytics::Commands::MeltEvent> meltEvent,
    [[maybe_unused]] std::shared_ptr<Analytics::Commands::CraftEvent> craftEvent)
    : RecipeExecutionService(RecipeExecutionType::Melting, std::move(profile), std::move(resources),
                             std::move(database), std::move(boosters), std::move(time), std::move(quests)),
      _talents(std::move(talents)), _meltEvent(std::move(meltEvent)) {
    // Reached only after the base constructor has accepted its own collaborators. The test has to
    // use the members, as the parameters were moved from.
    if (!_talents || !_meltEvent) throw std::invalid_argument("MeltingService needs the talents and the statistics");
}

void MeltingService::Initialize() {
    // Talents unlocked before this call are not replayed by any code here. The lambda holds a bare
    // `this`, which is why the subscription must end with the service.
    _talentUnlocked = _talents->OnTalentUnlocked().Subscribe(
        [this](const std::string& id, const Talents::Configs::TalentNodeLevelData& level) {
            OnTalentUnlockedListener(id, level);
        });
}

void MeltingService::Dispose() { _talentUnlocked.Reset(); }

// One call decides one extra result. The base calls it in a loop over the completed executions, so
// five of them get five independent draws.
bool MeltingService::CanDoubleCurrentReceiptResult() {
    const float chance = _talents->GetMeltingDoubleResourceChance();
    // A uniform draw can land on exactly 0, which a chance of 0 would pass.
    return chance > 0 && ::Ecs::Utils::Randomizer::TryChance(chance);
}

// Multiplied with each ingredient's price by the base, both when checking the stock and when
// charging, so 0 leaves prices as they are.
float MeltingService::GetIngredientsDiscount() { return _talents->GetMeltingResourceDiscount(); }

void MeltingService::UpdateInventory(const std::string& resourceId, double amount, double hardSpent) {
    // Without this call the result would be reported but never added to the player's resources.
    // The statistics follow so that their total is read afterwards.
    RecipeExecutionService::UpdateInventory(resourceId, amount, hardSpent);
    _meltEvent->Execute(resourceId, PlayerResources().GetTotalResourceForEventsCount(resourceId), hardSpent);
}

void MeltingService::OnTalentUnlockedListener(const std::string& talentId,
                                              const Talents::Configs::TalentNodeLevelData& level) {
    // The level may have no component set at all, and the loop below would dereference null. With
    // several matching components, each one adds its own booster under the same talent id.
    if (!level.EcsComponents) return;
    // The booster is saved and permanent: added once, at the unlock.
    for (const auto& component : level.EcsComponents->components)
        if (const auto* boost =
                Talents::Components::TalentComponentOf<Talents::Components::AddMeltingSpeedBoost>(component))
            BoostersService().AddBoosterFromTalents(talentId, boost->SpeedBoost);
}

}  // namespace Meta::RecipeExecution::Services
