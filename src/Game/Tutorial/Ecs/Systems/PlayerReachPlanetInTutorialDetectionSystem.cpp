/*
 * Compares the distance that CalculatePlayerDistanceToTheCoreSystem stores on ships with the
 * tutorial's config, and tags the tutorial entity on a hit. Nothing here removes the tag, so it
 * stays when the ship flies away again.
 */
#include "Game/Tutorial/Ecs/Systems/PlayerReachPlanetInTutorialDetectionSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Tutorial/Ecs/Components/CoreGameplayTutorialConfigLink.h"
#include "Game/Tutorial/Ecs/Components/DistanceToCore.h"
#include "Game/Tutorial/Ecs/Components/PlayerReachedPlanetInCoreGameplayTutorial.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"

namespace Game::Tutorial::Ecs::Systems {

void PlayerReachPlanetInTutorialDetectionSystem::Run() {
    for (const ecs::Entity tutorial : _aspect.CoreGameplayTutorialStep1It) {
        const auto& config = _aspect.CoreGameplayTutorialConfig.Get(tutorial).Value;
        if (!config) continue;
        for (const ecs::Entity ship : _aspect.PlayerIt) {
            // No distance yet: the core is not built.
            if (!_aspect.DistanceToCore.Has(ship)) continue;
            // The stored value is squared and the config value is used as it is: a
            // ReachPlanetDistance of 25 is met at 5 units from the core, the limit included.
            if (_aspect.DistanceToCore.Get(ship).Value > config->ReachPlanetDistance) continue;
            // Several ships, or later runs, can hit again; the tag is added only once.
            if (!_aspect.PlayerReachedPlanetInCoreGameplayTutorial.Has(tutorial))
                _aspect.PlayerReachedPlanetInCoreGameplayTutorial.Add(tutorial);
        }
    }
}

}  // namespace Game::Tutorial::Ecs::Systems
