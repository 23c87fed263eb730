#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

/// An on/off switch: a tap flips it; its check graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* g);
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& e) override;

private:
    void UpdateGraphic();

    bool _isOn = true;
    Handle<Graphic> _graphic;
    UiEvent<bool> _onValueChanged;
};

}  // namespace engine::ui
