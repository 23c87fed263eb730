#include "Game/Camera/Ecs/Systems/CreatePlanetEffectsSystem.h"

#include "Ecs/MainAspect.h"
#include "Ecs/Utils/EcsUtils.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"

#include <exception>

namespace Game::Camera::Ecs::Systems {

void CreatePlanetEffectsSystem::Init() {
    // Effects are built only for a planet with a ship to look at it.
    if (_aspect.PlanetIt.Empty() || _aspect.PlayerIt.Empty()) return;
    try {
        (void)::Ecs::Utils::EcsUtils::GetGameCameraView(_aspect);
    } catch (const std::exception& e) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>(e.what());
    }
}

}  // namespace Game::Camera::Ecs::Systems
