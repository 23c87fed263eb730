#pragma once

#include "platform/core/Event.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenRunner.h"

#include <vector>

namespace Tests {

/// The engine's TestLoop with task continuations and a local tween runner driven from
/// the frame, as the application's loop drives them. Each test gets an empty world.
class FrameLoop {
public:
    FrameLoop() {
        tween::TweenRunner::SetCurrent(&_tweens);
        auto tick = [this](tasks::FramePhase phase) {
            return
                [this, phase] { _scheduler.Tick(phase, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); };
        };
        using engine::LoopPhase;
        using engine::PlayerLoop;
        _hooks.push_back(
            PlayerLoop::Add(LoopPhase::FixedUpdate, PlayerLoop::Tasks, "Tasks", tick(tasks::FramePhase::FixedUpdate)));
        _hooks.push_back(
            PlayerLoop::Add(LoopPhase::Update, PlayerLoop::Tasks, "Tasks", tick(tasks::FramePhase::Update)));
        _hooks.push_back(
            PlayerLoop::Add(LoopPhase::LateUpdate, PlayerLoop::Tasks, "Tasks", tick(tasks::FramePhase::LateUpdate)));
        _hooks.push_back(
            PlayerLoop::Add(LoopPhase::PostRender, PlayerLoop::Tasks, "Tasks", tick(tasks::FramePhase::EndOfFrame)));
        _hooks.push_back(PlayerLoop::Add(LoopPhase::Update, PlayerLoop::Tweens, "Tweens", [this] {
            _tweens.Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        }));
    }
    ~FrameLoop() {
        _hooks.clear();
        tween::TweenRunner::SetCurrent(nullptr);
    }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Step(int frames = 1) { _loop.Step(frames); }
    tween::TweenRunner& Tweens() { return _tweens; }
    tasks::Scheduler& Scheduler() { return _scheduler; }
    /// Steps until `done` holds or `limit` frames have run; the frames run.
    template <class F>
    int StepUntil(F done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            _loop.Step();
            ++frames;
        }
        return frames;
    }
    engine::TestLoop& Loop() { return _loop; }

private:
    engine::TestLoop _loop;  // first: resets the engine before anything else exists
    tasks::Scheduler _scheduler;
    tween::TweenRunner _tweens;
    std::vector<core::Subscription> _hooks;
};

}  // namespace Tests
