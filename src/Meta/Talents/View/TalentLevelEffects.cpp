/*
 * Reduces a level's component list to what can be displayed. One pass adds up the values by kind,
 * and the drone level total then decides between the level's own text and the summed rows. The two
 * forms exclude each other: fullText stays empty when rows are used, and the rows stay unset
 * otherwise.
 */
#include "Meta/Talents/View/TalentLevelEffects.h"

#include "Ecs/BaseEcsComponentsData.h"
#include "Game/DroneCapacity/Ecs/Components/PlayerAddCapacityRequest.h"
#include "Game/Fuel/Ecs/Components/AddFuelRequest.h"
#include "Game/Movement/Ecs/Components/PlayerAddSpeedPlanetRequest.h"
#include "Game/Player/Ecs/Components/AddDroneLevelRequest.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageRequest.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "Utils/AbbreviationUtility.h"

namespace Meta::Talents::View {

TalentLevelEffects TalentLevelEffects::Of(const Configs::TalentNodeLevelData& level) {
    using Components::TalentComponentOf;
    // Indexed by the Damage, Fuel, Capacity and Speed constants, so their values must match the
    // order of the output rows.
    std::array<double, 4> sums{};
    double droneLevel = 0;
    if (level.EcsComponents) {
        for (const auto& component : level.EcsComponents->components) {
            // Each component counts towards the first kind it matches; one that matches none is
            // ignored.
            if (const auto* c = TalentComponentOf<Game::Player::Ecs::Components::PlayerAddDamageRequest>(component))
                sums[Damage] += c->Value;
            else if (const auto* c = TalentComponentOf<Game::Fuel::Ecs::Components::AddFuelRequest>(component))
                sums[Fuel] += c->Value;
            else if (const auto* c =
                         TalentComponentOf<Game::DroneCapacity::Ecs::Components::PlayerAddCapacityRequest>(component))
                sums[Capacity] += c->Value;
            else if (const auto* c =
                         TalentComponentOf<Game::Movement::Ecs::Components::PlayerAddSpeedPlanetRequest>(component))
                sums[Speed] += c->Value;
            else if (const auto* c = TalentComponentOf<Game::Player::Ecs::Components::AddDroneLevelRequest>(component))
                droneLevel += c->Value;
        }
    }
    TalentLevelEffects effects;
    // Without a positive drone level the sums are dropped, even if some are above 0. A level with
    // no component list ends here too.
    if (droneLevel <= 0) {
        effects.fullText = level.fullText;
        return effects;
    }
    effects.showFullText = false;
    // Damage values 5 and 10 together with a drone level of 1 give a single row, "+" and the
    // abbreviated 15; the other three stay empty.
    for (size_t k = 0; k < sums.size(); ++k)
        if (sums[k] > 0) effects.parameters[k] = "+" + Utils::AbbreviationUtility::AbbreviateNumber(sums[k]);
    return effects;
}

}  // namespace Meta::Talents::View
