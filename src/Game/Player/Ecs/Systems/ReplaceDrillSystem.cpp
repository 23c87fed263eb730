/*
 * Turns the talents' drill replacements into one id and stage at Init, then applies that pair to
 * the view of each ship.
 */
#include "Game/Player/Ecs/Systems/ReplaceDrillSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Looks/Ecs/Components/ReplaceDrill.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Systems/ReplaceLook.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Player::Ecs::Systems {

void ReplaceDrillSystem::Init() {
    const ReplaceLook look = ReplaceLook::Choose(_aspect.ReplaceDrillIt, _aspect.ReplaceDrill,
                                                 [](const auto& replace) { return replace.DrillID; });
    // Only ships that exist by now are reached; one whose view is gone is skipped.
    for (const ecs::Entity ship : _aspect.PlayerIt)
        if (auto* view = _aspect.Player.Get(ship).View.Get()) view->SwitchDrill(look.Id, look.Stage);
}

}  // namespace Game::Player::Ecs::Systems
