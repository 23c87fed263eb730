#pragma once

#include "platform/core/Event.h"

namespace userprofile {

/// Turns the application's focus notifications into `FocusChanged` (true when focus
/// was gained). Created once by the composition and kept for the whole application.
class PlaytimeMonoTracker {
public:
    PlaytimeMonoTracker();
    PlaytimeMonoTracker(const PlaytimeMonoTracker&) = delete;
    PlaytimeMonoTracker& operator=(const PlaytimeMonoTracker&) = delete;

    core::Event<bool>& FocusChanged() { return _focusChanged; }

    /// What the engine calls when the application gains or loses focus.
    void OnApplicationFocus(bool hasFocus) { _focusChanged.Raise(hasFocus); }

private:
    core::Event<bool> _focusChanged;
    core::Subscription _applicationFocus;
};

}  // namespace userprofile
