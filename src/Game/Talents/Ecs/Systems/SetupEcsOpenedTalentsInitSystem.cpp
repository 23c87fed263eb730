/*
 * Feeds the components of each opened talent level to ProcessAuthoring once at init, in the order
 * the talents service lists them.
 */
#include "Game/Talents/Ecs/Systems/SetupEcsOpenedTalentsInitSystem.h"

#include "Ecs/MirelundEcsUtils.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"

namespace Game::Talents::Ecs::Systems {

void SetupEcsOpenedTalentsInitSystem::Init() {
    for (const auto& level : _talents.GetOpenedEcsCoreTalentsData())
        ::Ecs::MirelundEcsUtils::ProcessAuthoring(_world, level->components);
}

}  // namespace Game::Talents::Ecs::Systems
