/*
 * Points at the lobby's Modules button while the drone upgrade dialogue plays. Run lets the base
 * step set up the pointing first, then starts the dialogue and fits its window to the shade. End
 * runs the base End, cancels the dialogue and leaves the lobby locked. The shade and lobby are
 * shared with the base step, so both classes act on the same objects.
 */
#include "Meta/Tutorials/Scenarios/ModuleDeploy/FocusOnModuleMechanicStep.h"

#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

// shade and lobby go to the base as copies, because the members are initialised after it and still
// need them.
FocusOnModuleMechanicStep::FocusOnModuleMechanicStep(
    std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
    std::shared_ptr<Dialogues::Services::IDialogueService> dialogues)
    : FocusOnMechanicStep(std::move(config), shade, std::move(hudFactory), std::move(lobbyActions), lobby,
                          std::move(map)),
      _shade(std::move(shade)), _lobby(std::move(lobby)), _dialogues(std::move(dialogues)) {
    if (!_dialogues) throw std::invalid_argument("FocusOnModuleMechanicStep needs the dialogue service");
}

void FocusOnModuleMechanicStep::Run() {
    FocusOnMechanicStep::Run();
    // Not awaited, so Run goes on while the dialogue plays.
    _dialogues->Show<Dialogues::Core::AutoDialogue>(Config().DroneUpgradeDialogue).Forget();
    auto* window = _dialogues->GetWindow();
    if (!window) return;
    _shade->Ignore(window);
    // The hole is for taps on the button under the dialogue window; without a root it is skipped.
    if (auto* root = _lobby->GetMechanicButtonRoot(LockButton::FeatureType::Modules))
        window->AddRaycastHole(engine::ui::RectTransform::Of(root->GetGameObject()));
}

void FocusOnModuleMechanicStep::End() {
    FocusOnMechanicStep::End();
    _dialogues->Cancel();
    // Comes last, so that it overrides whatever the base End did to the lobby.
    _lobby->MakeInteractive(false);
}

void FocusOnModuleMechanicStep::RunClickAnimation(Hud::View::TutorialClickAnimation& animation) {
    animation.StartAngle = Config().ClickAnimationStartAngle;
    animation.EndAngle = Config().ClickAnimationEndAngle;
    animation.ReversePointer();
    animation.Run();
}

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy
