/*
 * Turns touch input into the PlayerIdle mark on ships and a cooldown on the tutorial entity.
 * PlayerIdleAnimationSystem shows the mark on the ship's view.
 */
#include "Game/Tutorial/Ecs/Systems/PlayerIdleInCoreTutorialSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Player/Ecs/Components/PlayerIdle.h"
#include "Game/Tutorial/Ecs/Components/CoreGameplayTutorialConfigLink.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"

namespace Game::Tutorial::Ecs::Systems {

void PlayerIdleInCoreTutorialSystem::Run() {
    if (_aspect.PlayerIdleInCoreGameplayTutorialIt.Empty()) return;
    // The ship's departure plays its own motion: its idle state stays as it is.
    if (!_aspect.ShipDepartureIt.Empty() || !_aspect.ShipDepartureProgressIt.Empty()) return;
    // One touch on any movement input counts for all ships; with no such input the ships count as
    // untouched.
    bool touched = false;
    for (const ecs::Entity input : _aspect.MovementIt) touched = touched || _aspect.Movement.Get(input).HasTouch;

    for (const ecs::Entity tutorial : _aspect.PlayerIdleInCoreGameplayTutorialIt) {
        const auto& config = _aspect.CoreGameplayTutorialConfig.Get(tutorial).Value;
        for (const ecs::Entity ship : _aspect.PlayerIt) {
            if (!touched) {
                // Has guards Add, since this branch repeats on each run without a touch.
                if (!_aspect.PlayerIdle.Has(ship)) _aspect.PlayerIdle.Add(ship);
                continue;
            }
            if (_aspect.PlayerIdle.Has(ship)) _aspect.PlayerIdle.Remove(ship);
            const float cooldown = config ? config->IdleAnimationCooldown : 0.f;
            // Written again on each touched run, so a held finger keeps it full: a cooldown of 5
            // is reset to {5, 5} every time. A missing config gives {0, 0}.
            _aspect.Cooldown.Ensure(tutorial) = {cooldown, cooldown};
        }
    }
}

}  // namespace Game::Tutorial::Ecs::Systems
