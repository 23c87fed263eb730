/*
 * Waits for the player to buy the talent on the info panel. Two subscriptions work together: the
 * click stores a talent's id in _clicked, and the unlock completes the step only if it carries
 * that same id. Run sets up the highlight, the button and the hand; End and OnDispose take them
 * down through Undo, but only OnDispose also lifts the locks on the lobby and the tree.
 */
#include "Meta/Tutorials/Scenarios/UpgradeFuel/UpgradeFuelStep.h"

#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

UpgradeFuelStep::UpgradeFuelStep(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                                 std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                 std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                 std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                                 std::shared_ptr<Talents::Services::TalentsActionTransmitter> talentActions,
                                 std::shared_ptr<Talents::Services::TalentsService> talentsService)
    : TutorialStepBase(std::move(config)), _talents(std::move(talents)), _lobby(std::move(lobby)),
      _shade(std::move(shade)), _hudFactory(std::move(hudFactory)), _talentActions(std::move(talentActions)),
      _talentsService(std::move(talentsService)) {
    // Runs after the moves, so it tests the members. The config goes to the base and is not tested
    // here.
    if (!_talents || !_lobby || !_shade || !_hudFactory || !_talentActions || !_talentsService)
        throw std::invalid_argument("UpgradeFuelStep needs the talents window and service, the lobby and the shade");
}

void UpgradeFuelStep::Run() {
    TutorialStepBase::Run();
    _setUp = true;
    // The click is heard before the purchase runs, and the purchase reports its success.
    Keep(_talentActions->OnBuyTalentClick().Subscribe([this](const std::string& id) { _clicked = id; }));
    Keep(_talentsService->OnTalentUnlocked().Subscribe(
        [this](const std::string& id, const Talents::Services::TalentsService::Level&) {
            // After a click on talent A, an unlock of B is ignored and an unlock of A completes
            // the step. The test for empty keeps an unlock that no click came before from
            // counting.
            if (!_clicked.empty() && id == _clicked) SetCompleted();
        }));
    _area = _talents->GetInfoPanelHighlight();
    // There is no FadeIn, because this tutorial's TalentClickStep keeps its shade; only the
    // highlight moves on to the info panel.
    _shade->Highlight(_area.Get());
    // The subscriptions are already in place when the button opens, so the first click cannot be
    // missed.
    _talents->MakeBuyButtonInteractable(true);
    _click = _hudFactory->CreateClickAnimation(_talents->GetInfoPanelBuyButtonTutorialClickAnchor());
    if (auto* click = _click.Get()) click->Run();
}

void UpgradeFuelStep::End() {
    // The locks are left on here on purpose of the order of steps: TalentTreeZoomStep comes later
    // and lifts them when it ends.
    TutorialStepBase::End();
    Undo();
}

void UpgradeFuelStep::OnDispose() {
    // A disposed step cannot count on a later one to lift the locks, so it does so itself. The
    // flag has to be read before Undo, which clears it; after a normal End it is already false and
    // nothing happens.
    if (_setUp) {
        _talents->MakeScrollable(true);
        _talents->MakeInteractable(true);
        _lobby->MakeInteractive(true);
    }
    Undo();
}

void UpgradeFuelStep::Undo() {
    // Lets the cleanup run once for each Run, whether End, OnDispose or both call it.
    if (!std::exchange(_setUp, false)) return;
    _shade->FadeOut();
    _shade->NoHighlight(_area.Get());
    _area = {};
    if (auto* click = _click.Get()) click->Dispose();
    _click = {};
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
