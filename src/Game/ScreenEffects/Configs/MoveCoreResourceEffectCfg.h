#pragma once

#include "platform/tween/Ease.h"

namespace Game::ScreenEffects::Configs {

/// Timing of the core resource's flight to the HUD (seconds).
struct MoveCoreResourceEffectCfg {
    float startFadeDuration = 0.3f;
    tween::Ease startFadeEase = tween::Ease::OutQuad;
    float delayBeforeMove = 0.7f;
    float moveDuration = 1.f;
    float startScale = 1.5f;
    float endScale = 0.2f;
    tween::Ease moveEase = tween::Ease::InQuad;
    tween::Ease scaleEase = tween::Ease::InQuad;
    tween::Ease fadeEase = tween::Ease::InQuad;

    /// The wait before the flight in whole milliseconds, cut toward zero.
    int DelayBeforeMoveMs() const { return static_cast<int>(delayBeforeMove * 1000.f); }
};

}  // namespace Game::ScreenEffects::Configs
