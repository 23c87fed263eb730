/*
 * Collects a window's handles for a transition and binds the transition's tween to the window's
 * lifetime.
 */
#include "packages/windows/Transitions/Implementation/WindowParts.h"

#include "packages/windows/Common/IWindow.h"

#include <stdexcept>

namespace Windows::Transitions::Implementation {

WindowParts WindowParts::Of(Common::IWindow& window) {
    WindowParts parts{window.Go(), window.Rect(), window.CanvasGroup()};
    // The canvas group may be absent here, as FadeTransition checks for it itself.
    if (!parts.go) throw std::runtime_error("The window has no object to transition");
    if (!parts.rect) throw std::runtime_error("The window has no rectangle to transition");
    return parts;
}

tween::Tween& WindowParts::Link(tween::Tween& tween) const {
    // Captures a copy of the handle rather than this, so the check does not depend on the
    // WindowParts object.
    tween.SetLink([go = go] { return go.Get() != nullptr; });
    tween.SetTarget(go.Get());
    return tween;
}

}  // namespace Windows::Transitions::Implementation
