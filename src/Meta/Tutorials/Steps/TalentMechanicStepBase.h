/*
 * Guides the player to one lobby button and holds the rest of the lobby and the map locked
 * meanwhile. Run makes the hidden hand, takes the highlight area, sets the locks, subscribes to
 * button clicks and then starts the derived Sequence, which is expected to call ShowHand as its
 * last link. A click on the Talents button completes the step. End and OnDispose both lead to
 * Undo, which _setUp limits to one pass for each Run.
 */
#pragma once

#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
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
#include <utility>

namespace Meta::Tutorials::Steps {

/// Leads the player to the lobby's Talents button: the lobby and the map are locked but for
/// it, with a hidden hand on it that the scenario's own sequence brings in. Completes on a
/// click of that button; the lobby stays locked for the window it opens.
template <class TConfig>
class TalentMechanicStepBase : public DialogableStep<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Dialogues::Services::IDialogueService>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                            std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>>;
    TalentMechanicStepBase(std::shared_ptr<TConfig> config,
                           std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                           std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                           std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                           std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                           std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                           std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map)
        : DialogableStep<TConfig>(std::move(config), std::move(dialogues)), _shade(std::move(shade)),
          _hudFactory(std::move(hudFactory)), _lobbyActions(std::move(lobbyActions)), _lobby(std::move(lobby)),
          _map(std::move(map)) {
        if (!_shade || !_hudFactory || !_lobbyActions || !_lobby || !_map)
            throw std::invalid_argument(
                "FocusOnTalentMechanicStep needs the shade, the HUD factory, the lobby and the map");
    }

    void Run() override {
        DialogableStep<TConfig>::Run();
        // Set before anything is created or locked, so that Undo also cleans up after a Run that
        // got only part of the way.
        _setUp = true;
        _click = _hudFactory->CreateClickAnimation(_lobby->GetMechanicButtonClickAnchor(kTalents));
        // Hidden until ShowHand, since the hand is made before the scenario's chain has begun.
        if (auto* click = _click.Get()) click->Draw(false);
        _area = _lobby->GetMechanicButtonHighlight(kTalents);
        OnSetUp();
        _map->MakeInteractive(false);
        // Locks the whole lobby first and then reopens the one button; in the other order this
        // call would come after the exception and could lock it again.
        _lobby->MakeInteractive(false);
        _lobby->MakeInteractiveMechanic(kTalents, true);
        this->Keep(_lobbyActions->OnMechanicsButtonClick().Subscribe([this](LockButton::FeatureType clicked) {
            // The transmitter reports clicks with their feature type, so a click for another
            // feature leaves the step running.
            if (clicked == kTalents) this->SetCompleted();
        }));
        // Started last, so the chain finds the hand, the area, the locks and the click
        // subscription in place. Run does not wait for it.
        Sequence(this->StepToken()).Forget();
    }

    void End() override {
        DialogableStep<TConfig>::End();
        Undo();
    }

protected:
    // The anchor, the highlight, the lock, the click filter and the pulse share this constant, so
    // they address the same button.
    static constexpr auto kTalents = LockButton::FeatureType::Talents;

    /// Runs once the hand and the highlight area are taken, before the locks.
    virtual void OnSetUp() {}
    /// The scenario's chain; the step token cancels it.
    virtual tasks::Task<void> Sequence(tasks::CancellationToken token) = 0;

    /// The last link of the chain: the hand fades in and taps, and the button pulses.
    void ShowHand(float fadeDuration) {
        // The handle can be empty, in which case the button still pulses without a hand.
        if (auto* click = _click.Get()) {
            click->Draw(true);
            click->FadeInFromZero(fadeDuration);
            click->Run();
            // Registers the hand with the shade, which can be done only here, where the hand is
            // known to exist.
            _shade->Ignore(click);
        }
        _lobby->RunPulsationOnMechanic(kTalents, true);
    }

    // Dropped here: the lobby's drop guard gives the lobby back.
    void OnDispose() override { Undo(); }

    Hud::Services::TutorialShadeService& Shade() const { return *_shade; }
    Hud::View::TutorialHighlightArea* Area() const { return _area.Get(); }

private:
    void Undo() {
        // Does nothing before a Run, or on a second call such as OnDispose after End, so a later
        // step's shade and map state are not disturbed.
        if (!std::exchange(_setUp, false)) return;
        _shade->FadeOut();
        // Has to come before the handle is cleared, as the shade needs the area to drop its
        // highlight.
        _shade->NoHighlight(_area.Get());
        _area = {};
        if (auto* click = _click.Get()) click->Dispose();
        _click = {};
        // Only the map is given back; the lobby's own lock is left as Run set it.
        _map->MakeInteractive(true);
        _lobby->RunPulsationOnMechanic(kTalents, false);
        this->Dialogues().Cancel();
    }

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> _lobbyActions;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> _map;
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
    bool _setUp = false;
};

}  // namespace Meta::Tutorials::Steps
