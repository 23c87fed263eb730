#pragma once

#include "Infrastructure/Commands/CommandType.h"
#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Infrastructure/Commands/ICommand.h"

#include <concepts>
#include <memory>

namespace Infrastructure::Commands {

/// The scene's commands: one shared instance per command type, made on first request.
/// The pointer keeps a command alive for async work that outlasts its scene.
class ICommandsService {
public:
    virtual ~ICommandsService() = default;

    /// The scene's single TCommand. Throws when its container cannot build it; nothing
    /// is cached then, so a later request tries again.
    template <class TCommand>
    requires std::derived_from<TCommand, ICommand> std::shared_ptr<TCommand> GetCommand() {
        return std::static_pointer_cast<TCommand>(GetCommand(CommandType<ICommand>::Of<TCommand>()));
    }

    /// The scene's single TAsyncCommand; kept apart from the synchronous ones.
    template <class TAsyncCommand>
    requires std::derived_from<TAsyncCommand, IAsyncCommand> std::shared_ptr<TAsyncCommand> GetAsyncCommand() {
        return std::static_pointer_cast<TAsyncCommand>(
            GetAsyncCommand(CommandType<IAsyncCommand>::Of<TAsyncCommand>()));
    }

    virtual std::shared_ptr<ICommand> GetCommand(const CommandType<ICommand>& type) = 0;
    virtual std::shared_ptr<IAsyncCommand> GetAsyncCommand(const CommandType<IAsyncCommand>& type) = 0;
};

}  // namespace Infrastructure::Commands
