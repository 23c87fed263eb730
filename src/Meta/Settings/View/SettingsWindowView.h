/*
 * Exposes the popup's buttons as events, so a presenter can react without knowing which control
 * was pressed. The public handles are filled by whoever builds the popup, Initialize then attaches
 * the listeners, and DeInitialize takes them off.
 */
#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Vibration {
class IVibrationController;
}

namespace Meta::Settings::View {

class CustomVibrationButton;

/// The settings popup: the vibration switch, the consent screens and the build version.
class SettingsWindowView : public Windows::Common::BaseWindow {
public:
    engine::Handle<engine::ui::Button> exitButton;
    engine::Handle<engine::ui::Button> clickableBackground;
    engine::Handle<engine::ui::Button> cmpButton;
    engine::Handle<engine::ui::Button> privacyButton;
    // The type is only declared here; code that calls through this handle must include its header.
    engine::Handle<CustomVibrationButton> customVibrationButton;
    engine::Handle<engine::ui::Text> buildVersionText;

    // Raised by both the exit button and the backdrop.
    core::Event<>& OnCloseButtonClick() { return _onCloseButtonClick; }
    core::Event<>& OnCMPButtonClick() { return _onCMPButtonClick; }
    core::Event<>& OnPrivacyButtonClick() { return _onPrivacyButtonClick; }

    /// Without the consent button it is hidden and never reacts.
    void Initialize(Vibration::IVibrationController& vibrationController, bool isNeedShowCmpButton,
                    const std::string& buildVersion);
    // Can be called again without harm to the list, which is empty after the first call.
    void DeInitialize();

private:
    // An id is kept with its button because removal goes through that button's own click event.
    struct Listener {
        engine::Handle<engine::ui::Button> button;
        engine::ui::UiEvent<>::ListenerId id = 0;
    };
    void Listen(const engine::Handle<engine::ui::Button>& button, core::Event<>& event);

    core::Event<> _onCloseButtonClick;
    core::Event<> _onCMPButtonClick;
    core::Event<> _onPrivacyButtonClick;
    std::vector<Listener> _listeners;
};

}  // namespace Meta::Settings::View
