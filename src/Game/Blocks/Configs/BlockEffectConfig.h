/*
 * Holds the plain settings for three visual layers of a block kind, each behind its own switch
 * that starts off, so a default-made value turns on none of them.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/tween/AnimationCurve.h"

#include <string>
#include <vector>

namespace Game::Blocks::Configs {

/// Glow, fluid and glint of a block kind. Times are seconds.
struct BlockEffectConfig {
    // Glow
    bool glowLayer = false;
    // Switching the glow on is not enough to give it a look: until they are set, its colour stays
    // clear and its intensity 0.
    engine::Color glowColor = engine::Color::Clear();
    float glowIntensity = 0.f;
    float glowBlur = 0.f;
    bool animateGlow = false;
    float glowAppearTime = 0.3f;
    float glowHoldTime = 0.3f;
    float glowFadeTime = 0.3f;
    float glowOffTime = 0.1f;
    // Fluid
    bool enableFluid = false;
    std::string noiseTexture;  // sprite resource name, "" = none
    float fluidStrength = 0.f;
    // Glint
    bool enableGlare = false;
    float glintWidth = 0.1f;
    float glintHeight = 0.5f;
    engine::Color glintColor = engine::Color::White();
    float glintIntensity = 1.2f;
    float glintLowLevel = 0.03f;
    float glintHighLevel = 0.97f;
    float minGlintTime = 0.2f;
    float maxGlintTime = 0.3f;
    float minGlintDelayTime = 0.3f;
    float maxGlintDelayTime = 1.f;
    float minFirstStartDelay = 0.01f;
    float maxFirstStartDelay = 0.5f;
    float percentageItems = 1.f;
    // The list starts with one straight curve from (0, 0) to (1, 1), so a default-made config is
    // not empty here.
    std::vector<tween::AnimationCurve> amountCurves{tween::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f)};
};

}  // namespace Game::Blocks::Configs
