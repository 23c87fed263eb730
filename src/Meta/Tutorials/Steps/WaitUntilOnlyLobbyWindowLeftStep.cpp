/*
 * Asks the lobby controller at each tick whether the lobby is alone on screen, and marks the step
 * completed when it is.
 */
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

WaitUntilOnlyLobbyWindowLeftStep::WaitUntilOnlyLobbyWindowLeftStep(
    std::shared_ptr<Configs::TutorialConfig> config,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby)
    : TutorialStepBase(std::move(config)), _lobby(std::move(lobby)) {
    // Tests the member, because the parameter was emptied by the move; Tick can then dereference
    // it unchecked.
    if (!_lobby) throw std::invalid_argument("WaitUntilOnlyLobbyWindowLeftStep needs the lobby");
}

void WaitUntilOnlyLobbyWindowLeftStep::Tick() {
    if (_lobby->IsOnlyLobbyOnScreen()) SetCompleted();
}

}  // namespace Meta::Tutorials::Steps
