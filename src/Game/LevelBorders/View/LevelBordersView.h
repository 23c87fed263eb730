#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Collider2D.h"

namespace engine {
class Physics2D;
}

namespace Game::LevelBorders::View {

/// The invisible ring that keeps the ship in the play area: an edge collider of static
/// scenery, taken out of the physics world with its object.
class LevelBordersView final : public engine::Component {
public:
    void SetPoints(engine::Physics2D& physics, std::vector<engine::Vector2> points);
    const std::vector<engine::Vector2>& Points() const { return _points; }
    engine::Collider2D Collider() const { return _collider; }

protected:
    void OnDestroy() override;

private:
    engine::Physics2D* _physics = nullptr;
    engine::Collider2D _collider;
    std::vector<engine::Vector2> _points;
};

}  // namespace Game::LevelBorders::View
