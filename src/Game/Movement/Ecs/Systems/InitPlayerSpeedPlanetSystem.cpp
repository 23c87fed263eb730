/*
 * Folds the queued planet-speed additions into one number and stores it on the player entities.
 * Init logs the sum before writing it, and PlayerMovementSystem later reads the stored value while
 * the ship carries PlayerInPlanetRadiusTag.
 */
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedPlanetSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Movement/Ecs/Components/PlayerAddSpeedPlanetRequest.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Movement::Ecs::Systems {

void InitPlayerSpeedPlanetSystem::Init() {
    // The sum replaces the old value: requests of 3 and 1.5 store 4.5, and none store 0.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.PlayerAddSpeedPlanetRequestIt, _aspect.PlayerAddSpeedPlanetRequest,
                                    float{0}, [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Speed Planet: " +
                                                 Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.PlayerSpeedPlanet, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Movement::Ecs::Systems
