#pragma once

#include "Infrastructure/Commands/ICommandsFactory.h"
#include "platform/di/Container.h"

namespace Infrastructure::Commands {

/// Builds commands through the container that created the factory (the scene's).
class CommandsFactory : public ICommandsFactory {
public:
    /// `instantiator` owns this factory, so it outlives it.
    explicit CommandsFactory(di::Container& instantiator) : _instantiator(instantiator) {}

    using ICommandsFactory::Create;
    std::shared_ptr<ICommand> Create(const CommandType<ICommand>& type) override;

private:
    di::Container& _instantiator;
};

}  // namespace Infrastructure::Commands
