/*
 * Guides the player to one lobby button, chosen by the derived step through FeatureType. Run finds
 * the button's highlight area and click anchor, locks map and lobby, reopens the one button, and
 * only then listens for clicks and starts the hand. The lobby reports clicks on its mechanic
 * buttons through one shared event, so the step filters them by feature. End reverses the shade,
 * the hand, the pulse and the map lock, using the handles Run stored.
 */
#pragma once

#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Points the player at one lobby mechanic button: the lobby and the map are locked but
/// for that button, which pulses in a hole of the shade under a tapping hand. Completes on
/// a click of that button; End takes the shade, the hand and the pulse away and unlocks
/// the map, while the lobby stays locked for the window the button opens.
template <class TConfig>
class FocusOnMechanicStep : public Base::TutorialStepBase<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                            std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>>;
    FocusOnMechanicStep(std::shared_ptr<TConfig> config, std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                        std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                        std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                        std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _shade(std::move(shade)),
          _hudFactory(std::move(hudFactory)), _lobbyActions(std::move(lobbyActions)), _lobby(std::move(lobby)),
          _map(std::move(map)) {
        // Checked once here, so Run and End use all five without further tests; the derived
        // FocusOnMechanicWithDialogueStep relies on this for its own copies of the shade and the
        // lobby.
        if (!_shade || !_hudFactory || !_lobbyActions || !_lobby || !_map)
            throw std::invalid_argument("FocusOnMechanicStep needs the shade, the HUD factory, the lobby and the map");
    }

    void Run() override {
        Base::TutorialStepBase<TConfig>::Run();
        const LockButton::FeatureType feature = FeatureType();
        _area = _lobby->GetMechanicButtonHighlight(feature);
        _click = _hudFactory->CreateClickAnimation(_lobby->GetMechanicButtonClickAnchor(feature));
        _map->MakeInteractive(false);
        // Has to come before the next line: locking the lobby after opening the button would lock
        // that button again.
        _lobby->MakeInteractive(false);
        _lobby->MakeInteractiveMechanic(feature, true);
        _lobby->RunPulsationOnMechanic(feature, true);
        _shade->FadeIn();
        _shade->Highlight(_area.Get());
        _shade->Ignore(_click.Get());
        // The event carries the clicked feature. If the step points at button A, a click reported
        // for B changes nothing and the step goes on waiting.
        this->Keep(_lobbyActions->OnMechanicsButtonClick().Subscribe([this](LockButton::FeatureType clicked) {
            if (clicked == FeatureType()) this->SetCompleted();
        }));
        // Comes last, when the locks, the shade and the listener are in place, so an override of
        // RunClickAnimation finds the scene ready. It is not called when there is no hand.
        if (auto* click = _click.Get()) RunClickAnimation(*click);
    }

    void End() override {
        Base::TutorialStepBase<TConfig>::End();
        _shade->FadeOut();
        // Passes the stored area instead of looking it up again, so the hole that closes is the
        // one Run opened.
        _shade->NoHighlight(_area.Get());
        if (auto* click = _click.Get()) click->Dispose();
        // Emptied after the disposal, so a repeated End finds no hand to dispose again.
        _click = {};
        _map->MakeInteractive(true);
        // Pairs with the call in Run; without it the button would go on pulsing after the step.
        _lobby->RunPulsationOnMechanic(FeatureType(), false);
    }

protected:
    // Must give the same value for the whole step. Run, the click filter and End each ask again,
    // so a changed answer would make the step ignore its own button or stop the pulse on another
    // one. The method hides the type of the same name, which is why the type is written with its
    // namespace.
    virtual LockButton::FeatureType FeatureType() const = 0;
    // An override replaces the start of the animation, so it has to call Run on it or start it in
    // its own way.
    virtual void RunClickAnimation(Hud::View::TutorialClickAnimation& animation) { animation.Run(); }

private:
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> _lobbyActions;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> _map;
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
};

}  // namespace Meta::Tutorials::Steps
