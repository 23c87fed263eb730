#pragma once

#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::Dialogues::Services {
class IDialogueService;
}
namespace Meta::Dialogues::View {
class DialogueWindow;
}

namespace Meta::Tutorials::Scenarios::Crafting {

/// Points at the lobby's Craft button while the robot explains crafting; the dialogue
/// lets touches through to the button.
class FocusOnCraftMechanicStep final : public Steps::FocusOnMechanicStep<Configs::CraftingTutorialConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<Configs::CraftingTutorialConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
                 std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                 std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                 std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>,
                 std::shared_ptr<Dialogues::Services::IDialogueService>>;
    FocusOnCraftMechanicStep(std::shared_ptr<Configs::CraftingTutorialConfig> config,
                             std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                             std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                             std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                             std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                             std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                             std::shared_ptr<Dialogues::Services::IDialogueService> dialogues);

    void Run() override;
    void End() override;

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Craft; }
    void OnDispose() override { Undo(); }

private:
    void Undo();

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Dialogues::Services::IDialogueService> _dialogues;
    engine::Handle<Dialogues::View::DialogueWindow> _window;
};

}  // namespace Meta::Tutorials::Scenarios::Crafting
