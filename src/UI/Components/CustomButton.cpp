/*
 * Listens to its own click from Awake to OnDestroy, switching itself off on each one.
 */
#include "UI/Components/CustomButton.h"

namespace UI::Components {

void CustomButton::Awake() {
    Button::Awake();
    _listener = OnClick().AddListener([this] { SetInteractable(false); });
}

void CustomButton::OnDestroy() {
    OnClick().RemoveListener(_listener);
    Button::OnDestroy();
}

}  // namespace UI::Components
