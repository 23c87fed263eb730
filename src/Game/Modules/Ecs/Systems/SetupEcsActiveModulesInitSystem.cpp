/*
 * Reads the active modules' opened levels once, at init, and hands each level's components to the
 * world as authoring data.
 */
#include "Game/Modules/Ecs/Systems/SetupEcsActiveModulesInitSystem.h"

#include "Ecs/MirelundEcsUtils.h"
#include "Game/Modules/Services/ActiveModulesEcsData.h"

namespace Game::Modules::Ecs::Systems {

void SetupEcsActiveModulesInitSystem::Init() {
    // Relies on the list holding no null level, as each is dereferenced.
    for (const auto& level : _modules.GetActiveEcsModulesData())
        ::Ecs::MirelundEcsUtils::ProcessAuthoring(_world, level->components);
}

}  // namespace Game::Modules::Ecs::Systems
