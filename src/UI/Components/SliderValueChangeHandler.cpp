/*
 * Writes each value it is given into the text field, if there is one.
 */
#include "UI/Components/SliderValueChangeHandler.h"

#include "Utils/InvariantNumber.h"

namespace UI::Components {

void SliderValueChangeHandler::SetValue(float value) {
    if (textField) textField->SetText(Utils::InvariantNumber::General(value));
}

}  // namespace UI::Components
