#pragma once

#include "Meta/Shop/Data/ChestState.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Meta::Shop::View {

/// A chest card's main button: one face per state (the cooldown and hard faces are optional).
class ChestOpenButton final : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> openFreeRoot;
    engine::Handle<engine::GameObject> openRvRoot;
    engine::Handle<engine::GameObject> rVCooldownRoot;
    engine::Handle<engine::ui::Text> rVCooldownLabel;
    engine::Handle<engine::GameObject> openHardRoot;
    engine::Handle<engine::ui::Text> hardLabel;

    bool Interactable() const { return button && button->Interactable(); }
    void SetInteractable(bool value) {
        if (button) button->SetInteractable(value);
    }
    /// The payload is the price for OpenForHard and the seconds left for RVCooldown.
    void UpdateView(Data::ChestState state, double payload);
    Data::ChestState State() const { return _state; }

private:
    Data::ChestState _state = Data::ChestState::OpenFree;
};

}  // namespace Meta::Shop::View
