/*
 * Writes the price on the button's label through InvariantNumber, doing nothing when the label is
 * unset.
 */
#include "Meta/Shop/View/ChestBuyWithHardButton.h"

#include "Utils/InvariantNumber.h"

namespace Meta::Shop::View {

void ChestBuyWithHardButton::UpdateView(double value) {
    if (auto* label = hardLabel.Get()) label->SetText(::Utils::InvariantNumber::General(value));
}

}  // namespace Meta::Shop::View
