/*
 * Collects planet positions first, then updates each camera that still has a view once per planet
 * and ship pair. The ship positions are read during the update, so the camera gets where the ships
 * are at that moment.
 */
#include "Game/Camera/Ecs/Systems/FollowGameCameraSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Camera/Ecs/Components/GameCameraComponent.h"
#include "Game/Camera/View/GameCameraView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"

#include <optional>
#include <vector>

#if __has_include("Game/Planet/View/PlanetView.h")
#include "Game/Planet/View/PlanetView.h"
// Selects the branch of PlanetPosition that can use the full PlanetView type.
#define DRILL_HAS_PLANET_VIEW 1
#endif

namespace Game::Camera::Ecs::Systems {

namespace {

// Empty when the planet's view is gone, so Run skips that planet. In a build without the view
// header each planet counts as lying at the origin.
std::optional<engine::Vector3> PlanetPosition(::Ecs::MainAspect& aspect, ecs::Entity planet) {
#ifdef DRILL_HAS_PLANET_VIEW
    if (const auto* view = aspect.Planet.Get(planet).View.Get()) return view->GetTransform()->Position();
    return std::nullopt;
#else
    (void)aspect;
    (void)planet;
    return engine::Vector3{};
#endif
}

// The main root is preferred and the view's own transform is the fallback; a ship without a view
// yields nothing and moves no camera.
std::optional<engine::Vector3> ShipPosition(::Ecs::MainAspect& aspect, ecs::Entity ship) {
    const auto* view = aspect.Player.Get(ship).View.Get();
    if (!view) return std::nullopt;
    const engine::Transform* root = view->MainRoot() ? view->MainRoot() : view->GetTransform();
    return root->Position();
}

}  // namespace

void FollowGameCameraSystem::Run() {
    std::vector<engine::Vector3> planets;
    for (const ecs::Entity planet : _aspect.PlanetIt)
        if (const auto at = PlanetPosition(_aspect, planet)) planets.push_back(*at);
    if (planets.empty()) planets.push_back({});  // the planet is built around the origin

    for (const ecs::Entity cameraEntity : _aspect.GameCameraIt) {
        View::GameCameraView* view = _aspect.GameCamera.Get(cameraEntity).View.Get();
        if (!view) continue;
        for (const engine::Vector3 planet : planets)
            for (const ecs::Entity ship : _aspect.PlayerIt)
                if (const auto at = ShipPosition(_aspect, ship)) view->UpdateCamera(planet, *at);
    }
}

}  // namespace Game::Camera::Ecs::Systems
