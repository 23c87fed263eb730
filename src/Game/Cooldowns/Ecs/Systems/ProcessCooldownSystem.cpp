/*
 * Ticks the cooldowns once per run, unless a pause marker is found first.
 */
#include "Game/Cooldowns/Ecs/Systems/ProcessCooldownSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "platform/engine/Time.h"

namespace Game::Cooldowns::Ecs::Systems {

void ProcessCooldownSystem::Run() {
    if (!_aspect.PauseCooldownIt.Empty()) return;
    const float dt = engine::Time::DeltaTime();
    for (const ecs::Entity entity : _aspect.CooldownIt) {
        auto& cooldown = _aspect.Cooldown.Get(entity);
        cooldown.Current -= dt;
        // With 0.02 left and a 0.03 frame, Current becomes -0.01 and the component goes in this
        // same run. Removal comes last because the reference points into it.
        if (cooldown.Current <= 0.f) _aspect.Cooldown.Remove(entity);
    }
}

}  // namespace Game::Cooldowns::Ecs::Systems
