/*
 * Runs a spoken explanation over the shared button focus: the base step sets up its focus first,
 * then the dialogue is shown and its window is made to work with the shade. The window handle
 * taken in Run is the state Undo later needs to close the holes. End lets the base step finish
 * before the dialogue is taken down.
 */
#include "Meta/Tutorials/Scenarios/Crafting/FocusOnCraftMechanicStep.h"

#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::Crafting {

// shade and lobby are copied into the base, which is initialised first, because the members below
// still take them.
FocusOnCraftMechanicStep::FocusOnCraftMechanicStep(
    std::shared_ptr<Configs::CraftingTutorialConfig> config, std::shared_ptr<Hud::Services::TutorialShadeService> shade,
    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
    std::shared_ptr<Dialogues::Services::IDialogueService> dialogues)
    : FocusOnMechanicStep(std::move(config), shade, std::move(hudFactory), std::move(lobbyActions), lobby,
                          std::move(map)),
      _shade(std::move(shade)), _lobby(std::move(lobby)), _dialogues(std::move(dialogues)) {
    if (!_dialogues) throw std::invalid_argument("FocusOnCraftMechanicStep needs the dialogue service");
}

void FocusOnCraftMechanicStep::Run() {
    FocusOnMechanicStep::Run();
    // Show is not awaited, so the rest of Run goes on while the dialogue plays.
    _dialogues->Show<Dialogues::Core::AutoDialogue>(Config().CraftingExplanationDialogue).Forget();
    _window = _dialogues->GetWindow();
    auto* window = _window.Get();
    // With no window there is nothing to cut a hole in; the base step's focus is already running.
    if (!window) return;
    _shade->Ignore(window);
    if (auto* root = _lobby->GetMechanicButtonRoot(FeatureType()))
        window->AddRaycastHole(engine::ui::RectTransform::Of(root->GetGameObject()));
}

void FocusOnCraftMechanicStep::End() {
    FocusOnMechanicStep::End();
    Undo();
}

void FocusOnCraftMechanicStep::Undo() {
    // The window goes back to the pool when the dialogue ends: its holes must not go with it.
    if (auto* window = _window.Get()) window->ClearRaycastHoles();
    _window = {};
    _dialogues->Cancel();
}

}  // namespace Meta::Tutorials::Scenarios::Crafting
