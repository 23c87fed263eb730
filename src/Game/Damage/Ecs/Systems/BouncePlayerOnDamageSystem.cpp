/*
 * Switches the drill's bounce on or off by whether BlockDamageIt holds a block, so it has to run
 * before DamageBlockSystem removes the damage.
 */
#include "Game/Damage/Ecs/Systems/BouncePlayerOnDamageSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Damage::Ecs::Systems {

void BouncePlayerOnDamageSystem::Run() {
    for (const ecs::Entity ship : _aspect.PlayerIt) {
        // A ship without a view is skipped, yet still ends the loop.
        if (auto* view = _aspect.Player.Get(ship).View.Get()) {
            if (_aspect.BlockDamageIt.Empty())
                view->StopDrillBounceAnimation();
            else
                view->PlayDrillBounceAnimation();
        }
        break;  // the first ship only
    }
}

}  // namespace Game::Damage::Ecs::Systems
