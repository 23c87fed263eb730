#include "platform/ui/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine::ui
