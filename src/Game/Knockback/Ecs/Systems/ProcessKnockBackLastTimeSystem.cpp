/*
 * Runs down the timers that ApplyKnockBackSystem starts, in frame time.
 */
#include "Game/Knockback/Ecs/Systems/ProcessKnockBackLastTimeSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Knockback/Ecs/Components/LastKnockBackTimer.h"
#include "platform/engine/Time.h"

namespace Game::Knockback::Ecs::Systems {

void ProcessKnockBackLastTimeSystem::Run() {
    const float dt = engine::Time::DeltaTime();
    for (const ecs::Entity entity : _aspect.LastKnockBackTimerIt) {
        auto& timer = _aspect.LastKnockBackTimer.Get(entity);
        timer.Current -= dt;
        // Removal is what ends the boost: a timer left at 0 would read as the whole window passed
        // and still boost later hits.
        if (timer.Current <= 0) _aspect.LastKnockBackTimer.Remove(entity);
    }
}

}  // namespace Game::Knockback::Ecs::Systems
