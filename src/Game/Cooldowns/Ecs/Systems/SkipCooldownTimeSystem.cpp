/*
 * Strips both the event and the cooldown from each matching entity, so the cooldown ends without
 * being counted down to zero.
 */
#include "Game/Cooldowns/Ecs/Systems/SkipCooldownTimeSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Cooldowns/Ecs/Components/SkipCooldownTimeEvent.h"

namespace Game::Cooldowns::Ecs::Systems {

void SkipCooldownTimeSystem::Run() {
    for (const ecs::Entity entity : _aspect.CooldownSkipIt) {
        _aspect.SkipCooldown.Remove(entity);
        _aspect.Cooldown.Remove(entity);
    }
}

}  // namespace Game::Cooldowns::Ecs::Systems
