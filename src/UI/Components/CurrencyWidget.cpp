#include "UI/Components/CurrencyWidget.h"

#include "Utils/AbbreviationUtility.h"
#include "Utils/InvariantNumber.h"

namespace UI::Components {

void CurrencyWidget::DrawCurrency(double amount) {
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the coin buffer pays out.
    const double whole = Utils::InvariantNumber::RoundHalfEven(amount);
    if (label) label->SetText(Utils::AbbreviationUtility::AbbreviateNumber(whole));
}

}  // namespace UI::Components
