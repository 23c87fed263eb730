/*
 * Turns the queued space-speed additions into the one speed PlayerMovementSystem uses while the
 * ship has no PlayerInPlanetRadiusTag. Init has to run after the requests are created, since it
 * sums them once and keeps no link to them.
 */
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedSpaceSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Movement/Ecs/Components/PlayerAddSpeedSpaceRequest.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedSpace.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Movement::Ecs::Systems {

void InitPlayerSpeedSpaceSystem::Init() {
    // Starting from 0 means a run without requests overwrites PlayerSpeedSpace with 0.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.PlayerAddSpeedSpaceRequestIt, _aspect.PlayerAddSpeedSpaceRequest, float{0},
                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Speed Space: " + Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.PlayerSpeedSpace, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Movement::Ecs::Systems
