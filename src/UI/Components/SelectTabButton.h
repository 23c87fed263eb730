#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

#include <cstdint>

namespace UI::Components {

/// One tab of a tab bar; a click reports which tab it was.
class SelectTabButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    int32_t index = 0;
    core::Event<SelectTabButton*> OnClick;

    engine::ui::Button* Button() const { return button.Get(); }
    int32_t Index() const { return index; }

protected:
    void Awake() override;
    /// Drops every listener added at run time; the template's own listeners stay.
    void OnDestroy() override;
};

}  // namespace UI::Components
