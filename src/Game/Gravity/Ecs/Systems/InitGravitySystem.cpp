/*
 * Collapses the gravity requests into a single Gravity component at start-up. Each member is
 * summed on its own, the totals are logged, and the result goes onto a fresh entity.
 */
#include "Game/Gravity/Ecs/Systems/InitGravitySystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Gravity/Ecs/Components/Gravity.h"
#include "Game/Gravity/Ecs/Components/GravityAddRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Gravity::Ecs::Systems {

void InitGravitySystem::Init() {
    Components::Gravity total;
    for (const ecs::Entity entity : _aspect.GravityAddRequestIt) {
        // This is a reference into the component storage, so all three values are read before
        // Remove. Requests of (2, 5, 1) and (1, 3, 0) add up to (3, 8, 1).
        const auto& request = _aspect.GravityAddRequest.Get(entity);
        total.MaxTime += request.MaxTime;
        total.MaxGravity += request.MaxGravity;
        total.MinGravity += request.MinGravity;
        _aspect.GravityAddRequest.Remove(entity);
    }
    using Utils::InvariantNumber;
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>(
        "Gravity Total Value: MaxTime: " + InvariantNumber::General(total.MaxTime) +
        ". MaxGravity: " + InvariantNumber::General(total.MaxGravity) +
        ", MinGravity: " + InvariantNumber::General(total.MinGravity) + ". ");
    ecs::Entity gravity = ecs::NullEntity;
    // NewEntity fills in the entity id and returns the new component, which takes the totals.
    _aspect.Gravity.NewEntity(gravity) = total;
}

}  // namespace Game::Gravity::Ecs::Systems
