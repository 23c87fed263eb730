#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::Player::View {

/// Flips the drill's sprite through its frames at a fixed rate.
class DrillAnimation final : public engine::Component {
public:
    /// Editor data.
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    float fps = 12.f;
    engine::Handle<engine::SpriteRenderer> targetSprite;

    int Index() const { return _index; }

protected:
    void Update() override;

private:
    int _index = 0;
    float _timer = 0.f;
};

}  // namespace Game::Player::View
