/*
 * Declares the step that waits for a tap on the first inventory card. Inject lists the
 * constructor's parameter types for the container. Run fills the three handles, which the tap
 * callback and End read back, so Run has to come before End.
 */
#pragma once

#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::Modules::Transmitters {
// Forward declarations are enough here, since the class names these types just through shared_ptr
// and Handle.
class ModulesActionTransmitter;
}
namespace Meta::Modules::View {
class DraggableModuleView;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class ModuleTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

/// Uncovers the first module of the inventory, the only card that can be touched, under a
/// hand and a dialogue; completes when that card is tapped.
class ModuleClickStep final : public Steps::DialogableStep<Configs::ModuleDeployTutorialConfig> {
public:
    using Inject = di::Args<
        std::shared_ptr<Configs::ModuleDeployTutorialConfig>, std::shared_ptr<Dialogues::Services::IDialogueService>,
        std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController>,
        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
        std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter>,
        std::shared_ptr<Hud::Services::TutorialShadeService>, std::shared_ptr<Hud::Factories::TutorialHudFactory>>;
    // Parameters must stay in the order of Inject. Throws std::invalid_argument if one of the five
    // collaborators kept here is null; the config and dialogue service are handed to the base.
    ModuleClickStep(std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
                    std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                    std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> actions,
                    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory);

    // Needs the modules window open with a card to find, otherwise it reports an error.
    void Run() override;
    // Unlocks the whole window and the lobby, not just the card.
    void End() override;

private:
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> _modules;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> _actions;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    // The card found by Run; a tap counts only if it is on this one.
    engine::Handle<Modules::View::DraggableModuleView> _card;
    // The card's tutorialHighlight object, kept for taking the highlight off.
    engine::Handle<engine::GameObject> _area;
    // Made by Run, disposed and emptied by End.
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
};

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy
