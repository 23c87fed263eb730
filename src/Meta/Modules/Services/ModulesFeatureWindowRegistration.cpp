#include "Meta/Modules/Services/ModulesFeatureWindowRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Modules/Commands/ShowModulesWindowCommand.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Services {

ModulesFeatureWindowRegistration::ModulesFeatureWindowRegistration(
    std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _lobby(std::move(lobby)), _commands(commands) {
    if (!_lobby || !commands)
        throw std::invalid_argument("ModulesFeatureWindowRegistration needs the lobby and the commands");
}

void ModulesFeatureWindowRegistration::Initialize() {
    // Weak: the lobby keeps the opener, and the commands hold services that hold the lobby.
    _lobby->RegisterFeatureWindow<Presenters::ModulesWindowPresenter>(
        LockButton::FeatureType::Modules, [commands = _commands]() -> tasks::Task<void> {
            auto service = commands.lock();
            if (!service) return tasks::Task<void>::Completed();
            auto show = service->GetAsyncCommand<Commands::ShowModulesWindowCommand>();
            return show ? show->AsyncExecute() : tasks::Task<void>::Completed();
        });
}

}  // namespace Meta::Modules::Services
