#include "Meta/Tutorials/Scenarios/UpgradeDrone/TalentClickStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

TalentClickStep::TalentClickStep(std::shared_ptr<Configs::UpgradeDroneTutorialConfig> config,
                                 std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                 std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                 std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                 std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                                 std::shared_ptr<Talents::Services::TalentsActionTransmitter> talentActions)
    : DialogableStep(std::move(config), std::move(dialogues)), _talents(std::move(talents)), _lobby(std::move(lobby)),
      _shade(std::move(shade)), _hudFactory(std::move(hudFactory)), _talentActions(std::move(talentActions)) {
    if (!_talents || !_lobby || !_shade || !_hudFactory || !_talentActions)
        throw std::invalid_argument(
            "TalentClickStep needs the talents window, the lobby, the shade and the HUD factory");
}

void TalentClickStep::Run() {
    DialogableStep::Run();
    _setUp = true;
    const auto& id = Config().TalentToOpenId;
    _talents->CenterOnTalentsNode(id, Config().TalentNodeCenterOffset);
    _lobby->MakeInteractive(false);
    _talents->MakeScrollable(false);
    _talents->MakeInteractable(false);
    _shade->FadeIn();
    Talents::View::TalentNode* node = _talents->GetNode(id);
    if (!node) Error("the talents window has no node \"" + id + "\"");
    _node = node;
    node->MakeInteractive(true);
    _area = Hud::Controllers::AreaOn(node->tutorialHighlight.Get());
    _shade->Highlight(_area.Get());
    _click = _hudFactory->CreateClickAnimation(Hud::Controllers::AnchorOn(node->tutorialClick.Get()));
    if (auto* click = _click.Get()) click->Draw(false);
    // Any node completes: only this one can be clicked.
    Keep(_talentActions->OnTalentNodeClick().Subscribe([this](const std::string&) { SetCompleted(); }));
    Sequence(StepToken()).Forget();
}

tasks::Task<void> TalentClickStep::Sequence(tasks::CancellationToken token) {
    if (Config().CoreResourceExplanationDialogue) Say(Config().CoreResourceExplanationDialogue);
    if (auto* window = Dialogues().GetWindow()) {
        _shade->Ignore(window);
        if (auto* node = _node.Get()) window->AddRaycastHole(engine::ui::RectTransform::Of(node->GetGameObject()));
    }
    co_await tasks::Delay(Config().TalentNodeClickDelay, token);
    if (auto* click = _click.Get()) {
        click->Draw(true);
        click->FadeInFromZero(Config().ClickAnimationFadeDuration);
        click->Run();
        _shade->Ignore(click);
    }
    if (auto* node = _node.Get()) node->Pulsate(true);
}

void TalentClickStep::End() {
    DialogableStep::End();
    Undo();
}

void TalentClickStep::OnDispose() {
    // The tutorial is dropped here: nothing stays locked behind it.
    if (_setUp) {
        _talents->MakeScrollable(true);
        _talents->MakeInteractable(true);
        _lobby->MakeInteractive(true);
    }
    Undo();
}

void TalentClickStep::Undo() {
    if (!std::exchange(_setUp, false)) return;
    _shade->FadeOut();
    _shade->NoHighlight(_area.Get());
    _area = {};
    if (auto* click = _click.Get()) click->Dispose();
    _click = {};
    if (auto* node = _node.Get()) node->Pulsate(false);
    _node = {};
    Dialogues().Cancel();
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
