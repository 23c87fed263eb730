#include "FrameServices.h"

#include "packages/timecontrol/GameTime.h"
#include "packages/timecontrol/TimeKeeper.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenRunner.h"

namespace app {

namespace Control = Ostrel::Time::Control;

FrameServices::FrameServices() {
    // The clock starts once the first scene exists, like an engine start-up hook would.
    Control::TimeKeeper::Initialize();
    Control::GameTime::Initialize();
    _hooks.push_back(engine::PlayerLoop::Add(engine::LoopPhase::Update, engine::PlayerLoop::Tweens, "Tweens", [] {
        tween::TweenRunner::Current().Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }));
    _hooks.push_back(engine::PlayerLoop::Add(engine::LoopPhase::Update, engine::PlayerLoop::Tickables - 1, "TimeKeeper",
                                             [] {
                                                 Control::TimeKeeper::Update(engine::Time::UnscaledDeltaTime(),
                                                                             engine::Time::DeltaTime());
                                             }));
}

FrameServices::~FrameServices() {
    _hooks.clear();
    Control::GameTime::Shutdown();
    Control::TimeKeeper::Shutdown();
}

}  // namespace app
