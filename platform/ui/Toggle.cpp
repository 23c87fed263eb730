/*
 * Holds an on/off state and mirrors it onto the enabled flag of a graphic.
 */
#include "platform/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    // State and graphic change before the event, so listeners already see the new value.
    SetIsOnWithoutNotify(on);
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    UpdateGraphic();
}

void Toggle::SetCheckGraphic(Graphic* g) {
    _graphic = g;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine::ui
