#include "Meta/Lobby/View/LobbyWindowView.h"

#include "Utils/EnumTable.h"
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
    inventoryButton.UpdateView(datas.Bottom.CraftData);
    shopButton.UpdateView(datas.Top.ShopData);
    settingsButton.UpdateView(datas.Top.SettingsData);
}

void LobbyWindowView::SetCurrencies(double soft, double hard) {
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
    if (auto* button = giftButton.Get()) button->GetGameObject()->SetActive(visible);
}

void LobbyWindowView::ShowLockNotification(LockButton::FeatureType type) {
    if (auto* label = lockNotificationText.Get()) {
        const auto* name = Utils::EnumTable<LockButton::FeatureType>::Get().Find(type);
        label->SetText((name ? std::string(*name) : std::string("Feature")) + " is locked");
        label->GetGameObject()->SetActive(true);
    }
}

}  // namespace Meta::Lobby::View
