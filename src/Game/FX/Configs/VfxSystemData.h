#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::FX::Configs {

/// One particle system of an effect template, as authored. Ranges are [min, max];
/// a single number in the file gives min = max.
struct VfxSystemData {
    std::string name = "Particles";
    std::string sprite = "spark";
    engine::Vector3 offset{};  // local position under the effect's root
    float duration = 0.1f;
    float lifetimeMin = 0.5f, lifetimeMax = 0.5f;
    float speedMin = 2.f, speedMax = 2.f;
    float sizeMin = 0.2f, sizeMax = 0.2f;
    std::vector<engine::Color> colors{engine::Color::White()};  // one colour, or a gradient drawn at random
    std::optional<engine::Color> endColor;
    float endAlpha = 0.f;
    float endSize = 1.f;
    float gravity = 0.f;
    float drag = 0.f;
    float rate = 0.f;  // particles per second while it plays
    float burstTime = 0.f;
    int burst = 0;  // particles emitted at `burstTime`
    float angle = 25.f;
    float radius = 0.f;
    int maxParticles = 200;
};

}  // namespace Game::FX::Configs
