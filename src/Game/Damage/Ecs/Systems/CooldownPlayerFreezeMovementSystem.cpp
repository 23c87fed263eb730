/*
 * Takes the frame's time off each frozen ship's remaining Duration and removes the component once
 * nothing is left.
 */
#include "Game/Damage/Ecs/Systems/CooldownPlayerFreezeMovementSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Common/Ecs/Components/Duration.h"
#include "Game/Player/Ecs/Components/PlayerFreezeMovement.h"
#include "platform/engine/Time.h"

namespace Game::Damage::Ecs::Systems {

void CooldownPlayerFreezeMovementSystem::Run() {
    const float dt = engine::Time::DeltaTime();
    for (const ecs::Entity ship : _aspect.PlayerWithFreezeMovementIt) {
        auto& freeze = _aspect.PlayerFreezeMovement.Get(ship);
        freeze.Duration -= dt;
        // With 0.05 left, a 0.1 frame gives −0.05: the freeze ends now and the overshoot is
        // dropped.
        if (freeze.Duration <= 0) _aspect.PlayerFreezeMovement.Remove(ship);
    }
}

}  // namespace Game::Damage::Ecs::Systems
