/*
 * Turns button clicks into the view's events and remembers each listener so it can be taken off
 * again.
 */
#include "Meta/Settings/View/SettingsWindowView.h"

#include "Meta/Settings/View/CustomVibrationButton.h"
#include "platform/engine/GameObject.h"

namespace Meta::Settings::View {

void SettingsWindowView::Listen(const engine::Handle<engine::ui::Button>& button, core::Event<>& event) {
    if (!button) return;
    // The lambda holds the event by reference, so the listener must be removed before the view
    // that owns the event goes away.
    _listeners.push_back({button, button->OnClick().AddListener([&event] { event.Raise(); })});
}

void SettingsWindowView::Initialize(Vibration::IVibrationController& vibrationController, bool isNeedShowCmpButton,
                                    const std::string& buildVersion) {
    // Clears earlier listeners first, so a second Initialize does not raise an event twice per
    // click.
    DeInitialize();
    if (buildVersionText) buildVersionText->SetText(buildVersion);
    if (customVibrationButton) customVibrationButton->Initialize(vibrationController);
    Listen(exitButton, _onCloseButtonClick);
    Listen(clickableBackground, _onCloseButtonClick);
    Listen(privacyButton, _onPrivacyButtonClick);
    if (isNeedShowCmpButton)
        Listen(cmpButton, _onCMPButtonClick);
    else if (cmpButton)
        cmpButton->GetGameObject()->SetActive(false);
}

void SettingsWindowView::DeInitialize() {
    if (customVibrationButton) customVibrationButton->DeInitialize();
    for (auto& listener : _listeners)
        if (listener.button) listener.button->OnClick().RemoveListener(listener.id);
    _listeners.clear();
}

}  // namespace Meta::Settings::View
