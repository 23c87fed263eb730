/*
 * Passes a tap on the map's asteroid to ShowAsteroidsWindowCommand, which decides for itself
 * whether a window opens.
 */
#include "Meta/Asteroids/Input/AsteroidClickAction.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Asteroids/Commands/ShowAsteroidsWindowCommand.h"
// The command is built from these.
#include "Meta/Asteroids/Services/AsteroidService.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Asteroids::Input {

AsteroidClickAction::AsteroidClickAction(std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _commands(std::move(commands)) {
    if (!_commands) throw std::invalid_argument("AsteroidClickAction needs the commands");
}

void AsteroidClickAction::OnAsteroidClick(GlobalMap::View::GlobalMapAsteroidClickTarget&) {
    // The command is looked up on each tap, and a null result ignores the tap. The handler returns
    // void, so nothing awaits the task.
    if (auto show = _commands->GetAsyncCommand<Commands::ShowAsteroidsWindowCommand>()) show->AsyncExecute().Forget();
}

}  // namespace Meta::Asteroids::Input
