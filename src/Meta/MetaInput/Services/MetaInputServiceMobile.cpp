/*
 * Reads one frame of touches and raises at most one event. Two fingers give a pan, a single finger
 * gives down, drag, hold or up by its phase, and other counts give nothing.
 */
#include "Meta/MetaInput/Services/MetaInputServiceMobile.h"

#include "GameLogs/GameDebug.h"
#include "Meta/MetaInput/Logs/MetaInputLogs.h"
#include "platform/engine/Input.h"

namespace Meta::MetaInput::Services {

using Logs::MetaInputLogs;

void MetaInputServiceMobile::InitializeInternal() {
    engine::Input::SetMultiTouchEnabled(true);
    _lastPointerPosition = {};
}

void MetaInputServiceMobile::TickInternal() {
    const int count = engine::Input::TouchCount();
    if (count == 2) {
        if (IsPointerOverUI()) return;
        const engine::Touch first = engine::Input::GetTouch(0);
        const engine::Touch second = engine::Input::GetTouch(1);
        // Taking back each finger's delta gives its place a frame earlier. Fingers now at x 0 and
        // 100 that moved by -5 and 5 were at 5 and 95, so the pan is 100 - 90 = 10.
        const float now = (first.position - second.position).Magnitude();
        const float before =
            ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).Magnitude();
        GameLogs::GameDebug::Log<MetaInputLogs>("OnPanHandler");
        _onPan.Raise(now - before);
        return;
    }
    if (count != 1) return;

    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector2 p = touch.position;
    SetTestPosition(p);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Leaves before the flag is set, so a touch that starts on the UI does not turn on
            // drags or holds.
            if (IsPointerOverUI()) return;
            _isPointerDown = true;
            _lastPointerPosition = p;
            GameLogs::GameDebug::Log<MetaInputLogs>("OnPointerDownHandler");
            _onPointerDown.Raise(p);
            return;
        case engine::TouchPhase::Moved:
            // Over the UI a drag pauses and does not end: the flag stays set, so it goes on once
            // the finger is off the UI.
            if (IsPointerOverUI() || !_isPointerDown) return;
            GameLogs::GameDebug::Log<MetaInputLogs>("OnDragHandler");
            _onDrag.Raise(p);
            _lastPointerPosition = p;
            return;
        // The phase alone decides a hold here; dragTreshold is not consulted.
        case engine::TouchPhase::Stationary:
            if (IsPointerOverUI() || !_isPointerDown) return;
            GameLogs::GameDebug::Log<MetaInputLogs>("OnHoldHandler");
            _onHold.Raise(p);
            return;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            // Cleared without a UI test, so a finger lifted over the UI still ends its press.
            _isPointerDown = false;
            GameLogs::GameDebug::Log<MetaInputLogs>("OnPointerUpHandler");
            _onPointerUp.Raise(p);
            return;
    }
}

}  // namespace Meta::MetaInput::Services
