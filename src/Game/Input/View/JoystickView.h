#pragma once

#include "Game/Input/View/JoystickState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Game::Input::View {

/// The floating on-screen joystick: appears where a finger lands, its knob follows
/// the drag, and it fades away when the finger lifts.
class JoystickView final : public engine::Component {
public:
    static constexpr float FadeDuration = 0.1f;

    /// Editor data. The joystick's rectangle is placed in canvas units from its anchor,
    /// so its anchors sit at the canvas's bottom-left corner.
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> joystickTransform;
    engine::Handle<engine::ui::RectTransform> knobTransform;
    float knobOffsetRadius = 128.f;

    /// Fades in at a screen position (pixels); only while enabled.
    void Show(engine::Vector2 screenPosition);
    /// Fades out with the knob going home; at once while disabled.
    void Hide();
    /// Knob offset for a joystick value (length 0 to 1).
    void Movement(engine::Vector2 value);
    void EnableView();
    /// Hides, then ignores Show until EnableView.
    void DisableView();

    JoystickState State() const { return _state; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float ScaleFactor() const;
    void KillTweens();

    tween::Tween _showTween;
    tween::Tween _hideTween;
    tween::Tween _moveToStartKnobTween;
    engine::Handle<engine::ui::Canvas> _canvas;
    JoystickState _state = JoystickState::Enabled;
};

}  // namespace Game::Input::View
