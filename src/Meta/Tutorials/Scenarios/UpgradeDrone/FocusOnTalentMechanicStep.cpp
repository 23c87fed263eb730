#include "Meta/Tutorials/Scenarios/UpgradeDrone/FocusOnTalentMechanicStep.h"

#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

namespace {
constexpr auto kTalents = LockButton::FeatureType::Talents;
}

FocusOnTalentMechanicStep::FocusOnTalentMechanicStep(
    std::shared_ptr<Configs::UpgradeDroneTutorialConfig> config,
    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map)
    : TutorialStepBase(std::move(config)), _shade(std::move(shade)), _hudFactory(std::move(hudFactory)),
      _lobbyActions(std::move(lobbyActions)), _lobby(std::move(lobby)), _map(std::move(map)) {
    if (!_shade || !_hudFactory || !_lobbyActions || !_lobby || !_map)
        throw std::invalid_argument(
            "FocusOnTalentMechanicStep needs the shade, the HUD factory, the lobby and the map");
}

void FocusOnTalentMechanicStep::Run() {
    TutorialStepBase::Run();
    _setUp = true;
    _click = _hudFactory->CreateClickAnimation(_lobby->GetMechanicButtonClickAnchor(kTalents));
    if (auto* click = _click.Get()) click->Draw(false);
    _map->MakeInteractive(false);
    _lobby->MakeInteractive(false);
    _lobby->MakeInteractiveMechanic(kTalents, true);
    _area = _lobby->GetMechanicButtonHighlight(kTalents);
    Keep(_lobbyActions->OnMechanicsButtonClick().Subscribe([this](LockButton::FeatureType clicked) {
        if (clicked == kTalents) SetCompleted();
    }));
    Sequence(StepToken()).Forget();
}

tasks::Task<void> FocusOnTalentMechanicStep::Sequence(tasks::CancellationToken token) {
    const float highlight = Config().TalentMechanicButtonHighlightDuration;
    _shade->FadeIn(highlight);
    _shade->Highlight(_area.Get());
    co_await tasks::Delay(highlight, token);
    if (auto* click = _click.Get()) {
        click->Draw(true);
        click->FadeInFromZero(Config().TutorialClickFadeDuration);
        click->Run();
        _shade->Ignore(click);
    }
    _lobby->RunPulsationOnMechanic(kTalents, true);
}

void FocusOnTalentMechanicStep::End() {
    TutorialStepBase::End();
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
    _lobby->RunPulsationOnMechanic(kTalents, false);
    _map->MakeInteractive(true);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
