/*
 * Plays glints on block parts by pushing a progress value into each part's damage view. Play
 * queues a glint and hands back a task, and a single Run loop serves the whole queue: the first
 * glint starts it, and it leaves once the queue is empty or its wait is cancelled. Each late
 * update, Run lets Step advance the queue and collect the glints that ended, then completes their
 * tasks. The _running flag keeps a second loop from starting.
 */
#include "Game/Camera/Services/GlintAnimator.h"

#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "platform/engine/Time.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/AnimationCurve.h"

#include <utility>

namespace Game::Camera::Services {

namespace {

void SetGlintProgress(Blocks::View::BlockPart* part, float progress) {
    if (Blocks::View::BlockPartDamageView* view = part ? part->DamageView() : nullptr) view->SetGlintProgress(progress);
}

}  // namespace

// The division relies on Play having turned away durations of zero or less. A glint of 0.5 s that
// is 0.25 s old asks the curve for its value at 0.5.
float GlintAnimator::ProgressAt(const Glint& glint, float elapsed) const {
    const float fraction = elapsed / glint.duration;
    // Without a curve the glint runs straight across.
    return glint.curve ? glint.curve->Evaluate(fraction) : fraction;
}

tasks::Task<float> GlintAnimator::Play(engine::Handle<Blocks::View::BlockPart> part, float duration,
                                       const tween::AnimationCurve* curve, const tasks::CancellationToken& token) {
    tasks::CompletionSource<float> done;
    if (duration <= 0.f) {
        SetGlintProgress(part.Get(), 1.f);
        done.SetResult(duration);
        return done.Task();
    }
    if (token.IsCancellationRequested()) {
        done.SetResult(0.f);
        return done.Task();
    }
    Glint glint{part, curve, duration, engine::Time::TimeSinceStart(), 0.f, done};
    // Step shows the stored progress before working out the next one, so the first frame needs the
    // curve's start ready here.
    glint.progress = ProgressAt(glint, 0.f);
    _glints.push_back(std::move(glint));
    if (!_running) {
        _running = true;
        Run(token).Forget();
    }
    return done.Task();
}

void GlintAnimator::Step(const tasks::CancellationToken& token, std::vector<Ended>& ended) {
    const double now = engine::Time::TimeSinceStart();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _glints.size(); ++i) {
        Glint& glint = _glints[i];
        bool over = true;
        float result = 0.f;
        if (Blocks::View::BlockPart* part = glint.part.Get()) {
            const float elapsed = static_cast<float>(now - glint.start);
            if (elapsed >= glint.duration) {
                // The last frame shows the end alone: the progress it replaces is never drawn.
                SetGlintProgress(part, 1.f);
                result = glint.duration;
            } else {
                SetGlintProgress(part, glint.progress);
                if (!token.IsCancellationRequested()) {
                    glint.progress = ProgressAt(glint, elapsed);
                    over = false;
                }
            }
        }
        // Survivors slide down over the ended glints and keep their order: with the second of
        // three over, the third moves to slot 1 and the resize leaves two. The index check avoids
        // moving a glint onto itself.
        if (over)
            ended.push_back({std::move(glint.done), result});
        else if (kept != i)
            _glints[kept++] = std::move(glint);
        else
            ++kept;
    }
    _glints.resize(kept);
}

tasks::Task<void> GlintAnimator::Run(tasks::CancellationToken token) {
    while (true) {
        bool canceled = false;
        try {
            co_await tasks::NextFrame(tasks::FramePhase::LateUpdate, token);
        } catch (const tasks::OperationCanceled&) {
            canceled = true;
        }
        _ended.clear();
        if (canceled) {
            for (Glint& glint : _glints) _ended.push_back({std::move(glint.done), 0.f});
            _glints.clear();
        } else {
            Step(token, _ended);
        }
        // Ended glints go on in the order they started; a glint started meanwhile is played
        // from the next frame.
        std::vector<Ended> ended = std::move(_ended);
        _ended.clear();
        // Completing a task may let its waiter call Play, so the results go out from a local list
        // while _running is still true, and the queue is checked for emptiness only afterwards.
        for (Ended& e : ended) e.done.TrySetResult(e.result);
        ended.clear();
        // Hands the emptied buffer back, so later frames can reuse its capacity.
        if (_ended.capacity() < ended.capacity()) _ended = std::move(ended);
        if (_glints.empty() || canceled) {
            _running = false;
            co_return;
        }
    }
}

}  // namespace Game::Camera::Services
