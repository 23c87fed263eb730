/*
 * Flips the vibration choice on a tap and keeps two objects in step with it. Awake hooks the
 * button, Initialize supplies the controller and the first display, and taps arriving in between
 * are ignored.
 */
#include "packages/vibration/VibrationButton.h"

#include "packages/vibration/IVibrationController.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace Vibration {

void VibrationButton::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (button) _listener = button->OnClick().AddListener([this] { Switch(); });
}

void VibrationButton::Initialize(std::shared_ptr<IVibrationController> controller) {
    _controller = std::move(controller);
    if (_controller) Show(_controller->IsVibrationEnabled());
}

void VibrationButton::DeInitialize() { RemoveHandler(); }

void VibrationButton::OnDestroy() { RemoveHandler(); }

void VibrationButton::RemoveHandler() {
    if (button && _listener) button->OnClick().RemoveListener(_listener);
    // Zero marks that no listener is held, so DeInitialize followed by OnDestroy removes it just
    // once.
    _listener = 0;
}

void VibrationButton::Switch() {
    if (!_controller) return;
    // The state first: switching on is felt, switching off is not.
    const bool state = !_controller->IsVibrationEnabled();
    _controller->SetVibrationState(state);
    // The controller plays nothing while vibration is off, so no check of state is needed here.
    _controller->Haptic(sdk::HapticPreset::LightImpact);
    Show(state);
}

void VibrationButton::Show(bool state) {
    if (enabledObject) enabledObject->SetActive(state);
    if (disabledObject) disabledObject->SetActive(!state);
}

}  // namespace Vibration
