#pragma once

#include "Infrastructure/Commands/IAsyncCommandsFactory.h"
#include "Infrastructure/Commands/ICommandsFactory.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "platform/di/Args.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Infrastructure::Commands {

/// One cache per command kind; a type fetched through both gives two instances.
/// Entries stay until the scene's container goes. Main thread only.
class CommandsService : public ICommandsService {
public:
    using Inject = di::Args<std::shared_ptr<ICommandsFactory>, std::shared_ptr<IAsyncCommandsFactory>>;

    CommandsService(std::shared_ptr<ICommandsFactory> commandsFactory,
                    std::shared_ptr<IAsyncCommandsFactory> asyncCommandsFactory);

    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<ICommand> GetCommand(const CommandType<ICommand>& type) override;
    std::shared_ptr<IAsyncCommand> GetAsyncCommand(const CommandType<IAsyncCommand>& type) override;

private:
    static constexpr std::size_t CacheCapacity = 64;

    std::shared_ptr<ICommandsFactory> _commandsFactory;
    std::shared_ptr<IAsyncCommandsFactory> _asyncCommandsFactory;
    std::unordered_map<std::type_index, std::shared_ptr<ICommand>> _commandsCache;
    std::unordered_map<std::type_index, std::shared_ptr<IAsyncCommand>> _asyncCommandsCache;
};

}  // namespace Infrastructure::Commands
