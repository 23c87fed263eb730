#include "Meta/Tutorials/Scenarios/UpgradeFuel/TalentClickStep.h"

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

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

TalentClickStep::TalentClickStep(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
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
    _talents->MakeScrollable(false);
    _talents->MakeInteractable(false);
    Talents::View::TalentNode* node = _talents->GetNode(id);
    if (!node) Error("the talents window has no node \"" + id + "\"");
    _node = node;
    node->MakeInteractive(true);
    _area = Hud::Controllers::AreaOn(node->tutorialHighlight.Get());
    _click = _hudFactory->CreateClickAnimation(Hud::Controllers::AnchorOn(node->tutorialClick.Get()));
    if (auto* click = _click.Get()) click->Draw(false);
    // Any node completes: only this one can be clicked.
    Keep(_talentActions->OnTalentNodeClick().Subscribe([this](const std::string&) { SetCompleted(); }));
    Sequence(StepToken()).Forget();
}

tasks::Task<void> TalentClickStep::Sequence(tasks::CancellationToken token) {
    _shade->FadeIn(Config().TalentNodeShadeDuration);
    _shade->Highlight(_area.Get());
    co_await tasks::Delay(Config().TalentNodeShadeDuration, token);
    if (Config().TalentTreeDialogue) Say(Config().TalentTreeDialogue);
    if (auto* window = Dialogues().GetWindow()) {
        if (auto* node = _node.Get()) window->AddRaycastHole(engine::ui::RectTransform::Of(node->GetGameObject()));
        _shade->Ignore(window);
    }
    co_await tasks::Delay(Config().TalentNodeClickAnimationDelay, token);
    if (auto* click = _click.Get()) {
        click->Draw(true);
        click->FadeInFromZero(Config().ClickAnimationFadeInDuration);
        click->Run();
    }
    if (auto* node = _node.Get()) node->Pulsate(true);
    _shade->Ignore(_click.Get());
}

void TalentClickStep::End() {
    DialogableStep::End();
    Undo();
}

void TalentClickStep::OnDispose() {
    // The tutorial is dropped here: nothing stays dark or locked behind it.
    if (_setUp) {
        _shade->FadeOut();
        _talents->MakeScrollable(true);
        _talents->MakeInteractable(true);
        _lobby->MakeInteractive(true);
    }
    Undo();
}

void TalentClickStep::Undo() {
    if (!std::exchange(_setUp, false)) return;
    Dialogues().Cancel();
    _shade->NoHighlight(_area.Get());
    _area = {};
    if (auto* node = _node.Get()) node->Pulsate(false);
    _node = {};
    if (auto* click = _click.Get()) click->Dispose();
    _click = {};
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
