/*
 * Adds a spoken line to the step that points at a lobby button. The base Run sets up the locks,
 * the shade and the hand first; then the dialogue is shown and its window is fitted into that
 * scene, left out of the shade and given a hole over the button. Completion still comes from the
 * base's click listener, not from the end of the dialogue. Both End and OnDispose remove the holes
 * and cancel the dialogue.
 */
#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Points at a lobby mechanic button while the robot talks about it; the dialogue lets
/// touches through to the button.
template <class TConfig>
class FocusOnMechanicWithDialogueStep : public FocusOnMechanicStep<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                            std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>,
                            std::shared_ptr<Dialogues::Services::IDialogueService>>;
    // The shade and the lobby are copied into the base and moved only afterwards into the fields
    // here. The base is built first, so moving them there would leave these two fields null.
    FocusOnMechanicWithDialogueStep(std::shared_ptr<TConfig> config,
                                    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                                    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                                    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                                    std::shared_ptr<Dialogues::Services::IDialogueService> dialogues)
        : FocusOnMechanicStep<TConfig>(std::move(config), shade, std::move(hudFactory), std::move(lobbyActions), lobby,
                                       std::move(map)),
          _shade(std::move(shade)), _lobby(std::move(lobby)), _dialogues(std::move(dialogues)) {
        // Only the dialogue service needs a check: the base constructor has already thrown if the
        // shade or the lobby is null.
        if (!_dialogues) throw std::invalid_argument("FocusOnMechanicWithDialogueStep needs the dialogue service");
    }

    void Run() override {
        FocusOnMechanicStep<TConfig>::Run();
        _dialogues->template Show<Dialogues::Core::AutoDialogue>(Dialogue()).Forget();
        // Asked for after Show, since the window wanted is the one that shows this dialogue. With
        // no window the step carries on as a plain pointer at the button.
        _window = _dialogues->GetWindow();
        auto* window = _window.Get();
        if (!window) return;
        _shade->Ignore(window);
        // The window can lie over the button and take its taps, so the hole follows the button's
        // own rectangle. If the lobby has no root for this feature, no hole is made.
        if (auto* root = _lobby->GetMechanicButtonRoot(this->FeatureType()))
            window->AddRaycastHole(engine::ui::RectTransform::Of(root->GetGameObject()));
    }

    void End() override {
        FocusOnMechanicStep<TConfig>::End();
        Undo();
    }

protected:
    /// What the robot says at the button.
    virtual std::shared_ptr<const Dialogues::Configs::DialogueConfig> Dialogue() const = 0;
    void OnDispose() override { Undo(); }
    Hud::Controllers::LobbyTutorialHUDController& Lobby() const { return *_lobby; }

private:
    // The holes are cleared before Cancel, because cancelling ends the dialogue and the window may
    // then already be back in the pool. On a second call the handle is empty, so only Cancel is
    // repeated.
    void Undo() {
        // The window goes back to the pool when the dialogue ends: its holes must not go with it.
        if (auto* window = _window.Get()) window->ClearRaycastHoles();
        _window = {};
        _dialogues->Cancel();
    }

    // The base keeps its own shade and lobby private, hence these second pointers to the same
    // objects.
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Dialogues::Services::IDialogueService> _dialogues;
    engine::Handle<Dialogues::View::DialogueWindow> _window;
};

}  // namespace Meta::Tutorials::Steps
