/*
 * Keeps at most one chain collider in a physics world and removes it when replaced or destroyed.
 */
#include "Game/LevelBorders/View/LevelBordersView.h"

#include <utility>

#include "platform/physics2d/Physics2D.h"

namespace Game::LevelBorders::View {

void LevelBordersView::SetPoints(engine::Physics2D& physics, std::vector<engine::Vector2> points) {
    // Must precede the next line: the old collider belongs to the old world.
    if (_physics) _physics->DestroyCollider(_collider);
    _physics = &physics;
    _points = std::move(points);
    _collider = physics.CreateSceneryCollider(engine::Collider2DDef::Chain(_points));
}

void LevelBordersView::OnDestroy() {
    if (_physics) _physics->DestroyCollider(_collider);
    _physics = nullptr;
}

}  // namespace Game::LevelBorders::View
