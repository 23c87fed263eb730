/*
 * Groups the tunable numbers and eases of the core's destruction, with a separate set for the
 * shake on ordinary hits; it holds values only and checks none of them.
 */
#pragma once

#include "platform/tween/Ease.h"

#include <cstdint>

namespace Game::Blocks::Configs {

/// Timing of the core's destruction flow and of its shake on ordinary hits (seconds).
struct CoreDestructionConfig {
    float targetScale = 0.05f;
    float scaleDuration = 0.2f;
    tween::Ease scaleEase = tween::Ease::InQuad;
    float shakeStrength = 0.5f;
    float shakeDuration = 0.2f;
    float delayBeforeFlash = 0.1f;
    float maxRadius = 2.5f;
    tween::Ease radiusEase = tween::Ease::OutQuad;
    float fadeInDuration = 1.5f;
    tween::Ease fadeInEase = tween::Ease::OutQuad;
    float fadeOutTarget = 0.2f;
    float fadeOutDuration = 2.f;
    float fadeOutEndDuration = 0.2f;
    tween::Ease fadeOutEase = tween::Ease::InQuad;
    float maxAlpha = 1.f;
    float delayBeforeFadeOutTime = 0.3f;
    // Kept apart from shakeStrength and shakeDuration: by default this shake is weaker but longer,
    // 0.1 over 0.3 s against 0.5 over 0.2 s.
    float normalShakeStrength = 0.1f;
    float normalShakeDuration = 0.3f;
    int32_t vibrato = 10;
    float randomness = 90.f;
};

}  // namespace Game::Blocks::Configs
