#pragma once

#include <cstdint>

#include "Game/Blocks/Configs/CoreDestructionConfig.h"
#include "Game/Blocks/Configs/CoreStage.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"

namespace Game::Core::Services {

/// The core's tweens. Each is tagged with the core's transform, so stopping that
/// transform's tweens stops them all, and each dies with the transform.
class CoreAnimations {
public:
    /// The stage animation's fixed shake.
    static constexpr int32_t StageVibrato = 10;
    static constexpr float StageRandomness = 90.f;

    /// A position shake that fades out; overlapping shakes are allowed.
    static tween::Tween Shake(engine::Transform* transform, float duration, float strength, int32_t vibrato,
                              float randomness);
    /// A uniform scale tween to `scale`.
    static tween::Tween ScaleTo(engine::Transform* transform, float scale, float duration);
    /// Stops every tween on the transform without completing it.
    static void StopAll(engine::Transform* transform);

    /// The small shake of a hit that starts no new stage; ends with the shake.
    static tasks::Task<void> NormalShake(engine::Transform* transform, Blocks::Configs::CoreDestructionConfig config);
    /// Stops earlier tweens, then shrinks by the stage's factor of the current size
    /// while shaking; waits for both together or one after the other by the stage's mode.
    static tasks::Task<void> StageAnimation(engine::Transform* transform, Blocks::Configs::CoreStage stage);
};

}  // namespace Game::Core::Services
