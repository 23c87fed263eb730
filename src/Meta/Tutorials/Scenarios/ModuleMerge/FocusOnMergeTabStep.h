/*
 * Declares the step that waits for a tap on the merge tab. Inject gives the container the
 * constructor's parameter types. Run and End act as a pair, with the tab and hand handles carrying
 * what End has to undo, while the other members are shared services.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace engine::ui {
// Enough for the _tab handle; the .cpp includes the full type.
class Button;
}
namespace Meta::Modules::Transmitters {
class ModulesActionTransmitter;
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

namespace Meta::Tutorials::Scenarios::ModuleMerge {

/// Uncovers the modules window's merge tab, the only thing that can be touched, under a
/// hand that fades in; completes on a tap of the tab.
class FocusOnMergeTabStep final : public Base::TutorialStepBase<Configs::ModuleMergeTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::ModuleMergeTutorialConfig>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController>,
                            std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>>;
    // Parameter order follows Inject. Throws std::invalid_argument if a service is null, so Run
    // and End use those members unchecked.
    FocusOnMergeTabStep(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                        std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                        std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> actions,
                        std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                        std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory);

    // Locks the lobby and the window, so it has to be followed by End or both stay locked.
    void Run() override;
    // Unlocks the lobby and the whole window, not just the tab.
    void End() override;

private:
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> _modules;
    // Source of the merge tab event that completes the step.
    std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> _actions;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    // Set by Run; End uses it to remove the highlight.
    engine::Handle<engine::ui::Button> _tab;
    // Can be empty, hence the null tests before it is set up or disposed.
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
};

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
