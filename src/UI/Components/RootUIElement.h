#pragma once

#include "packages/uieventsystem/UiElement.h"

namespace UI::Components {

/// The top element of a window, where its presenter listens. Its listeners go with
/// it, so a presenter that outlives the window is never called from it again.
class RootUIElement : public com::ostrelgames::uieventsystem::Runtime::UiElement {
protected:
    void OnDestroy() override { RemoveAllListeners(); }
};

}  // namespace UI::Components
