/*
 * Puts the abbreviated hard price on the destroy button, with no word or icon around it.
 */
#include "Meta/LobbyPlanetPopup/View/DestroyPlanetInfoView.h"

#include "Utils/AbbreviationUtility.h"

namespace Meta::LobbyPlanetPopup::View {

void DestroyPlanetInfoView::Show(double hardCost) {
    if (auto* label = costLabel.Get()) label->SetText(Utils::AbbreviationUtility::AbbreviateNumber(hardCost));
}

}  // namespace Meta::LobbyPlanetPopup::View
