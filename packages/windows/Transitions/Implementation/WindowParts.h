#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Windows::Common {
class IWindow;
}

namespace Windows::Transitions::Implementation {

/// Weak references to what a transition moves, taken before its first await: the window
/// may be destroyed while its tween runs, and nothing is touched after that.
struct WindowParts {
    engine::Handle<engine::GameObject> go;
    engine::Handle<engine::ui::RectTransform> rect;
    engine::Handle<engine::ui::CanvasGroup> group;

    /// Throws std::runtime_error when the window has no object or no rectangle.
    static WindowParts Of(Common::IWindow& window);
    bool Alive() const { return go.Get() && rect.Get(); }
    /// Ties the tween to the window's object, so it dies with it.
    tween::Tween& Link(tween::Tween& tween) const;
};

}  // namespace Windows::Transitions::Implementation
