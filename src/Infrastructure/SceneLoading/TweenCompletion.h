#pragma once

#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace Infrastructure::SceneLoading {

/// Waits for a tween through the task scheduler rather than the tween runner, so a wait
/// still pending when the application shuts down is ended (cancelled) and its coroutine
/// freed, instead of being dropped with the runner.
class TweenCompletion {
public:
    /// True when the tween completed; false when it was killed or `alive` (the tween's
    /// linked object) turned false.
    static tasks::Task<bool> Await(tween::Tween& tween, std::function<bool()> alive);
};

}  // namespace Infrastructure::SceneLoading
