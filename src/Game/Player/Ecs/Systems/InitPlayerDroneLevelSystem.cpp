/*
 * Folds the drone level requests into one total at Init, logs it and writes it to the ship.
 * Requests that arrive after this Init do not change the level through this system.
 */
#include "Game/Player/Ecs/Systems/InitPlayerDroneLevelSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Player/Ecs/Components/AddDroneLevelRequest.h"
#include "Game/Player/Ecs/Components/DroneLevel.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"

namespace Game::Player::Ecs::Systems {

void InitPlayerDroneLevelSystem::Init() {
    // The sum starts at 0, so requests of 1 and 1 give level 2 and none gives 0.
    const int total = ::Ecs::SumAndRemoveRequests(_aspect.AddDroneLevelRequestIt, _aspect.AddDroneLevelRequest, int{0},
                                                  [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Drone Level: " + std::to_string(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.DroneLevel, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Player::Ecs::Systems
