/*
 * Reduces the talents' trail replacements to one id and stage, once at Init, and passes the pair
 * to each ship's view.
 */
#include "Game/Player/Ecs/Systems/ReplaceTrailSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Looks/Ecs/Components/ReplaceTrail.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Systems/ReplaceLook.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Player::Ecs::Systems {

void ReplaceTrailSystem::Init() {
    const ReplaceLook look = ReplaceLook::Choose(_aspect.ReplaceTrailIt, _aspect.ReplaceTrail,
                                                 [](const auto& replace) { return replace.trailID; });
    // The same look goes to each ship; ships created after this loop get nothing from it.
    for (const ecs::Entity ship : _aspect.PlayerIt)
        if (auto* view = _aspect.Player.Get(ship).View.Get()) view->SwitchTrail(look.Id, look.Stage);
}

}  // namespace Game::Player::Ecs::Systems
