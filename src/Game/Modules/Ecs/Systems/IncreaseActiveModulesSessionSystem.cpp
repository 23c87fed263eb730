/*
 * Forwards to the modules service at init, so each Init call counts one more session.
 */
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesSessionSystem.h"

#include "Game/Modules/Services/ActiveModulesEcsData.h"

namespace Game::Modules::Ecs::Systems {

void IncreaseActiveModulesSessionSystem::Init() { _modules.IncreaseActiveModulesSession(); }

}  // namespace Game::Modules::Ecs::Systems
