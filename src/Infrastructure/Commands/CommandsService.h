#pragma once

#include "Infrastructure/Commands/IAsyncCommandsFactory.h"
#include "Infrastructure/Commands/ICommandsFactory.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Infrastructure::Commands {

/// One cache per command kind; a type fetched through both gives two instances.
/// Entries stay until the scene ends. Main thread only.
class CommandsService : public ICommandsService, public di::IDisposable {
public:
    using Inject = di::Args<std::shared_ptr<ICommandsFactory>, std::shared_ptr<IAsyncCommandsFactory>>;

    CommandsService(std::shared_ptr<ICommandsFactory> commandsFactory,
                    std::shared_ptr<IAsyncCommandsFactory> asyncCommandsFactory);

    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<ICommand> GetCommand(const CommandType<ICommand>& type) override;
    std::shared_ptr<IAsyncCommand> GetAsyncCommand(const CommandType<IAsyncCommand>& type) override;

    /// The scene ends: drops the cached commands. They hold the scene's services, and
    /// those hold this service, so keeping them would keep the whole scene alive.
    /// A command still asked for during the scene's end is built afresh and not kept.
    void Dispose() override;

private:
    static constexpr std::size_t CacheCapacity = 64;

    std::shared_ptr<ICommandsFactory> _commandsFactory;
    std::shared_ptr<IAsyncCommandsFactory> _asyncCommandsFactory;
    std::unordered_map<std::type_index, std::shared_ptr<ICommand>> _commandsCache;
    std::unordered_map<std::type_index, std::shared_ptr<IAsyncCommand>> _asyncCommandsCache;
    bool _isDisposed = false;
};

}  // namespace Infrastructure::Commands
