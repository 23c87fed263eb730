/*
 * Passes each ship's PlayerIdle mark to its view on every run, true or false, so removing the mark
 * is enough to end the animation.
 */
#include "Game/Tutorial/Ecs/Systems/PlayerIdleAnimationSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Player/Ecs/Components/PlayerIdle.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Tutorial::Ecs::Systems {

void PlayerIdleAnimationSystem::Run() {
    for (const ecs::Entity ship : _aspect.PlayerIt)
        if (auto* view = _aspect.Player.Get(ship).View.Get()) view->Idle(_aspect.PlayerIdle.Has(ship));
}

}  // namespace Game::Tutorial::Ecs::Systems
