#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>

namespace Meta::Lobby::Services {

/// A feature window's opener that runs its show command. The commands are held weakly:
/// the lobby keeps the opener, and the commands hold services that hold the lobby. Opens
/// nothing once the commands are gone or when the scene has no such command.
template <class TShowCommand>
std::function<tasks::Task<void>()> CommandWindowOpener(
    std::weak_ptr<Infrastructure::Commands::ICommandsService> commands) {
    return [commands = std::move(commands)]() -> tasks::Task<void> {
        auto service = commands.lock();
        auto command = service ? service->template GetAsyncCommand<TShowCommand>() : nullptr;
        return command ? command->AsyncExecute() : tasks::Task<void>::Completed();
    };
}

}  // namespace Meta::Lobby::Services
