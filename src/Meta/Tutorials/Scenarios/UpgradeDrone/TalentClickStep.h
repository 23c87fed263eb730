#pragma once

#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Meta::Talents::Services {
class TalentsActionTransmitter;
}
namespace Meta::Talents::View {
class TalentNode;
}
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

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

/// Centres the locked tree on the tutorial's node, the only one usable, in a hole of the
/// shade; the robot explains the core's resource and a pulsing hand taps on the node.
/// Completes on a node click; the locks stay for the purchase.
class TalentClickStep final : public Steps::DialogableStep<Configs::UpgradeDroneTutorialConfig> {
public:
    using Inject = di::Args<
        std::shared_ptr<Configs::UpgradeDroneTutorialConfig>, std::shared_ptr<Dialogues::Services::IDialogueService>,
        std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController>,
        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
        std::shared_ptr<Hud::Services::TutorialShadeService>, std::shared_ptr<Hud::Factories::TutorialHudFactory>,
        std::shared_ptr<Talents::Services::TalentsActionTransmitter>>;
    TalentClickStep(std::shared_ptr<Configs::UpgradeDroneTutorialConfig> config,
                    std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                    std::shared_ptr<Talents::Services::TalentsActionTransmitter> talentActions);

    /// Throws the step's error when the window has no node of the configured id.
    void Run() override;
    void End() override;

protected:
    void OnDispose() override;

private:
    tasks::Task<void> Sequence(tasks::CancellationToken token);
    void Undo();

    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> _talents;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Talents::Services::TalentsActionTransmitter> _talentActions;
    engine::Handle<Talents::View::TalentNode> _node;
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
    bool _setUp = false;
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
