/*
 * Folds the components of engineering levels into two flags and three running sums that the
 * getters read. The base class calls ApplyLevel for opened levels at start-up and for later
 * unlocks, so the values build up level by level and are not reset here.
 */
#include "Meta/Talents/Services/EngineeringTalentsService.h"

#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Components/TalentMetaComponents.h"

namespace Meta::Talents::Services {

using namespace Components;

EngineeringTalentsService::EngineeringTalentsService(std::shared_ptr<TalentsService> talents)
    : CategoryTalentsService(std::move(talents), TalentsCategory::EngineeringSkills) {}

void EngineeringTalentsService::ApplyLevel(const Level& level) {
    for (const auto& component : level.EcsComponents->components) {
        if (!component) continue;
        if (TalentComponentOf<UnlockPlanetDestroy>(component)) _isPlanetDestroyUnlocked = true;
        if (TalentComponentOf<UnlockAsteroids>(component)) _isAsteroidsUnlocked = true;
        // Sums across levels: 0.5 and then 0.25 leave 0.75 here, which the getter returns as 1.75.
        if (const auto* value = TalentComponentOf<AsteroidsRewardMultiplier>(component))
            _asteroidResourceMultiplier += value->Value;
        if (const auto* value = TalentComponentOf<AsteroidSpawnTimeDecrease>(component))
            _asteroidSpawnTimeDecrease += value->Value;
        if (const auto* value = TalentComponentOf<AsteroidsResourceBoostChance>(component))
            _asteroidResourceBoostChance += value->Value;
    }
}

}  // namespace Meta::Talents::Services
