/*
 * Writes the replay price onto the hard-start button and hands the two destroy flags to the
 * destroy button. The price text reads the icon provider, so SetIconTextProvider has to come
 * before Show for the icon to appear.
 */
#include "Meta/LobbyPlanetPopup/View/CompletedPlanetInfoView.h"

#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "Utils/AbbreviationUtility.h"

#include <utility>

namespace Meta::LobbyPlanetPopup::View {

void CompletedPlanetInfoView::SetIconTextProvider(
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons) {
    _icons = std::move(icons);
}

void CompletedPlanetInfoView::Show(double hardCost, bool destroyVisible, bool destroyInteractable) {
    // With no provider the icon part is empty, and the caption is "PLAY " followed directly by the
    // abbreviated number.
    if (auto* label = hardCostLabel.Get())
        label->SetText("PLAY " + (_icons ? _icons->GetHardIconText() : std::string()) +
                       Utils::AbbreviationUtility::AbbreviateNumber(hardCost));
    if (auto* button = destroyButton.Get()) button->SetState(destroyVisible, destroyInteractable);
}

}  // namespace Meta::LobbyPlanetPopup::View
