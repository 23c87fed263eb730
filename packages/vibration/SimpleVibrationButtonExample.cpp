/*
 * Plays the chosen preset through the controller when the button is clicked. Both are read at
 * click time, so calling Initialize again swaps the controller without adding a second listener.
 */
#include "packages/vibration/SimpleVibrationButtonExample.h"

#include "packages/vibration/IVibrationController.h"

#include <utility>

namespace Vibration {

void SimpleVibrationButtonExample::Initialize(std::shared_ptr<IVibrationController> controller) {
    _controller = std::move(controller);
    if (!button) button = GetComponent<engine::ui::Button>();
    if (button && !_listener)
        _listener = button->OnClick().AddListener([this] {
            if (_controller) _controller->Haptic(preset);
        });
}

void SimpleVibrationButtonExample::OnDestroy() {
    if (button && _listener) button->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Vibration
