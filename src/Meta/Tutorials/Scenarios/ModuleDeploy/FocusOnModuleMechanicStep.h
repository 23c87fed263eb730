#pragma once

#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

/// Points at the lobby's Modules button while the robot talks about the drone; the
/// dialogue lets touches through to the button. The lobby stays locked after it.
class FocusOnModuleMechanicStep final : public Steps::FocusOnMechanicStep<Configs::ModuleDeployTutorialConfig> {
public:
    using Inject = di::Args<
        std::shared_ptr<Configs::ModuleDeployTutorialConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
        std::shared_ptr<Hud::Factories::TutorialHudFactory>, std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
        std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>,
        std::shared_ptr<Dialogues::Services::IDialogueService>>;
    FocusOnModuleMechanicStep(std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
                              std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                              std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                              std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                              std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                              std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                              std::shared_ptr<Dialogues::Services::IDialogueService> dialogues);

    void Run() override;
    void End() override;

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Modules; }
    void RunClickAnimation(Hud::View::TutorialClickAnimation& animation) override;

private:
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Dialogues::Services::IDialogueService> _dialogues;
};

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy
