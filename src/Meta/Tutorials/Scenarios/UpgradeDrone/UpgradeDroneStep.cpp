/*
 * Walks the player through the purchase on the talent info panel and completes when a talent is
 * unlocked, whichever one it is. Run sets up the shade, the highlight, a hidden hand and the
 * subscription, then starts Sequence, which speaks, waits, and only after that reveals the hand
 * and opens the buy button. End and OnDispose both lead to Undo, and the _setUp flag lets it take
 * effect once for each Run.
 */
#include "Meta/Tutorials/Scenarios/UpgradeDrone/UpgradeDroneStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

UpgradeDroneStep::UpgradeDroneStep(std::shared_ptr<Configs::UpgradeDroneTutorialConfig> config,
                                   std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                   std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                                   std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                   std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                   std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                                   std::shared_ptr<Talents::Services::TalentsService> talentsService)
    : DialogableStep(std::move(config), std::move(dialogues)), _talents(std::move(talents)), _lobby(std::move(lobby)),
      _shade(std::move(shade)), _hudFactory(std::move(hudFactory)), _talentsService(std::move(talentsService)) {
    // The members are tested, not the parameters, which have been moved from by now. The config
    // and the dialogues go to the base and are not checked here.
    if (!_talents || !_lobby || !_shade || !_hudFactory || !_talentsService)
        throw std::invalid_argument("UpgradeDroneStep needs the talents window and service, the lobby and the shade");
}

void UpgradeDroneStep::Run() {
    DialogableStep::Run();
    // Raised before the first change to the screen, so that an End or a dispose from here on
    // undoes even a setup that got only halfway.
    _setUp = true;
    _shade->FadeIn();
    _area = _talents->GetInfoPanelHighlight();
    _shade->Highlight(_area.Get());
    _click = _hudFactory->CreateClickAnimation(_talents->GetInfoPanelBuyButtonTutorialClickAnchor());
    // The hand is created now but stays hidden until Sequence draws it after the delay.
    if (auto* click = _click.Get()) click->Draw(false);
    // Only a purchase that went through reports an unlock.
    Keep(_talentsService->OnTalentUnlocked().Subscribe(
        [this](const std::string&, const Talents::Services::TalentsService::Level&) { SetCompleted(); }));
    // Nobody awaits the task, so Run returns while the sequence may still be waiting; the step's
    // token is what ties it to the step.
    Sequence(StepToken()).Forget();
}

tasks::Task<void> UpgradeDroneStep::Sequence(tasks::CancellationToken token) {
    if (Config().CoreResourceRequirementsDialogue) Say(Config().CoreResourceRequirementsDialogue);
    if (auto* window = Dialogues().GetWindow()) _shade->Ignore(window);
    // Say is not awaited, so the delay counts from the start of the line and not from its end.
    co_await tasks::Delay(Config().BuyButtonClickAnimationDelay, token);
    if (auto* click = _click.Get()) {
        click->Draw(true);
        click->Run();
        _shade->Ignore(click);
    }
    // Opened after the delay and not in Run, so that the button comes alive together with the hand
    // and the shine.
    _talents->MakeBuyButtonInteractable(true);
    _talents->PlayInfoPanelBuyButtonShine(true);
    // The window is fetched again after the wait. The hole covers the whole info panel, not just
    // its buy button.
    if (auto* window = Dialogues().GetWindow())
        if (auto* panel = _talents->GetInfoPanel())
            window->AddRaycastHole(engine::ui::RectTransform::Of(panel->GetGameObject()));
}

void UpgradeDroneStep::End() {
    DialogableStep::End();
    Undo();
}

void UpgradeDroneStep::OnDispose() { Undo(); }

void UpgradeDroneStep::Undo() {
    // Reads the flag and clears it in one go. When End is followed by OnDispose, the first call
    // sees true and cleans up, the second sees false and leaves; a step that was never run touches
    // nothing.
    if (!std::exchange(_setUp, false)) return;
    _shade->FadeOut();
    // The highlight goes too: nothing of the tutorial stays on the panel.
    _shade->NoHighlight(_area.Get());
    // Emptied only after NoHighlight, which needs the area that Run highlighted.
    _area = {};
    Dialogues().Cancel();
    if (auto* click = _click.Get()) click->Dispose();
    _click = {};
    // Run does not set these locks: TalentClickStep turns the lobby off earlier in the tutorial.
    // They are lifted here whether the talent was bought or the step was dropped, or the player
    // would be left with a dead screen.
    _lobby->MakeInteractive(true);
    _talents->MakeScrollable(true);
    _talents->MakeInteractable(true);
    _talents->PlayInfoPanelBuyButtonShine(false);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
