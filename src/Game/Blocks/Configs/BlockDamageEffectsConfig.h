#pragma once

#include "platform/math/Color.h"

#include <string>

namespace Game::Blocks::Configs {

/// How a block's view reacts to damage, and the masks of its layer material.
/// Textures are sprite resource names ("" = none).
struct BlockDamageEffectsConfig {
    float duration = 0.1f;  // one shake
    float strength = 0.001f;
    int shakeCount = 10;
    float durationBounce = 0.1f;
    float minBounce = 0.8f;
    float maxBounce = 1.1f;
    bool activeShake = true;
    bool activeBounce = false;
    float flashStartDuration = 0.03f;
    float flashEndDuration = 0.07f;
    engine::Color flashColor = engine::Color::White();
    bool activeFlashEffect = true;
    bool activeSparkleEffect = false;
    std::string sparkleTexture;
    float sparkleSpeed = 0.f;
    float sparkleIntensity = 0.f;
    engine::Color sparkleColor = engine::Color::White();
    std::string destructionMaskTexture;
    std::string leftMask;
    std::string rightMask;
    std::string topMask;
    std::string bottomMask;

    /// Editor hook for a change of `activeShake`: a block shakes or bounces, not both.
    void ShakeActiveChange() { activeBounce = !activeShake; }
};

}  // namespace Game::Blocks::Configs
