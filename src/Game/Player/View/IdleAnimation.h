#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Game::Player::View {

/// A gentle hover of the ship's body around where it was when the hover started.
class IdleAnimation final : public engine::Component {
public:
    /// Editor data.
    engine::Handle<engine::Transform> target;
    float amplitude = 0.25f;
    float frequency = 1.f;
    float lerpValue = 0.5f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 _startPosition;
};

}  // namespace Game::Player::View
