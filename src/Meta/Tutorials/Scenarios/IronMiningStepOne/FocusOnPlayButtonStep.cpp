/*
 * Draws attention to the Play button and waits for it to be tapped. Run subscribes to the click,
 * then starts the shine and the hand; End and OnDispose both take these away through CleanUp. The
 * hand's handle is the only state that passes from Run to CleanUp.
 */
#include "Meta/Tutorials/Scenarios/IronMiningStepOne/FocusOnPlayButtonStep.h"

#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::IronMiningStepOne {

FocusOnPlayButtonStep::FocusOnPlayButtonStep(std::shared_ptr<Configs::IronMiningStepOneTutorialConfig> config,
                                             std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                                             std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                             std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory)
    : TutorialStepBase(std::move(config)), _lobbyActions(std::move(lobbyActions)), _lobby(std::move(lobby)),
      _hudFactory(std::move(hudFactory)) {
    if (!_lobbyActions || !_lobby || !_hudFactory)
        throw std::invalid_argument("FocusOnPlayButtonStep needs the lobby and the HUD factory");
}

void FocusOnPlayButtonStep::Run() {
    TutorialStepBase::Run();
    // Subscribed before the visuals start, so a tap counts even if no hand could be made.
    Keep(_lobbyActions->OnPlayButtonClick().Subscribe([this] { SetCompleted(); }));
    _lobby->RunPlayButtonShine(true);
    _hand = _hudFactory->CreateClickAnimation(_lobby->GetPlayButtonClickAnchor());
    if (auto* hand = _hand.Get()) {
        // The fade is set up before the motion starts, so the hand appears gradually and not at
        // full strength.
        hand->FadeInFromZero(Config().ClickAnimationFadeDuration);
        hand->Run();
    }
}

void FocusOnPlayButtonStep::End() {
    TutorialStepBase::End();
    CleanUp();
}

void FocusOnPlayButtonStep::CleanUp() {
    _lobby->RunPlayButtonShine(false);
    if (auto* hand = _hand.Get()) hand->Dispose();
    // Emptied so that a second CleanUp finds no hand to dispose of.
    _hand = {};
}

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepOne
