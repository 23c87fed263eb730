/*
 * Relays taps from the view Configure was last given; the old subscriptions go first, so
 * configuring again does not relay one tap twice.
 */
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"

#include "Meta/Lobby/View/LobbyWindowView.h"

namespace Meta::Lobby::Services {

using LockButton::FeatureType;

void LobbyActionTransmitter::Configure(View::LobbyWindowView& view) {
    _subscriptions.clear();
    for (auto* button : {&view.talentsButton, &view.inventoryButton, &view.modulesButton, &view.shopButton}) {
        _subscriptions.push_back(button->OnClick().Subscribe([this](FeatureType type, bool locked) {
            // The flag is also true for a button that is not enabled.
            if (!locked) _onMechanicsButtonClick.Raise(type);
        }));
    }
    _subscriptions.push_back(view.PlayButtonListener().Subscribe([this] { _onPlayButtonClick.Raise(); }));
}

}  // namespace Meta::Lobby::Services
