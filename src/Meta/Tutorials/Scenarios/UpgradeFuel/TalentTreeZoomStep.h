#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class TalentsTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

/// Shows the whole tree: zooms out, holds, and zooms back. Completes when the zoom is
/// back; End gives the lobby and the tree back to the player.
class TalentTreeZoomStep final : public Base::TutorialStepBase<Configs::UpgradeFuelTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::UpgradeFuelTutorialConfig>,
                            std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>>;
    TalentTreeZoomStep(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                       std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> talents,
                       std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby);

    void Run() override;
    void End() override;

protected:
    void OnDispose() override;

private:
    tasks::Task<void> Sequence(tasks::CancellationToken token);
    void Undo();

    std::shared_ptr<Hud::Controllers::TalentsTutorialHUDController> _talents;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    tween::Tween _zoom;
    bool _setUp = false;
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
