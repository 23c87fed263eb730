#pragma once

#include "Infrastructure/Commands/IAsyncCommandsFactory.h"
#include "platform/di/Container.h"

namespace Infrastructure::Commands {

/// Builds async commands through the container that created the factory (the scene's).
class AsyncCommandsFactory : public IAsyncCommandsFactory {
public:
    /// `instantiator` owns this factory, so it outlives it.
    explicit AsyncCommandsFactory(di::Container& instantiator) : _instantiator(instantiator) {}

    using IAsyncCommandsFactory::Create;
    std::shared_ptr<IAsyncCommand> Create(const CommandType<IAsyncCommand>& type) override;

private:
    di::Container& _instantiator;
};

}  // namespace Infrastructure::Commands
