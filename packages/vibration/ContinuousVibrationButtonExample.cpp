/*
 * Turns button clicks into a constant haptic through the controller passed to Initialize, which is
 * itself initialized there first. The listener captures this, so OnDestroy has to take it off the
 * button again.
 */
#include "packages/vibration/ContinuousVibrationButtonExample.h"

#include "packages/vibration/IVibrationController.h"

#include <utility>

namespace Vibration {

void ContinuousVibrationButtonExample::Initialize(std::shared_ptr<IVibrationController> controller) {
    _controller = std::move(controller);
    if (_controller) _controller->Initialize();
    if (!button) button = GetComponent<engine::ui::Button>();
    if (button && !_listener)
        _listener = button->OnClick().AddListener([this] {
            if (_controller) _controller->ContinuousHaptic(1.f, 0.5f, 2.f);
        });
}

void ContinuousVibrationButtonExample::OnDestroy() {
    if (button && _listener) button->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Vibration
