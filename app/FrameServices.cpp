/*
 * Drives the task scheduler, the tweens and the clock from the player loop. The constructor hooks
 * them in, each fed the frame's scaled and unscaled time, and the destructor takes the hooks out
 * again. The clock has its own start: StartClock sets it up at most once, and the destructor shuts
 * it down only if that happened.
 */
#include "FrameServices.h"

#include "packages/timecontrol/GameTime.h"
#include "packages/timecontrol/TimeKeeper.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenRunner.h"

#include <utility>

namespace app {

namespace Control = Ostrel::Time::Control;

FrameServices::FrameServices() {
    // Task continuations resume only here, on the main loop, once per phase.
    auto tick = [this](tasks::FramePhase phase) {
        // The phase is copied, since tick's parameter is gone by the time the hook runs; `this` is
        // held bare, so the hooks must not outlive the object.
        return [this, phase] { _scheduler.Tick(phase, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); };
    };
    using engine::LoopPhase;
    _hooks.push_back(engine::PlayerLoop::Add(LoopPhase::FixedUpdate, engine::PlayerLoop::Tasks, "Tasks",
                                             tick(tasks::FramePhase::FixedUpdate)));
    _hooks.push_back(engine::PlayerLoop::Add(LoopPhase::Update, engine::PlayerLoop::Tasks, "Tasks",
                                             tick(tasks::FramePhase::Update)));
    _hooks.push_back(engine::PlayerLoop::Add(LoopPhase::LateUpdate, engine::PlayerLoop::Tasks, "Tasks",
                                             tick(tasks::FramePhase::LateUpdate)));
    _hooks.push_back(engine::PlayerLoop::Add(LoopPhase::PostRender, engine::PlayerLoop::Tasks, "Tasks",
                                             tick(tasks::FramePhase::EndOfFrame)));
    _hooks.push_back(engine::PlayerLoop::Add(engine::LoopPhase::Update, engine::PlayerLoop::Tweens, "Tweens", [] {
        tween::TweenRunner::Current().Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }));
    // The unscaled time goes first here, the other way round from the two Tick calls above.
    _hooks.push_back(engine::PlayerLoop::Add(
        engine::LoopPhase::Update, engine::PlayerLoop::Tickables - 1, "TimeKeeper",
        [] { Control::TimeKeeper::Update(engine::Time::UnscaledDeltaTime(), engine::Time::DeltaTime()); }));
}

void FrameServices::StartClock(const std::string& worldTimeAddress) {
    if (_clockStarted) return;
    _clockStarted = true;
    Control::TimeKeeper::Options options;
    options.worldTimeAddress = worldTimeAddress;
    Control::TimeKeeper::Initialize(std::move(options));
    Control::GameTime::Initialize();
}

FrameServices::~FrameServices() {
    // Hooks go first, so that no frame callback reaches the clock once it is shut down. GameTime
    // then closes before TimeKeeper, the reverse of StartClock.
    _hooks.clear();
    if (!_clockStarted) return;
    Control::GameTime::Shutdown();
    Control::TimeKeeper::Shutdown();
}

}  // namespace app
