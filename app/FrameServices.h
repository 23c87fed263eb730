#pragma once

#include "platform/core/Event.h"
#include "platform/tasks/Scheduler.h"

#include <vector>

namespace app {

/// Application-wide services that live on the frame: the task scheduler, the tween
/// runner and the trusted clock. Holding the returned object keeps them hooked into the player loop; dropping it
/// unhooks them and shuts the clock down.
class FrameServices {
public:
    FrameServices();
    ~FrameServices();
    FrameServices(const FrameServices&) = delete;
    FrameServices& operator=(const FrameServices&) = delete;

private:
    tasks::Scheduler _scheduler;
    std::vector<core::Subscription> _hooks;
};

}  // namespace app
