#pragma once

#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Tutorials::Hud::Controllers {
class ModuleTutorialHUDController;
}

namespace Meta::Tutorials::Scenarios::ModuleMerge {

/// Points at the lobby's Modules button with a hand that fades in; with the modules window
/// already open there is nothing to point at and the step completes at once.
class FocusOnModuleMechanicStep final : public Steps::FocusOnMechanicStep<Configs::ModuleMergeTutorialConfig> {
public:
    using Inject = di::Args<
        std::shared_ptr<Configs::ModuleMergeTutorialConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
        std::shared_ptr<Hud::Factories::TutorialHudFactory>, std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
        std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>,
        std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController>>;
    FocusOnModuleMechanicStep(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                              std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                              std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                              std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                              std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                              std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                              std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules);

    void Run() override;
    void End() override;

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Modules; }
    void RunClickAnimation(Hud::View::TutorialClickAnimation& animation) override;

private:
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> _modules;
    /// Run found the window open and set nothing up.
    bool _windowWasOpen = false;
};

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
