/*
 * Starts the planet's glow and glare from a task that outlives Init. Init checks that there is a
 * planet, a ship and all three services, then lets the task run on its own; the task waits for the
 * planet creator to finish and passes the same layer list to both services.
 */
#include "Game/Camera/Ecs/Systems/CreatePlanetEffectsSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Camera/Services/GlareMaterialService.h"
#include "Game/Camera/Services/GlowCameraController.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/tasks/Waits.h"

#include <exception>

namespace Game::Camera::Ecs::Systems {

CreatePlanetEffectsSystem::CreatePlanetEffectsSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _planetViewProvider(group.GetService<Planet::Providers::PlanetViewProvider>()),
      _glowCameraController(group.GetService<Services::GlowCameraController>()),
      _glareMaterialService(group.GetService<Services::GlareMaterialService>()) {}

void CreatePlanetEffectsSystem::Init() {
    // Effects are built only for a planet with a ship to look at it.
    if (_aspect.PlanetIt.Empty() || _aspect.PlayerIt.Empty()) return;
    if (!_planetViewProvider || !_glowCameraController || !_glareMaterialService) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("CreatePlanetEffectsSystem: a service is missing");
        return;
    }
    // Nobody awaits this task, so CreateEffects has to catch and log its own exceptions.
    CreateEffects(_planetViewProvider, _glowCameraController, _glareMaterialService).Forget();
}

// Static, with the services taken by value: the coroutine holds its own shared pointers across the
// wait and does not depend on this system still existing.
tasks::Task<void> CreatePlanetEffectsSystem::CreateEffects(
    std::shared_ptr<Planet::Providers::PlanetViewProvider> planetViewProvider,
    std::shared_ptr<Services::GlowCameraController> glow, std::shared_ptr<Services::GlareMaterialService> glare) {
    try {
        // Asks the provider afresh on each call, because the view can vanish between two polls.
        auto creator = [&planetViewProvider]() -> Planet::View::PlanetCreator* {
            Planet::View::PlanetView* view = planetViewProvider->View();
            return view ? view->Creator() : nullptr;
        };
        // A planet that went away before it was built ends the wait too.
        auto built = tasks::WaitUntil([&creator] { return !creator() || creator()->IsPlanetCreated(); });
        co_await built;
        // The wait also ends when the creator is gone, so it is fetched again and checked. Nothing
        // below suspends, so the pointer and the layer reference are not held across a wait.
        Planet::View::PlanetCreator* planet = creator();
        if (!planet) co_return;
        const std::vector<Planet::View::LayerData>& layers = planet->PlanetLayers();
        // Each service gets its layers before its build step, which works from them.
        glow->SetLayers(layers);
        glow->BuildGlowSystem();
        glare->SetLayers(layers);
        glare->SetupGlareSystem();
    } catch (const std::exception& e) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>(e.what());
    }
}

}  // namespace Game::Camera::Ecs::Systems
