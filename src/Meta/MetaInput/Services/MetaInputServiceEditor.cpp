/*
 * Turns one frame of mouse state into pointer events. The wheel is read first and apart from the
 * button, so a pan can share a frame with a drag. A frame with the button held raises at most one
 * of down, hold and drag.
 */
#include "Meta/MetaInput/Services/MetaInputServiceEditor.h"

#include "GameLogs/GameDebug.h"
#include "Meta/MetaInput/Logs/MetaInputLogs.h"
#include "platform/engine/Input.h"

#include <cmath>
#include <string>

namespace Meta::MetaInput::Services {

using Logs::MetaInputLogs;

void MetaInputServiceEditor::InitializeInternal() {
    engine::Input::SetMultiTouchEnabled(false);
    _lastPointerPosition = {};
}

void MetaInputServiceEditor::TickInternal() {
    const float wheel = engine::Input::MouseScrollDelta().y;
    // The threshold is tested before the multiplier: at 0.5 a notch of 1 or -1 passes, whatever
    // the multiplier.
    if (std::fabs(wheel) > Config().scrollTreshold) _onPan.Raise(wheel * Config().scrollMultiplier);

    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector2 p = engine::Input::MousePosition();
        SetTestPosition(p);
        if (IsPointerOverUI()) {
            _isPointerDown = false;
            return;
        }
        if (!_isPointerDown) {
            _isPointerDown = true;
            GameLogs::GameDebug::Log<MetaInputLogs>("Pointer down!");
            _lastPointerPosition = p;
            _onPointerDown.Raise(p);
            return;
        }
        // Both sides are squared: at 0.5 a move of one pixel gives 1 and is already a drag.
        const float s = (_lastPointerPosition - p).SqrMagnitude();
        if (s < Config().dragTreshold) {
            GameLogs::GameDebug::Log<MetaInputLogs>("Hold! Magnitude: " + std::to_string(s));
            _onHold.Raise(p);
        } else {
            GameLogs::GameDebug::Log<MetaInputLogs>("Drag!");
            _onDrag.Raise(p);
            _lastPointerPosition = p;
        }
        return;
    }
    if (_isPointerDown) {
        _isPointerDown = false;
        // Carries the last press or drag point, not where the mouse is now.
        _onPointerUp.Raise(_lastPointerPosition);
    }
}

}  // namespace Meta::MetaInput::Services
