/*
 * Pushes lobby state into the window's widgets: button data, wallet totals, planet text, Play's
 * interactability and the gift. Handles are resolved at the moment of use and a null result is
 * skipped, so a setter leaves an unbound widget alone. Lock notifications and badges go through
 * FeatureButtons() and are matched by feature type.
 */
#include "Meta/Lobby/View/LobbyWindowView.h"

#include "platform/engine/GameObject.h"

#include <cmath>

namespace Meta::Lobby::View {

void LobbyWindowView::UpdateFeatureButtons(const Data::FeatureLobbyButtonViewDatas& datas) {
    boostersButton.UpdateView(datas.Hud.BoostersData);
    missionsButton.UpdateView(datas.Hud.MissionsData);
    talentsButton.UpdateView(datas.Bottom.TalentsData);
    shuttlesButton.UpdateView(datas.Bottom.ShuttlesData);
    lobbyButton.UpdateView(datas.Bottom.LobbyData);
    modulesButton.UpdateView(datas.Bottom.ModulesData);
    // The inventory button is fed from CraftData; the two names mean the same slot here.
    inventoryButton.UpdateView(datas.Bottom.CraftData);
    shopButton.UpdateView(datas.Top.ShopData);
    settingsButton.UpdateView(datas.Top.SettingsData);
}

void LobbyWindowView::SetCurrencies(double soft, double hard) {
    // Rounded down, so a fraction never shows as a unit the player lacks: 99.9 reads 99.
    if (auto* label = softText.Get()) label->SetText(std::to_string(static_cast<long long>(std::floor(soft))));
    if (auto* label = hardText.Get()) label->SetText(std::to_string(static_cast<long long>(std::floor(hard))));
}

void LobbyWindowView::SetPlanetText(const std::string& text) {
    if (auto* label = planetText.Get()) label->SetText(text);
}

void LobbyWindowView::SetPlayInteractable(bool interactable) {
    if (auto* button = playButton.Get()) button->SetInteractable(interactable);
}

void LobbyWindowView::SetGiftVisible(bool visible) {
    if (auto* gift = giftView.Get()) {
        // A shown gift is not popped in again.
        if (!visible)
            gift->Hide();
        else if (!gift->IsShown())
            gift->Show();
        // With a gift view, visibility is left to it; toggling the button's object below is the
        // fallback without one.
        return;
    }
    if (auto* button = giftButton.Get()) button->GetGameObject()->SetActive(visible);
}

void LobbyWindowView::ShowLockNotification(LockButton::FeatureType type) {
    for (auto* button : FeatureButtons())
        if (button->featureType == type) button->ShowLockNotification();
}

void LobbyWindowView::SetFeatureBadge(LockButton::FeatureType type, bool active) {
    // No early exit: buttons that share a type all get the badge.
    for (auto* button : FeatureButtons())
        if (button->featureType == type) button->SetAnnouncement(active);
}

}  // namespace Meta::Lobby::View
