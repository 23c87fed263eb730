/*
 * A step that is polled rather than notified: it holds the two HUD controllers it depends on, and
 * its Tick override is where completion is decided. The controllers are only forward-declared,
 * which is enough for shared_ptr members and keeps their headers out of files that include this
 * one.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class ModuleTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers

namespace Meta::Tutorials::Steps {

/// Completes at the first Tick at which the lobby alone or the modules window is on screen.
class WaitUntilOnlyLobbyOrModuleWindowLeftStep final : public Base::TutorialStepBase<Configs::TutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TutorialConfig>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController>>;
    WaitUntilOnlyLobbyOrModuleWindowLeftStep(std::shared_ptr<Configs::TutorialConfig> config,
                                             std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                             std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules);

    // Runs repeatedly, so a state that does not match yet simply leaves the step waiting.
    void Tick() override;

private:
    // Shared ownership keeps both controllers alive for as long as the step exists.
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> _modules;
};

}  // namespace Meta::Tutorials::Steps
