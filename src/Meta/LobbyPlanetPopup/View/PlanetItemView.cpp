/*
 * Fills one row of the resource list and formats its amounts; the multiplied amount is always
 * written but shown or hidden separately.
 */
#include "Meta/LobbyPlanetPopup/View/PlanetItemView.h"

#include "Utils/AbbreviationUtility.h"
#include "platform/engine/GameObject.h"

namespace Meta::LobbyPlanetPopup::View {

// With the format "x{0}" and the number "5" the result is "x5". If the mark is missing the number
// is appended, so it is never lost.
std::string PlanetItemView::AmountText(const std::string& format, double amount) {
    const std::string number = Utils::AbbreviationUtility::AbbreviateNumber(amount);
    std::string text = format;
    const auto at = text.find("{0}");
    if (at == std::string::npos) return text + number;
    return text.replace(at, 3, number);
}

void PlanetItemView::Show(const Data::PlanetItemViewData& data) {
    if (auto* image = icon.Get()) image->SetSprite(data.ItemIcon);
    if (auto* label = nameLabel.Get()) label->SetText(data.ItemName);
    // One format serves both amounts, so they can't differ in unit.
    const std::string& format = data.IsPercentageFormat ? percentageFormat : amountFormat;
    if (auto* label = amountLabel.Get()) label->SetText(AmountText(format, data.ItemAmount));
    if (auto* label = multiplierAmountLabel.Get()) label->SetText(AmountText(format, data.MultiplierItemAmount));
}

// Leaves the text alone, so it can be called before or after Show.
void PlanetItemView::SetMultiplierVisible(bool visible) {
    if (auto* label = multiplierAmountLabel.Get()) label->GetGameObject()->SetActive(visible);
}

}  // namespace Meta::LobbyPlanetPopup::View
