/*
 * Declares a polled tutorial step with a single source of truth, the lobby HUD controller. The
 * step keeps no state of its own beyond that pointer; completion is recorded through the base
 * class.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
}

namespace Meta::Tutorials::Steps {

/// Completes at the first Tick at which the lobby is the only window on screen.
class WaitUntilOnlyLobbyWindowLeftStep final : public Base::TutorialStepBase<Configs::TutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TutorialConfig>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>>;
    // Throws std::invalid_argument when the lobby is null; the config is passed on to the base.
    WaitUntilOnlyLobbyWindowLeftStep(std::shared_ptr<Configs::TutorialConfig> config,
                                     std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby);

    // Does not wait or block: a tick at which another window is still open has no effect.
    void Tick() override;

private:
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
};

}  // namespace Meta::Tutorials::Steps
