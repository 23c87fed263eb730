/*
 * Turns drill contacts into a smoothed glow intensity. MakeAction records timestamps and the
 * cooling state; Update drops old timestamps, moves the intensity and writes it to the material.
 */
#include "Game/Player/View/DrillGlow.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace Game::Player::View {

namespace {

// Contacts within this window count toward the heat.
constexpr double kActionWindow = 1.0;

}  // namespace

void DrillGlow::Awake() {
    _actionTimestamps.reserve(20);
    if (auto* renderer = glowRenderer.Get()) _glowMaterial = renderer->SharedMaterial();
}

void DrillGlow::MakeAction(bool affected) {
    const double now = engine::Time::TimeSinceStart();
    if (affected) {
        _actionTimestamps.push_back(now);
        _isCoolingDown = false;
        _cooldownStartTime = -1.0;
    } else if (!_isCoolingDown) {
        _isCoolingDown = true;
        _cooldownStartTime = now;
    }
}

void DrillGlow::Update() {
    const double now = engine::Time::TimeSinceStart();
    const float dt = engine::Time::DeltaTime();
    std::erase_if(_actionTimestamps, [now](double t) { return now - t > kActionWindow; });

    // A rate of 0 in the asset would divide by zero; one contact then counts as full heat.
    const int perSecond = std::max(1, maxActionsPerSecond);
    // With the default 10 per second, 5 contacts in the window give a target of 0.5, and 10 or
    // more give 1.
    const float target =
        engine::Mathf::Clamp01(static_cast<float>(_actionTimestamps.size()) / static_cast<float>(perSecond));
    const bool holding = !_isCoolingDown || now - _cooldownStartTime < cooldownTime;
    // Clamping the step prevents overshoot on a long frame. At heatingSpeed 3 and dt 0.02 the
    // intensity covers 6% of the gap.
    if (holding)
        _currentIntensity += (target - _currentIntensity) * engine::Mathf::Clamp01(heatingSpeed * dt);
    else
        _currentIntensity *= 1.f - engine::Mathf::Clamp01(coolingSpeed * dt);

    if (_glowMaterial) _glowMaterial->SetFloat(IntensityProperty, _currentIntensity);
}

}  // namespace Game::Player::View
