#include "Game/Player/View/DrillAnimation.h"

#include "platform/engine/Time.h"

namespace Game::Player::View {

void DrillAnimation::Update() {
    // No frames or no rate is a look without animation, not a division by zero.
    if (frames.empty() || !(fps > 0.f)) return;
    const float frameTime = 1.f / fps;
    _timer += engine::Time::DeltaTime();
    if (_timer < frameTime) return;
    _timer -= frameTime;
    _index = (_index + 1) % static_cast<int>(frames.size());
    if (auto* renderer = targetSprite.Get()) renderer->SetSprite(frames[static_cast<std::size_t>(_index)]);
}

}  // namespace Game::Player::View
