#pragma once

#include "platform/sdk/Mediation/StandInMediationSdk.h"

namespace sdk {

/// The desktop's stand-in for a video ad: a full-screen overlay with a countdown, SKIP
/// (not watched) and COMPLETE (watched); the countdown running out completes it too.
class AdVideoOverlay {
public:
    static constexpr float VideoSeconds = 5.f;
    static constexpr const char* ObjectName = "AdVideoOverlay";

    /// A viewer for StandInMediationSdk::SetViewer that shows the overlay for each ad.
    static StandInMediationSdk::Viewer Viewer(float seconds = VideoSeconds);
};

}  // namespace sdk
