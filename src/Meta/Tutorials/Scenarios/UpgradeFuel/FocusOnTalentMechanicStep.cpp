#include "Meta/Tutorials/Scenarios/UpgradeFuel/FocusOnTalentMechanicStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

namespace {
constexpr auto kTalents = LockButton::FeatureType::Talents;
}

FocusOnTalentMechanicStep::FocusOnTalentMechanicStep(
    std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
    std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map)
    : DialogableStep(std::move(config), std::move(dialogues)), _shade(std::move(shade)),
      _hudFactory(std::move(hudFactory)), _lobbyActions(std::move(lobbyActions)), _lobby(std::move(lobby)),
      _map(std::move(map)) {
    if (!_shade || !_hudFactory || !_lobbyActions || !_lobby || !_map)
        throw std::invalid_argument(
            "FocusOnTalentMechanicStep needs the shade, the HUD factory, the lobby and the map");
}

void FocusOnTalentMechanicStep::Run() {
    DialogableStep::Run();
    _setUp = true;
    _click = _hudFactory->CreateClickAnimation(_lobby->GetMechanicButtonClickAnchor(kTalents));
    if (auto* click = _click.Get()) click->Draw(false);
    _area = _lobby->GetMechanicButtonHighlight(kTalents);
    _shade->FadeIn();
    _shade->Highlight(_area.Get());
    _map->MakeInteractive(false);
    _lobby->MakeInteractive(false);
    _lobby->MakeInteractiveMechanic(kTalents, true);
    Keep(_lobbyActions->OnMechanicsButtonClick().Subscribe([this](LockButton::FeatureType clicked) {
        if (clicked == kTalents) SetCompleted();
    }));
    Sequence(StepToken()).Forget();
}

tasks::Task<void> FocusOnTalentMechanicStep::Sequence(tasks::CancellationToken token) {
    if (Config().TalentMechanicDialogue) Say(Config().TalentMechanicDialogue);
    if (auto* window = Dialogues().GetWindow()) {
        // The button stays reachable through the dialogue, which sits above the shade.
        if (auto* area = _area.Get()) window->AddRaycastHole(engine::ui::RectTransform::Of(area->GetGameObject()));
        _shade->Ignore(window);
    }
    co_await tasks::Delay(Config().TalentButtonClickAnimationDelay, token);
    if (auto* click = _click.Get()) {
        click->Draw(true);
        click->FadeInFromZero(Config().ClickAnimationFadeInDuration);
        click->Run();
        _shade->Ignore(click);
    }
    _lobby->RunPulsationOnMechanic(kTalents, true);
}

void FocusOnTalentMechanicStep::End() {
    DialogableStep::End();
    Undo();
}

void FocusOnTalentMechanicStep::OnDispose() {
    // The tutorial is dropped here: the lobby is not left locked for a window that never comes.
    if (_setUp) _lobby->MakeInteractive(true);
    Undo();
}

void FocusOnTalentMechanicStep::Undo() {
    if (!std::exchange(_setUp, false)) return;
    _shade->FadeOut();
    _shade->NoHighlight(_area.Get());
    _area = {};
    if (auto* click = _click.Get()) click->Dispose();
    _click = {};
    _map->MakeInteractive(true);
    _lobby->RunPulsationOnMechanic(kTalents, false);
    Dialogues().Cancel();
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
