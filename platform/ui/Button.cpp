#include "platform/ui/Button.h"

#include "platform/engine/LiveComponents.h"

namespace engine::ui {

// Tapped by name from outside the UI (the autoplay bot, tests): found without a walk over
// every object of the scene.
Button::Button() { LiveComponents<Button>::Add(this); }
Button::~Button() { LiveComponents<Button>::Remove(this); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine::ui
