/*
 * Completes once the talents window is off the screen, and nudges a lingering player with a hand
 * on the exit button. Run and Tick both test the window through CheckClosed; Tick also counts
 * _exitTimer down by frame time and calls ShowHand when it runs out. End and OnDispose both remove
 * the hand through DisposeHand.
 */
#include "Meta/Tutorials/Steps/FocusOnTalentWindowExitStep.h"

#include "GameTime/Services/TimeService.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

FocusOnTalentWindowExitStep::FocusOnTalentWindowExitStep(
    std::shared_ptr<Configs::TutorialConfig> config, std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
    std::shared_ptr<GameTime::Services::TimeService> time, std::shared_ptr<Hud::Services::TutorialShadeService> shade)
    : TutorialStepBase(std::move(config)), _hudFactory(std::move(hudFactory)), _talents(std::move(talents)),
      _time(std::move(time)), _shade(std::move(shade)) {
    if (!_hudFactory || !_talents || !_time || !_shade)
        throw std::invalid_argument(
            "FocusOnTalentWindowExitStep needs the HUD factory, the talents window, the time and the shade");
}

void FocusOnTalentWindowExitStep::Run() {
    TutorialStepBase::Run();
    // A window that is already closed completes the step here, without waiting for a Tick.
    CheckClosed();
}

void FocusOnTalentWindowExitStep::Tick() {
    // With 0.5 s left and frames of 0.3 s, the timer goes to 0.2, then to -0.1, which shows the
    // hand; later Ticks return here.
    if (CheckClosed() || _exitTimer <= 0.f) return;
    _exitTimer -= _time->DeltaTime();
    if (_exitTimer <= 0.f) ShowHand();
}

void FocusOnTalentWindowExitStep::End() {
    TutorialStepBase::End();
    DisposeHand();
}

void FocusOnTalentWindowExitStep::OnDispose() { DisposeHand(); }

void FocusOnTalentWindowExitStep::DisposeHand() {
    if (auto* hand = _hand.Get()) hand->Dispose();
    // The emptied handle makes a second call do nothing, as when OnDispose follows End.
    _hand = {};
}

bool FocusOnTalentWindowExitStep::CheckClosed() {
    if (!_talents->IsTalentsWindowOnScreen()) SetCompleted();
    return Completed();
}

void FocusOnTalentWindowExitStep::ShowHand() {
    if (_handShown) return;
    _handShown = true;
    _hand = _hudFactory->CreateClickAnimation(_talents->GetExitButtonTutorialClickAnchor());
    auto* hand = _hand.Get();
    if (!hand) return;
    hand->EndAngle = -60.f;
    hand->ReversePointer();
    hand->Run();
    _shade->Ignore(hand);
}

}  // namespace Meta::Tutorials::Steps
