#pragma once

#include "platform/core/Event.h"
#include "platform/tasks/Scheduler.h"

#include <string>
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

    /// Starts the trusted clock; called before the application is composed, so that
    /// every service reads "now" from it from the start.
    /// `worldTimeAddress`: empty for the world-time config asset's address, "off" for no
    /// network sync, or an http(s) address to ask instead.
    void StartClock(const std::string& worldTimeAddress = {});

private:
    tasks::Scheduler _scheduler;
    bool _clockStarted = false;
    std::vector<core::Subscription> _hooks;
};

}  // namespace app
