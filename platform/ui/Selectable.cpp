/*
 * Derives a state from the interactable flag, the canvas groups and the pointer flags, and fades
 * the target graphic's tint to that state's colour. Pointer handlers only set flags. Update
 * compares the current state with the last one shown, so a change in a canvas group is picked up
 * without any notification.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace engine::ui {

void Selectable::Awake() {
    // A target chosen beforehand is kept.
    if (!_target) _target = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    // Otherwise a control switched off while held would show as pressed when switched on again.
    if (!v) _pressed = false;
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides pressed, and pressed hides highlighted.
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (_hovered) return State::Highlighted;
    return State::Normal;
}

Color Selectable::StateColor(State s) const {
    Color c = _colors.normalColor;
    switch (s) {
        case State::Normal:
            c = _colors.normalColor;
            break;
        case State::Highlighted:
            c = _colors.highlightedColor;
            break;
        case State::Pressed:
            c = _colors.pressedColor;
            break;
        case State::Disabled:
            c = _colors.disabledColor;
            break;
    }
    return c * _colors.colorMultiplier;
}

void Selectable::OnEnable() { ApplyStateInstantly(); }

void Selectable::OnDisable() {
    // A release or exit may not arrive while disabled, so no flag is carried over. White leaves
    // the graphic's own colour unchanged.
    _pressed = _hovered = false;
    if (Graphic* g = _target.Get(); g && _transition == Transition::ColorTint) g->SetTint(Color::White());
}

void Selectable::ApplyStateInstantly() {
    _shownState = CurrentState();
    // Marks the fade as finished: the next Update gets t = 1, so the old _fadeFrom has no weight.
    _fadeTime = _colors.fadeDuration;
    if (Graphic* g = _target.Get(); g && _transition == Transition::ColorTint) g->SetTint(StateColor(_shownState));
}

void Selectable::Update() {
    Graphic* g = _target.Get();
    if (!g || _transition != Transition::ColorTint) return;
    const State s = CurrentState();
    if (s != _shownState) {
        _shownState = s;
        // Starts from the tint on show, so interrupting a fade causes no jump.
        _fadeFrom = g->Tint();
        _fadeTime = 0;
    }
    // Unscaled: a paused game still answers touches.
    _fadeTime += Time::UnscaledDeltaTime();
    // With a duration of 0.1, 0.025 seconds give t = 0.25. A duration of zero switches at once and
    // avoids the division.
    const float t = _colors.fadeDuration > 0 ? std::min(1.f, _fadeTime / _colors.fadeDuration) : 1.f;
    g->SetTint(Color::Lerp(_fadeFrom, StateColor(s), t));
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) { _pressed = false; }

void Selectable::OnPointerEnter(PointerEventData&) { _hovered = true; }

void Selectable::OnPointerExit(PointerEventData&) { _hovered = false; }

}  // namespace engine::ui
