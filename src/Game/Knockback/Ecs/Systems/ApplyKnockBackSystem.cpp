/*
 * Spends the push that CalculateKnockbackSystem gathered on each ship: it takes the vector, scales
 * it by the boost and by the ship's reduction, and applies it to the body as one impulse. It also
 * restarts the timer that ProcessKnockBackLastTimeSystem counts down.
 */
#include "Game/Knockback/Ecs/Systems/ApplyKnockBackSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Knockback/Configs/KnockBackRules.h"
#include "Game/Knockback/Ecs/Components/KnockBackComponent.h"
#include "Game/Knockback/Ecs/Components/KnockbackDecreasing.h"
#include "Game/Knockback/Ecs/Components/LastKnockBackTimer.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/engine/Time.h"

namespace Game::Knockback::Ecs::Systems {

void ApplyKnockBackSystem::Run() {
    const auto& config = _parameters->KnockBackConfig();
    for (const ecs::Entity ship : _aspect.KnockBackIt) {
        engine::Vector3 force = _aspect.KnockBack.Get(ship).KnockBack;
        _aspect.KnockBack.Remove(ship);

        for (const ecs::Entity timer : _aspect.LastKnockBackTimerIt) {
            const float left = _aspect.LastKnockBackTimer.Get(timer).Current;
            if (Configs::KnockBackRules::IsBoosted(config, left, engine::Time::FixedDeltaTime())) {
                force = force * config.knockBackMultiplyFactor;
                // One timer in the window is enough; without the break, several timers would
                // multiply the force repeatedly.
                break;
            }
        }
        // Must follow the boost check: a timer refilled earlier would show no time passed and rule
        // the boost out.
        _aspect.LastKnockBackTimer.Ensure(ship).Current = config.knockBackMultiplyTime;

        auto* view = _aspect.Player.Get(ship).View.Get();
        if (!view) continue;
        view->ClearForces();
        // A reduction of 0.25 leaves 75% of the push.
        const float kept = 1.f - _aspect.KnockbackDecreasing.Get(ship).Value;
        view->RigidBody().AddForce(engine::Vector2{force.x * kept, force.y * kept}, engine::ForceMode2D::Impulse);
    }
}

}  // namespace Game::Knockback::Ecs::Systems
