/*
 * Turns clicks on an engine button into a TEvent sent through DispatchEvent while the component is
 * enabled. Awake settles which button is used, OnEnable subscribes to it and OnDisable
 * unsubscribes, with _listener carrying the subscription between the two.
 */
#pragma once

#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace Meta::LobbyPlanetPopup::View {

/// A button that sends TEvent up the element hierarchy to the popup's presenter.
template <class TEvent>
class PopupEventButton final : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                               public UI::Components::DraggableViews::IInteractable {
public:
    /// Defaults to the button on the same object.
    engine::Handle<engine::ui::Button> button;

    // Without a button this reads as not interactable.
    bool Interactable() const { return button && button->IsInteractable(); }
    void SetInteractable(bool value) {
        if (button) button->SetInteractable(value);
    }
    void MakeInteractive(bool state) override { SetInteractable(state); }

protected:
    void Awake() override {
        UiElement::Awake();
        // A button assigned beforehand wins over the one on the same object.
        if (!button) button = GetComponent<engine::ui::Button>();
    }
    void OnEnable() override {
        // A non-zero id means already subscribed, so one click cannot send the event twice.
        if (button && !_listener) _listener = button->OnClick().AddListener([this] { DispatchEvent(TEvent{}); });
    }
    void OnDisable() override {
        if (button && _listener) button->OnClick().RemoveListener(_listener);
        _listener = 0;
    }

private:
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace Meta::LobbyPlanetPopup::View
