#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Player/View/PlayerDrillVisualization.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Player::View {

/// The ship's drill object: its own body, the drill looks, and the run world it
/// belongs to (blocks hit by it find the ship through here).
class PlayerDrillContainer final : public engine::Component {
public:
    /// Editor data: the drill's body and every drill look.
    engine::Rigidbody2D rb;
    std::vector<engine::Handle<PlayerDrillVisualization>> drills;

    /// Shows the drills of exactly this id and stage, hides the rest.
    void SwitchDrill(const std::string& id, int stage);
    /// Makes the drill's body kinematic.
    void DisableRb();
    /// Makes the drill's body dynamic again.
    void EnableRb();

    void SetAspect(std::weak_ptr<::Ecs::MainAspect> aspect) { _aspect = std::move(aspect); }
    void SetEntity(ecs::Entity entity) { _playerEntity = entity; }
    /// Null once the run world is gone.
    std::shared_ptr<::Ecs::MainAspect> Aspect() const { return _aspect.lock(); }
    ecs::Entity PlayerEntity() const { return _playerEntity; }

protected:
    // Physics may push the drill around; it always sits where the ship holds it.
    void LateUpdate() override;

private:
    std::weak_ptr<::Ecs::MainAspect> _aspect;
    ecs::Entity _playerEntity = ecs::NullEntity;
};

}  // namespace Game::Player::View
