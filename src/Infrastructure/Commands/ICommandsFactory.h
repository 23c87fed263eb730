#pragma once

#include "Infrastructure/Commands/CommandType.h"
#include "Infrastructure/Commands/ICommand.h"

#include <concepts>
#include <memory>

namespace Infrastructure::Commands {

/// Builds new synchronous commands with the bindings of one container.
class ICommandsFactory {
public:
    virtual ~ICommandsFactory() = default;

    /// A new TCommand whose constructor gets what the container (and its parents) bind.
    template <class TCommand>
    requires std::derived_from<TCommand, ICommand> std::shared_ptr<TCommand> Create() {
        return std::static_pointer_cast<TCommand>(Create(CommandType<ICommand>::Of<TCommand>()));
    }

    /// Throws std::runtime_error naming the command when the container cannot build it.
    virtual std::shared_ptr<ICommand> Create(const CommandType<ICommand>& type) = 0;
};

}  // namespace Infrastructure::Commands
