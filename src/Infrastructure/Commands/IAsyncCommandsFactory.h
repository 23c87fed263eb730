#pragma once

#include "Infrastructure/Commands/CommandType.h"
#include "Infrastructure/Commands/IAsyncCommand.h"

#include <concepts>
#include <memory>

namespace Infrastructure::Commands {

/// Builds new asynchronous commands with the bindings of one container.
class IAsyncCommandsFactory {
public:
    virtual ~IAsyncCommandsFactory() = default;

    /// A new TAsyncCommand whose constructor gets what the container (and its parents) bind.
    template <class TAsyncCommand>
    requires std::derived_from<TAsyncCommand, IAsyncCommand> std::shared_ptr<TAsyncCommand> Create() {
        return std::static_pointer_cast<TAsyncCommand>(Create(CommandType<IAsyncCommand>::Of<TAsyncCommand>()));
    }

    /// Throws std::runtime_error naming the command when the container cannot build it.
    virtual std::shared_ptr<IAsyncCommand> Create(const CommandType<IAsyncCommand>& type) = 0;
};

}  // namespace Infrastructure::Commands
