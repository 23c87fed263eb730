/*
 * Looks at the planets' views every frame and asks for the level to end;
 * ApplyFinishLevelActionsSystem carries the request out.
 */
#include "Game/LevelCompletion/Ecs/Systems/CheckCoreDestroyedSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"

namespace Game::LevelCompletion::Ecs::Systems {

void CheckCoreDestroyedSystem::Run() {
    // The level itself is unused; its tag gates the check, so once the level has ended a destroyed
    // core raises no more requests.
    for ([[maybe_unused]] const ecs::Entity level : _aspect.LevelInProgressIt) {
        for (const ecs::Entity planet : _aspect.PlanetIt) {
            const Planet::View::PlanetView* view = _aspect.Planet.Get(planet).View.Get();
            if (!view || !view->CoreDestroyed()) continue;
            ecs::Entity request;
            _aspect.CompleteLevelRequest.NewEntity(request).result = LevelResult::CoreDestroyed;
        }
    }
}

}  // namespace Game::LevelCompletion::Ecs::Systems
