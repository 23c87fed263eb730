/*
 * Declares the step that waits for the purchase in the fuel tutorial. It holds shared services for
 * as long as it lives, and handles to the highlight and the hand from Run until Undo. The _clicked
 * id links the two events it listens to, and _setUp tells whether there is anything to take down.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <string>

namespace Meta::Talents::Services {
// Forward declarations are enough, since the class holds these types only through shared_ptr and
// Handle; the .cpp includes the full headers.
class TalentsActionTransmitter;
class TalentsService;
}  // namespace Meta::Talents::Services
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class TalentsTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
class TutorialHighlightArea;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

/// Opens the info panel's buy button under a tapping hand. Completes once the clicked
/// talent was bought: a click that the purchase refuses leaves the step, and the button,
/// waiting for the next one.
class UpgradeFuelStep final : public Base::TutorialStepBase<Configs::UpgradeFuelTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::UpgradeFuelTutorialConfig>,
                            std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                            std::shared_ptr<Talents::Services::TalentsActionTransmitter>,
                            std::shared_ptr<Talents::Services::TalentsService>>;
    // Takes the same seven types in the same order as Inject, so a change to one needs the same
    // change in the other. Throws std::invalid_argument if one of the six collaborators after the
    // config is null.
    UpgradeFuelStep(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                    std::shared_ptr<Talents::Services::TalentsActionTransmitter> talentActions,
                    std::shared_ptr<Talents::Services::TalentsService> talentsService);

    // Returns at once; the step completes later, from the unlock callback.
    void Run() override;
    // Takes the hand and the shade away but leaves the lobby and the tree locked for the steps
    // that follow.
    void End() override;

protected:
    // Does the same cleanup as End and also lifts the locks, if End has not run before it.
    void OnDispose() override;

private:
    // Does nothing unless a Run came before it, so it can be called twice.
    void Undo();

    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> _talents;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    // Source of the buy clicks, which come whether or not the purchase succeeds.
    std::shared_ptr<Talents::Services::TalentsActionTransmitter> _talentActions;
    // Source of the unlocks, which confirm that the purchase went through.
    std::shared_ptr<Talents::Services::TalentsService> _talentsService;
    // Filled by Run and emptied by Undo, which needs it to remove the right highlight.
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
    // Created by Run and disposed by Undo; it may resolve to null, so each use checks it first.
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
    // The talent of the last buy click; its purchase is what completes the step.
    std::string _clicked;
    // True from Run until the first Undo.
    bool _setUp = false;
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
