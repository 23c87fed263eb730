/*
 * Moves the target up and down on a sine around the position stored by OnEnable.
 */
#include "Game/Player/View/IdleAnimation.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace Game::Player::View {

void IdleAnimation::OnEnable() {
    if (auto* body = target.Get()) _startPosition = body->Position();
}

void IdleAnimation::Update() {
    auto* body = target.Get();
    if (!body) return;
    const double phase = engine::Time::TimeSinceStart() * static_cast<double>(frequency) * 2.0 * engine::Mathf::PI;
    // At frequency 1 and amplitude 0.25, a quarter second into a cycle gives offset 0.25.
    const auto offset = static_cast<float>(amplitude * std::sin(phase));
    const engine::Vector3 goal = _startPosition + engine::Vector3::Up() * offset;
    // Easing avoids a jump when the hover starts mid-cycle.
    body->SetPosition(engine::Vector3::Lerp(body->Position(), goal, engine::Mathf::Clamp01(lerpValue)));
}

}  // namespace Game::Player::View
