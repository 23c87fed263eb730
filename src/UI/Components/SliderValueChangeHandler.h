#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace UI::Components {

/// Shows a slider's value as a number.
class SliderValueChangeHandler : public engine::Component {
public:
    /// Defaults to the text on the same object.
    engine::Handle<engine::ui::Text> textField;

    /// The number's shortest round-trip form in the invariant culture ("0.5", "3").
    void SetValue(float value);

protected:
    void Awake() override {
        if (!textField) textField = GetComponent<engine::ui::Text>();
    }
};

}  // namespace UI::Components
