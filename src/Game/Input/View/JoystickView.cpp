/*
 * Drives the on-screen joystick: Show places it at the touch and fades it in, Movement offsets the
 * knob, and Hide fades it out while the knob returns to the centre. Show and Hide kill the stored
 * tweens first, so that two fades never compete for the same alpha.
 */
#include "Game/Input/View/JoystickView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTweens.h"

namespace Game::Input::View {

void JoystickView::Awake() {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0.f);
    _canvas = GetGameObject()->GetComponentInParent<engine::ui::Canvas>();
    _state = JoystickState::Enabled;
    KillTweens();
}

// A tween still running could otherwise outlive the objects it animates.
void JoystickView::OnDestroy() { KillTweens(); }

void JoystickView::Show(engine::Vector2 screenPosition) {
    if (_state != JoystickState::Enabled) return;
    KillTweens();
    // Converts screen pixels to canvas units: at a scale of 2, a touch at (400, 600) places the
    // joystick at (200, 300).
    if (auto* rect = joystickTransform.Get()) rect->SetAnchoredPosition(screenPosition / ScaleFactor());
    _showTween = engine::ui::UiTweens::Fade(canvasGroup.Get(), 1.f, FadeDuration);
}

void JoystickView::Hide() {
    KillTweens();
    if (_state == JoystickState::Enabled) {
        _hideTween = engine::ui::UiTweens::Fade(canvasGroup.Get(), 0.f, FadeDuration);
        _moveToStartKnobTween =
            engine::ui::UiTweens::AnchorPos(knobTransform.Get(), engine::Vector2::Zero(), FadeDuration);
        return;
    }
    if (auto* knob = knobTransform.Get()) knob->SetAnchoredPosition(engine::Vector2::Zero());
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0.f);
}

void JoystickView::Movement(engine::Vector2 value) {
    // DeviceInputSystem passes a value no longer than 1, so the knob moves at most
    // knobOffsetRadius / ScaleFactor() from the centre.
    if (auto* knob = knobTransform.Get()) knob->SetAnchoredPosition(value / ScaleFactor() * knobOffsetRadius);
}

void JoystickView::EnableView() {
    _state = JoystickState::Enabled;
    KillTweens();
}

// Hide has to come before the state change: while the view is still Enabled it fades out,
// afterwards it would vanish at once.
void JoystickView::DisableView() {
    Hide();
    _state = JoystickState::Disabled;
}

float JoystickView::ScaleFactor() const {
    // The canvas never reports 0; without one the view is in plain screen pixels.
    const auto* canvas = _canvas.Get();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

void JoystickView::KillTweens() {
    _showTween.Kill();
    _hideTween.Kill();
    _moveToStartKnobTween.Kill();
}

}  // namespace Game::Input::View
