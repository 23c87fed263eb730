/*
 * Polls the lobby and module window controllers on Tick and completes the step as soon as either
 * reports its condition.
 */
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyOrModuleWindowLeftStep.h"

#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

WaitUntilOnlyLobbyOrModuleWindowLeftStep::WaitUntilOnlyLobbyOrModuleWindowLeftStep(
    std::shared_ptr<Configs::TutorialConfig> config,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules)
    : TutorialStepBase(std::move(config)), _lobby(std::move(lobby)), _modules(std::move(modules)) {
    if (!_lobby || !_modules)
        throw std::invalid_argument("WaitUntilOnlyLobbyOrModuleWindowLeftStep needs both windows");
}

void WaitUntilOnlyLobbyOrModuleWindowLeftStep::Tick() {
    // Either condition is enough: an open module window completes the step even when the lobby is
    // not alone on screen.
    if (_lobby->IsOnlyLobbyOnScreen() || _modules->IsModuleWindowOnScreen()) SetCompleted();
}

}  // namespace Meta::Tutorials::Steps
