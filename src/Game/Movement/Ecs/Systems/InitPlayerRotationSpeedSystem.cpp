/*
 * Adds up the rotation speed requests at init, logs the total and writes it to every player
 * entity.
 */
#include "Game/Movement/Ecs/Systems/InitPlayerRotationSpeedSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Movement/Ecs/Components/PlayerAddRotationSpeedRequest.h"
#include "Game/Movement/Ecs/Components/PlayerRotationSpeed.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Movement::Ecs::Systems {

void InitPlayerRotationSpeedSystem::Init() {
    // Requests of 30 and 15 give 45, and none gives 0. The requests are used up here and the total
    // replaces the old value, so a second Init without new requests would set the speed to 0.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.PlayerAddRotationSpeedRequestIt, _aspect.PlayerAddRotationSpeedRequest,
                                    float{0}, [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Rotation Speed: " +
                                                 Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.PlayerRotationSpeed, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Movement::Ecs::Systems
