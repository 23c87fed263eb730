/*
 * Specialises the generic step that points at a lobby feature for the Craft button. The base class
 * does the pointing and asks FeatureType for its target; End adds a lock on the lobby that holds
 * over the following steps until FinishMeltingStep lifts it.
 */
#pragma once

#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"

#include <memory>
#include <utility>

namespace Meta::Tutorials::Scenarios::Melting {

/// Points at the lobby's Craft button, which opens the inventory with its melting tab; the
/// lobby stays locked for the windows it leads to.
class FocusOnMeltingMechanicStep final : public Steps::FocusOnMechanicStep<Configs::MeltingTutorialConfig> {
public:
    // The lobby is copied into the base and moved only into the member. The base is built first,
    // so moving it there would leave _lobby null and End would crash.
    FocusOnMeltingMechanicStep(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                               std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                               std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                               std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                               std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                               std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map)
        : FocusOnMechanicStep(std::move(config), std::move(shade), std::move(hudFactory), std::move(lobbyActions),
                              lobby, std::move(map)),
          _lobby(std::move(lobby)) {}

    void End() override {
        FocusOnMechanicStep::End();
        // Runs after the base's End, so the lobby is locked whatever state the base leaves it in.
        _lobby->MakeInteractive(false);
    }

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Craft; }

private:
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
};

}  // namespace Meta::Tutorials::Scenarios::Melting
