/*
 * Collects the shares, removes their requests, then rewrites each DroneCapacityComponent from its
 * own Max. It has to run after InitPlayerCapacitySystem, which assigns the capacity outright and
 * would otherwise undo the growth.
 */
#include "Game/DroneCapacity/Ecs/Systems/InitMultiplyCapacitySystem.h"

#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/DroneCapacity/Ecs/Components/MultiplyCapacityRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::DroneCapacity::Ecs::Systems {

void InitMultiplyCapacitySystem::Init() {
    // The shares are read once for all holders, then the requests go.
    std::vector<float> shares;
    // Kept aside so that no component leaves the set while the loop below walks it.
    std::vector<ecs::Entity> requests;
    for (const ecs::Entity entity : _aspect.MultiplyCapacityRequestIt) {
        shares.push_back(_aspect.MultiplyCapacityRequest.Get(entity).Value);
        requests.push_back(entity);
    }
    for (const ecs::Entity request : requests) _aspect.MultiplyCapacityRequest.Remove(request);

    for (const ecs::Entity holder : _aspect.DroneCapacityIt) {
        auto& capacity = _aspect.DroneCapacity.Get(holder);
        const double base = capacity.Max;
        double total = base;
        // Each share is taken of the base, not of the running total: 100 with 0.1 and 0.25 gives
        // 100 + 10 + 25 = 135.
        for (const float share : shares) total += base * share;
        // Current counts the room left, so it grows to the full size too.
        capacity.Current = total;
        capacity.Max = total;
        GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Capacity After Multiply: " +
                                                     Utils::InvariantNumber::General(total));
    }
}

}  // namespace Game::DroneCapacity::Ecs::Systems
