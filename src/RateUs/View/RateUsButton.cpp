/*
 * Passes each pointer event to the base button first and then raises its own, so listeners run
 * after the base handling.
 */
#include "RateUs/View/RateUsButton.h"

namespace RateUs::View {

void RateUsButton::OnPointerEnter(engine::ui::PointerEventData& e) {
    Button::OnPointerEnter(e);
    _onButtonEnter.Raise();
}

void RateUsButton::OnPointerDown(engine::ui::PointerEventData& e) {
    Button::OnPointerDown(e);
    _onButtonDown.Raise();
}

void RateUsButton::OnPointerUp(engine::ui::PointerEventData& e) {
    Button::OnPointerUp(e);
    _onButtonUp.Raise();
}

}  // namespace RateUs::View
