/*
 * Subscribes to the engine's focus event on construction and passes each change to the tracker's
 * own listeners.
 */
#include "packages/userprofile/PlaytimeMonoTracker.h"

#include "platform/engine/Application.h"

namespace userprofile {

PlaytimeMonoTracker::PlaytimeMonoTracker() {
    _applicationFocus =
        engine::Application::FocusChanged().Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

}  // namespace userprofile
