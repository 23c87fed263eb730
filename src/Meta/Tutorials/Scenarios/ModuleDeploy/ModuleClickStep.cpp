/*
 * Has the player tap the first inventory card of the modules window. Run finds the card, puts a
 * hand on it, locks the rest of the window, starts the dialogue and highlights the card's area; a
 * tap on that card completes the step. End reverses this and also unlocks the lobby. Run keeps the
 * card, hand and area in handles, which the tap callback and End read later.
 */
#include "Meta/Tutorials/Scenarios/ModuleDeploy/ModuleClickStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnchor.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

ModuleClickStep::ModuleClickStep(std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
                                 std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                 std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                 std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> actions,
                                 std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                 std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory)
    : DialogableStep(std::move(config), std::move(dialogues)), _modules(std::move(modules)), _lobby(std::move(lobby)),
      _actions(std::move(actions)), _shade(std::move(shade)), _hudFactory(std::move(hudFactory)) {
    if (!_modules || !_lobby || !_actions || !_shade || !_hudFactory)
        throw std::invalid_argument(
            "ModuleClickStep needs the modules window, the lobby, the shade and the HUD factory");
}

void ModuleClickStep::Run() {
    DialogableStep::Run();
    _card = _modules->GetFirstModuleInInventory();
    auto* card = _card.Get();
    // Nothing below tests card again, so the later uses lean on this check.
    if (!card) Error("the modules window is not open");
    _hand = _hudFactory->CreateClickAnimation(Hud::View::TutorialClickAnchor::On(card->tutorialClick.Get()));
    if (auto* hand = _hand.Get()) hand->Run();
    Keep(_actions->OnInventoryModuleClick.Subscribe([this](Modules::View::DraggableModuleView* clicked) {
        // Taps on other cards and a null card are ignored. The handle is read at the time of the
        // tap; no raw pointer is captured.
        if (clicked && clicked == _card.Get()) SetCompleted();
    }));
    // The window is locked first and the card freed after; the other way round the card would be
    // locked too.
    _modules->MakeInteractive(false);
    // This card alone, not every card of its module type.
    if (auto* draggable = card->Draggable()) draggable->MakeInteractive(true);
    Say(Config().DeployModuleDialogue);
    // Asked for after Say, which starts the dialogue whose window needs the hole.
    if (auto* window = Dialogues().GetWindow()) {
        window->AddRaycastHole(engine::ui::RectTransform::Of(card->GetGameObject()));
        _shade->Ignore(window);
    }
    _shade->Ignore(_hand.Get());
    // Remembered so that End takes the highlight off the same object.
    _area = card->tutorialHighlight;
    _shade->Highlight(_area.Get());
    _shade->FadeIn();
}

void ModuleClickStep::End() {
    DialogableStep::End();
    // Run did not lock the lobby: FocusOnModuleMechanicStep left it locked when it ended.
    _lobby->MakeInteractive(true);
    _modules->MakeInteractive(true);
    if (auto* hand = _hand.Get()) hand->Dispose();
    // Emptied so that a second End finds no hand to dispose.
    _hand = {};
    _shade->FadeOut();
    _shade->NoHighlight(_area.Get());
    Dialogues().Cancel();
}

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy
