#pragma once

#include "Meta/Lobby/Data/FeatureLobbyButtonViewData.h"
#include "Meta/Lobby/View/FeatureLobbyButton.h"
#include "Meta/Lobby/View/LobbyTutorialElements.h"
#include "Meta/Offers/View/GiftView.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace engine {
class Transform;
}

namespace Meta::Lobby::View {

/// The lobby's window: the wallet, the feature buttons, the gift button and Play.
class LobbyWindowView : public Windows::Common::BaseWindow {
public:
    engine::Handle<engine::ui::Button> playButton;
    engine::Handle<engine::ui::Button> giftButton;
    /// On the gift button: its animation, its countdown and its taps.
    engine::Handle<Offers::View::GiftView> giftView;
    engine::Handle<engine::ui::Text> planetText;
    engine::Handle<engine::ui::Text> softText;
    engine::Handle<engine::ui::Text> hardText;
    engine::Transform* softRoot = nullptr;
    engine::Transform* hardRoot = nullptr;

    // HUD, then bottom, then top: the order the panels are refreshed and registered in.
    FeatureLobbyButton boostersButton, missionsButton;
    FeatureLobbyButton talentsButton, shuttlesButton, lobbyButton, modulesButton, inventoryButton;
    FeatureLobbyButton shopButton, settingsButton;

    LobbyTutorialElements tutorialElements;

    std::array<FeatureLobbyButton*, 9> FeatureButtons() {
        return {&boostersButton, &missionsButton,  &talentsButton, &shuttlesButton, &lobbyButton,
                &modulesButton,  &inventoryButton, &shopButton,    &settingsButton};
    }
    /// The buttons that unlock presentations fly to, HUD, bottom, then top.
    std::array<FeatureLobbyButton*, 6> PresentationButtons() {
        return {&boostersButton, &talentsButton, &shuttlesButton, &modulesButton, &inventoryButton, &shopButton};
    }

    void UpdateFeatureButtons(const Data::FeatureLobbyButtonViewDatas& datas);
    void SetCurrencies(double soft, double hard);
    void SetPlanetText(const std::string& text);
    void SetPlayInteractable(bool interactable);
    void SetGiftVisible(bool visible);
    /// Shows the lock notification of every button of the feature that has one.
    void ShowLockNotification(LockButton::FeatureType type);
    /// The badge of every button of the feature.
    void SetFeatureBadge(LockButton::FeatureType type, bool active);

    /// Raised on every tap of the Play button.
    core::Event<>& PlayButtonListener() { return _playButtonListener; }
    void CallPlayButtonEvent() { _playButtonListener.Raise(); }
    core::Event<>& GiftButtonListener() { return _giftButtonListener; }
    void CallGiftButtonEvent() { _giftButtonListener.Raise(); }

private:
    core::Event<> _playButtonListener;
    core::Event<> _giftButtonListener;
};

}  // namespace Meta::Lobby::View
