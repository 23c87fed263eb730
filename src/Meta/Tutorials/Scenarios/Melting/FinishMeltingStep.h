#pragma once

#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::RecipeExecution::Services {
class MeltingService;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class RecipesTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}

namespace Meta::Tutorials::Scenarios::Melting {

/// Waits for the tutorial's melt to be done, then the robot says so. A melt can take long,
/// so the player gets the lobby and the melting window back for the wait and may leave;
/// the finish dialogue darkens the window around its execution area only while the
/// window is still open, and takes the shade away when it has played, also after the
/// tutorial has gone.
class FinishMeltingStep final : public Steps::DialogableStep<Configs::MeltingTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::MeltingTutorialConfig>,
                            std::shared_ptr<Dialogues::Services::IDialogueService>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<RecipeExecution::Services::MeltingService>>;
    FinishMeltingStep(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                      std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                      std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                      std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes,
                      std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                      std::shared_ptr<RecipeExecution::Services::MeltingService> melting);

    void Run() override;
    void Tick() override;
    void End() override;

private:
    void Release();

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> _recipes;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<RecipeExecution::Services::MeltingService> _melting;
};

}  // namespace Meta::Tutorials::Scenarios::Melting
