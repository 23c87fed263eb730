#pragma once

#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace tween {
class AnimationCurve;
}

namespace Game::Blocks::View {
class BlockPart;
}

namespace Game::Camera::Services {

/// Plays every running glint from one late-update wait per frame, so a glint costs no
/// wait, cancellation registration or allocation of its own on each frame it runs.
class GlintAnimator {
public:
    /// Starts one glint of `duration` seconds along `curve` (straight across when null).
    /// The task ends with the duration once it is over, or with 0 when the part went or
    /// `token` was cancelled.
    tasks::Task<float> Play(engine::Handle<Blocks::View::BlockPart> part, float duration,
                            const tween::AnimationCurve* curve, const tasks::CancellationToken& token);

    std::size_t RunningCount() const { return _glints.size(); }

private:
    struct Glint {
        engine::Handle<Blocks::View::BlockPart> part;
        const tween::AnimationCurve* curve = nullptr;
        float duration = 0.f;
        double start = 0;
        float progress = 0.f;  // worked out last frame, shown on this one
        tasks::CompletionSource<float> done;
    };
    struct Ended {
        tasks::CompletionSource<float> done;
        float result = 0.f;
    };

    tasks::Task<void> Run(tasks::CancellationToken token);
    /// One frame of every glint queued before it; returns the glints that ended.
    void Step(const tasks::CancellationToken& token, std::vector<Ended>& ended);
    float ProgressAt(const Glint& glint, float elapsed) const;

    std::vector<Glint> _glints;
    std::vector<Ended> _ended;
    bool _running = false;
};

}  // namespace Game::Camera::Services
