/*
 * Writes the unlock price onto the buy button, with the soft currency icon in front of the number
 * if a provider was set before Show.
 */
#include "Meta/LobbyPlanetPopup/View/LockedPlanetInfoView.h"

#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "Utils/AbbreviationUtility.h"

#include <string>
#include <utility>

namespace Meta::LobbyPlanetPopup::View {

void LockedPlanetInfoView::SetIconTextProvider(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons) {
    _icons = std::move(icons);
}

// The caption is "UNLOCK ", icon and abbreviated cost; a null provider just drops the icon.
void LockedPlanetInfoView::Show(double softCost) {
    if (auto* label = costLabel.Get())
        label->SetText("UNLOCK " + (_icons ? _icons->GetSoftIconText() : std::string()) +
                       Utils::AbbreviationUtility::AbbreviateNumber(softCost));
}

}  // namespace Meta::LobbyPlanetPopup::View
