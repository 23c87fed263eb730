/*
 * Shared charging step that records a cost in the frame's fuel change without touching the tank.
 */
#include "Game/Fuel/Ecs/Systems/FuelBurn.h"

#include "Ecs/MainAspect.h"
#include "Game/Fuel/Ecs/Components/FuelChangeComponent.h"
#include "Meta/Quests/Services/QuestsWrapper.h"

namespace Game::Fuel::Ecs::Systems {

void FuelBurn::Charge(::Ecs::MainAspect& aspect, Meta::Quests::Services::QuestsWrapper& quests, ecs::Entity ship,
                      float cost, float decrease) {
    // The decrease is a fraction: a cost of 10 with 0.2 leaves 8.
    cost -= cost * decrease;
    quests.CheckProgress(Meta::Quests::QuestType::BurnFuel, cost);
    aspect.FuelChange.Ensure(ship).Value -= cost;
}

}  // namespace Game::Fuel::Ecs::Systems
