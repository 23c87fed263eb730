/*
 * Listens to the button only while enabled and turns each click into an event, with _listener
 * recording whether a subscription is held.
 */
#include "UI/Components/CloseWindowButton.h"

#include "UI/Components/Events/CloseWindowButtonEvent.h"

namespace UI::Components {

bool CloseWindowButton::Interactable() const { return closeButton && closeButton->Interactable(); }

void CloseWindowButton::SetInteractable(bool value) {
    if (closeButton) closeButton->SetInteractable(value);
}

void CloseWindowButton::Awake() {
    UiElement::Awake();
    if (!closeButton) closeButton = GetComponent<engine::ui::Button>();
}

void CloseWindowButton::OnEnable() {
    // The zero check keeps a repeated enable from adding a second listener, which would send the
    // event twice per click.
    if (closeButton && !_listener) _listener = closeButton->OnClick().AddListener([this] { OnClick(); });
}

void CloseWindowButton::OnDisable() {
    if (closeButton && _listener) closeButton->OnClick().RemoveListener(_listener);
    _listener = 0;
}

void CloseWindowButton::OnClick() { DispatchEvent(Events::CloseWindowButtonEvent{}); }

}  // namespace UI::Components
