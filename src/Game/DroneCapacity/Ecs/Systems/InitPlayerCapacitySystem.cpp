/*
 * Turns the PlayerAddCapacityRequest values into the capacity of the player's ships: requests of
 * 50 and 30 give Max 80 and Current 80. Earlier values are overwritten, so
 * InitMultiplyCapacitySystem, which scales Max, has to run afterwards.
 */
#include "Game/DroneCapacity/Ecs/Systems/InitPlayerCapacitySystem.h"

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/DroneCapacity/Ecs/Components/PlayerAddCapacityRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::DroneCapacity::Ecs::Systems {

void InitPlayerCapacitySystem::Init() {
    // The sum starts at 0, so without requests the cargo has size 0.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.PlayerAddCapacityRequestIt, _aspect.PlayerAddCapacityRequest, float{0},
                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Capacity: " + Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.DroneCapacity, [total](auto& capacity) {
        capacity.Current = total;
        capacity.Max = total;
    });
}

}  // namespace Game::DroneCapacity::Ecs::Systems
