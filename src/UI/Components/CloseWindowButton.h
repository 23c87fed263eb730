#pragma once

#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace UI::Components {

/// Asks the window to close: a click sends a CloseWindowButtonEvent up the element
/// hierarchy, where the window's presenter listens.
class CloseWindowButton : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    /// Defaults to the button on the same object.
    engine::Handle<engine::ui::Button> closeButton;

    bool Interactable() const;
    void SetInteractable(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace UI::Components
