/*
 * Builds the closed ring of border points and hands it to a collider view, one per mothership that
 * has a view and a main transform. Init reads the mothership's height, RingPoints turns it into a
 * circle around the origin, and the view puts the ring into the run's physics world.
 */
#include "Game/LevelBorders/Ecs/Systems/LevelBordersCreateSystem.h"

#include <cmath>
#include <numbers>

#include "Ecs/MainAspect.h"
#include "Game/Common/Physics/RunPhysicsService.h"
#include "Game/LevelBorders/View/LevelBordersView.h"
#include "Game/MotherShip/Ecs/Components/MotherShipViewComponent.h"
#include "Game/MotherShip/View/MotherShipView.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/engine/GameObject.h"

namespace Game::LevelBorders::Ecs::Systems {

LevelBordersCreateSystem::LevelBordersCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _physics(group.GetService<Common::Physics::RunPhysicsService>()) {}

std::vector<engine::Vector2> LevelBordersCreateSystem::RingPoints(float radius) {
    std::vector<engine::Vector2> points(Segments);
    for (int i = 0; i < Segments - 1; ++i) {
        const double a = i * 2.0 * std::numbers::pi / Segments;
        points[i] = {static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))};
    }
    // Copies the first point exactly rather than computing it, so rounding cannot leave a gap in
    // the ring.
    points[Segments - 1] = points[0];
    return points;
}

void LevelBordersCreateSystem::Init() {
    for (const ecs::Entity entity : _aspect.MotherShipIt) {
        const auto* motherShip = _aspect.MotherShipView.Get(entity).View.Get();
        if (!motherShip || !motherShip->MainTransform()) continue;
        if (!_physics) {
            GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No physics world for the run: no level borders");
            return;
        }
        // A mothership at height 12.1 gives radius 10. Only y is read, so the ring fits a
        // mothership that stands above the origin.
        const float r = motherShip->MainTransform()->Position().y - Inset;
        auto* borders = engine::GameObject::Create(ObjectName)->AddComponent<View::LevelBordersView>();
        borders->SetPoints(*_physics->Physics(), RingPoints(r));
    }
}

}  // namespace Game::LevelBorders::Ecs::Systems
