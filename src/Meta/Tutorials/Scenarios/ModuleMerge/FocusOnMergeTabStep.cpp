/*
 * Directs the player to the merge tab of the modules window. Run locks the lobby and the window,
 * frees the tab, sets up a fading hand and the shade, then subscribes to the merge tab event,
 * which completes the step. End lifts the locks, fades the shade out and removes hand and
 * highlight. The tab and hand are kept in handles between the two.
 */
#include "Meta/Tutorials/Scenarios/ModuleMerge/FocusOnMergeTabStep.h"

#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "platform/ui/Button.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleMerge {

FocusOnMergeTabStep::FocusOnMergeTabStep(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                                         std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                         std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                                         std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> actions,
                                         std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                         std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory)
    : TutorialStepBase(std::move(config)), _lobby(std::move(lobby)), _modules(std::move(modules)),
      _actions(std::move(actions)), _shade(std::move(shade)), _hudFactory(std::move(hudFactory)) {
    if (!_lobby || !_modules || !_actions || !_shade || !_hudFactory)
        throw std::invalid_argument(
            "FocusOnMergeTabStep needs the lobby, the modules window, the shade and the HUD factory");
}

void FocusOnMergeTabStep::Run() {
    TutorialStepBase::Run();
    _lobby->MakeInteractive(false);
    _modules->MakeInteractive(false);
    // Must follow the line above, which locks the tab along with the window.
    _modules->MakeMergeTabInteractive(true);
    // Kept because End has to take the highlight off the same tab.
    _tab = _modules->GetMergeTab();
    _hand = _hudFactory->CreateClickAnimation(_modules->GetMergeTabClickAnchor());
    // Without an animation the step still works: the tab is highlighted and can be tapped all the
    // same.
    if (auto* hand = _hand.Get()) {
        // Pointer, angles and fade are set before the hand's Run, so that it starts with them.
        hand->ReversePointer();
        hand->StartAngle = Config().ClickAnimationStartAngle;
        hand->EndAngle = Config().ClickAnimationEndAngle;
        hand->FadeInFromZero(Config().ClickAnimationFadeDuration);
        hand->Run();
    }
    _shade->FadeIn();
    _shade->Highlight(_tab.Get());
    _shade->Ignore(_hand.Get());
    // The event brings no argument to check, unlike a card tap: each merge tab click completes the
    // step.
    Keep(_actions->OnMergeTabClick.Subscribe([this] { SetCompleted(); }));
}

void FocusOnMergeTabStep::End() {
    TutorialStepBase::End();
    // Both locks set by Run are lifted here, whether or not the tab was tapped.
    _lobby->MakeInteractive(true);
    _modules->MakeInteractive(true);
    _shade->FadeOut();
    _shade->NoHighlight(_tab.Get());
    if (auto* hand = _hand.Get()) hand->Dispose();
    _hand = {};
}

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
