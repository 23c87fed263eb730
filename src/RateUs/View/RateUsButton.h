#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Button.h"

namespace RateUs::View {

/// A button that also reports pointer enter, down and up, so a row of them can be
/// pressed and slid along.
class RateUsButton final : public engine::ui::Button {
public:
    core::Event<>& OnButtonEnter() { return _onButtonEnter; }
    core::Event<>& OnButtonDown() { return _onButtonDown; }
    core::Event<>& OnButtonUp() { return _onButtonUp; }

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

private:
    core::Event<> _onButtonEnter;
    core::Event<> _onButtonDown;
    core::Event<> _onButtonUp;
};

}  // namespace RateUs::View
