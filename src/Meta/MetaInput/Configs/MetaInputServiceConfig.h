#pragma once

namespace Meta::MetaInput::Configs {

/// Tuning of the lobby's pointer reading. The desktop variant reads the last two; the
/// others are kept for the gestures that may come.
struct MetaInputServiceConfig {
    float swipeThreshold = 0.5f;
    float swipeTime = 0.5f;
    float doubleTapTime = 0.5f;
    float longTapTime = 0.5f;
    /// Squared pointer movement in pixels below which a held button counts as holding.
    float dragTreshold = 0.5f;
    /// Smallest absolute wheel delta that raises a pan.
    float scrollTreshold = 0.5f;
    /// Desktop variant: a wheel notch is 1, far less than a pinch moves in a frame, so the
    /// pan it raises is the delta times this.
    float scrollMultiplier = 1.f;
};

}  // namespace Meta::MetaInput::Configs
