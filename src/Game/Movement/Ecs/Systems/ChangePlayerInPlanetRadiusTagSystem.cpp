/*
 * Keeps PlayerInPlanetRadiusTag in step with each ship's distance from the first planet. The
 * geometry is read once per run and then compared with every ship's body position.
 */
#include "Game/Movement/Ecs/Systems/ChangePlayerInPlanetRadiusTagSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/PlanetView/Services/PlanetGeometry.h"
#include "Game/Player/Ecs/Components/PlayerInPlanetRadiusTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Movement::Ecs::Systems {

void ChangePlayerInPlanetRadiusTagSystem::Run() {
    std::optional<PlanetView::Services::PlanetGeometry> planet;
    if (const auto first = _aspect.PlanetIt.First())
        planet = PlanetView::Services::PlanetGeometry::Of(_aspect.Planet.Get(*first));

    for (const ecs::Entity ship : _aspect.PlayerIt) {
        bool inside = false;
        if (planet) {
            const auto* view = _aspect.Player.Get(ship).View.Get();
            // A ship without a view has no position to test, so its tag stays as it was.
            if (!view) continue;
            const engine::Vector2 body = view->RigidBody().Position();
            const engine::Vector3 offset = planet->centre - engine::Vector3{body.x, body.y, 0.f};
            // Compares squares, which needs no root, and the edge counts as inside: an offset of
            // (6, 8, 0) with maxY 10 gives 100 <= 100.
            inside = offset.SqrMagnitude() <= planet->maxY * planet->maxY;
        }
        const bool tagged = _aspect.PlayerInPlanetRadiusTag.Has(ship);
        // The tag is touched only when a ship crosses the edge, never added twice.
        if (inside && !tagged) _aspect.PlayerInPlanetRadiusTag.Add(ship);
        if (!inside && tagged) _aspect.PlayerInPlanetRadiusTag.Remove(ship);
    }
}

}  // namespace Game::Movement::Ecs::Systems
