#pragma once

#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Centres the locked tree on the tutorial's node, the only one usable, with a hidden hand on
/// it; the scenario's own sequence brings the shade, the robot's words and the hand in.
/// Completes on a node click (any: only this one can be clicked).
template <class TConfig>
class TalentClickStepBase : public DialogableStep<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Dialogues::Services::IDialogueService>,
                            std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                            std::shared_ptr<Talents::Services::TalentsActionTransmitter>>;
    TalentClickStepBase(std::shared_ptr<TConfig> config,
                        std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                        std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                        std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                        std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                        std::shared_ptr<Talents::Services::TalentsActionTransmitter> talentActions)
        : DialogableStep<TConfig>(std::move(config), std::move(dialogues)), _talents(std::move(talents)),
          _lobby(std::move(lobby)), _shade(std::move(shade)), _hudFactory(std::move(hudFactory)),
          _talentActions(std::move(talentActions)) {
        if (!_talents || !_lobby || !_shade || !_hudFactory || !_talentActions)
            throw std::invalid_argument(
                "TalentClickStep needs the talents window, the lobby, the shade and the HUD factory");
    }

    /// Throws the step's error when the window has no node of the configured id.
    void Run() override {
        DialogableStep<TConfig>::Run();
        _setUp = true;
        const std::string& id = this->Config().TalentToOpenId;
        _talents->CenterOnTalentsNode(id, this->Config().TalentNodeCenterOffset);
        _talents->MakeScrollable(false);
        _talents->MakeInteractable(false);
        Talents::View::TalentNode* node = _talents->GetNode(id);
        if (!node) this->Error("the talents window has no node \"" + id + "\"");
        _node = node;
        node->MakeInteractive(true);
        _area = Hud::Controllers::AreaOn(node->tutorialHighlight.Get());
        _click = _hudFactory->CreateClickAnimation(Hud::Controllers::AnchorOn(node->tutorialClick.Get()));
        if (auto* click = _click.Get()) click->Draw(false);
        OnNodeTaken();
        this->Keep(_talentActions->OnTalentNodeClick().Subscribe([this](const std::string&) { this->SetCompleted(); }));
        Sequence(this->StepToken()).Forget();
    }

    void End() override {
        DialogableStep<TConfig>::End();
        Undo();
    }

protected:
    /// Runs once the node is found and the hand made, before the sequence starts.
    virtual void OnNodeTaken() {}
    /// The scenario's chain; the step token cancels it.
    virtual tasks::Task<void> Sequence(tasks::CancellationToken token) = 0;
    /// Whether the shade stays in after the step for the purchase that follows.
    virtual bool KeepsShade() const = 0;

    void OnDispose() override {
        // The tutorial is dropped here: nothing stays dark or locked behind it.
        if (_setUp) {
            _shade->FadeOut();
            _talents->MakeScrollable(true);
            _talents->MakeInteractable(true);
            _lobby->MakeInteractive(true);
        }
        Undo();
    }

    Hud::Controllers::LobbyTutorialHUDController& Lobby() const { return *_lobby; }
    Hud::Services::TutorialShadeService& Shade() const { return *_shade; }
    Talents::View::TalentNode* Node() const { return _node.Get(); }
    Hud::View::TutorialHighlightArea* Area() const { return _area.Get(); }
    Hud::View::TutorialClickAnimation* Click() const { return _click.Get(); }

private:
    void Undo() {
        if (!std::exchange(_setUp, false)) return;
        if (!KeepsShade()) _shade->FadeOut();
        this->Dialogues().Cancel();
        _shade->NoHighlight(_area.Get());
        _area = {};
        if (auto* node = _node.Get()) node->Pulsate(false);
        _node = {};
        if (auto* click = _click.Get()) click->Dispose();
        _click = {};
    }

    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> _talents;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Talents::Services::TalentsActionTransmitter> _talentActions;
    engine::Handle<Talents::View::TalentNode> _node;
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
    bool _setUp = false;
};

}  // namespace Meta::Tutorials::Steps
