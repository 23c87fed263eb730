#pragma once

#include "Game/Blocks/Configs/AnimationMode.h"
#include "platform/math/Vector2.h"

namespace Game::Blocks::Configs {

/// One stage animation of the core. The ECS component of the same short name is another type.
struct CoreStage {
    // The stage covers health fractions from 1 - y to 1 - x.
    engine::Vector2 healthTarget;
    AnimationMode animationMode = AnimationMode::Sequential;
    float scaleFactor = 0.9f;
    float scaleDuration = 0.5f;
    float shakeStrength = 0.1f;
    float shakeDuration = 0.3f;

    /// Lowest and highest health fraction of the stage.
    float MinHealthFraction() const { return 1.f - healthTarget.y; }
    float MaxHealthFraction() const { return 1.f - healthTarget.x; }
    bool Covers(float ratio) const { return ratio >= MinHealthFraction() && ratio <= MaxHealthFraction(); }
};

}  // namespace Game::Blocks::Configs
