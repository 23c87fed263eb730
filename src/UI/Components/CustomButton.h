#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace UI::Components {

/// A button that takes one click and then stays off until it is activated again,
/// so a slow action cannot be started twice.
class CustomButton : public engine::ui::Button {
public:
    void Activate() { SetInteractable(true); }
    void Deactivate() { SetInteractable(false); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace UI::Components
