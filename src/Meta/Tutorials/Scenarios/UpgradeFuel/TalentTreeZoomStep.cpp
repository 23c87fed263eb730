/*
 * Shows the talents tree at another scale for a while and brings it back, timed by delays that
 * match the tweens. Run starts Sequence, which completes the step at its end; End and OnDispose
 * share Undo, which kills a zoom still in flight and gives the controls back.
 */
#include "Meta/Tutorials/Scenarios/UpgradeFuel/TalentTreeZoomStep.h"

#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

TalentTreeZoomStep::TalentTreeZoomStep(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                                       std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                                       std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby)
    : TutorialStepBase(std::move(config)), _talents(std::move(talents)), _lobby(std::move(lobby)) {
    if (!_talents || !_lobby) throw std::invalid_argument("TalentTreeZoomStep needs the talents window and the lobby");
}

void TalentTreeZoomStep::Run() {
    TutorialStepBase::Run();
    // From here on Undo has something to give back, even if the step ends during the first delay.
    _setUp = true;
    Sequence(StepToken()).Forget();
}

tasks::Task<void> TalentTreeZoomStep::Sequence(tasks::CancellationToken token) {
    const auto& c = Config();
    co_await tasks::Delay(c.ZoomDelay, token);
    // Kept in a member, so that Undo can reach the tween when the step ends in the middle of it.
    _zoom = _talents->ZoomTalentsTree(c.ZoomScale, c.ZoomDuration);
    // The zoom call does not wait for its tween, so its duration is waited out here before the
    // hold begins. With a zoom of 1 and a hold of 2, the way back starts 3 after the zoom did.
    co_await tasks::Delay(c.ZoomDuration, token);
    co_await tasks::Delay(c.ResetDelay, token);
    // Scale 1 is the tree's normal size. The new tween takes the place of the first, whose time is
    // up.
    _zoom = _talents->ZoomTalentsTree(1.f, c.ResetDuration);
    co_await tasks::Delay(c.ResetDuration, token);
    SetCompleted();
}

void TalentTreeZoomStep::End() {
    TutorialStepBase::End();
    Undo();
}

void TalentTreeZoomStep::OnDispose() { Undo(); }

void TalentTreeZoomStep::Undo() {
    if (!std::exchange(_setUp, false)) return;
    // Takes the tween out of the member before killing it, so that no stale one stays behind.
    std::exchange(_zoom, {}).Kill();
    // Locks from earlier steps, not from this one: UpgradeFuelStep leaves them on when it ends,
    // and they are lifted here.
    _lobby->MakeInteractive(true);
    _talents->MakeScrollable(true);
    _talents->MakeInteractable(true);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
