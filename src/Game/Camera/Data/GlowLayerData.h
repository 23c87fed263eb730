#pragma once

namespace Game::Camera::Data {

/// How one glow group pulses; times in seconds.
struct GlowLayerData {
    int LayerIndex = 0;
    bool AnimateGlow = false;
    float GlowAppearTime = 0.f;
    float GlowHoldTime = 0.f;
    float GlowFadeTime = 0.f;
    float GlowOffTime = 0.f;
};

}  // namespace Game::Camera::Data
