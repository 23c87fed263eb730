/*
 * Hands out one shared command per type, building it through the matching factory on first
 * request. Dispose empties both caches and turns caching off for good.
 */
#include "Infrastructure/Commands/CommandsService.h"

#include <utility>

namespace Infrastructure::Commands {

CommandsService::CommandsService(std::shared_ptr<ICommandsFactory> commandsFactory,
                                 std::shared_ptr<IAsyncCommandsFactory> asyncCommandsFactory)
    : _commandsFactory(std::move(commandsFactory)), _asyncCommandsFactory(std::move(asyncCommandsFactory)) {
    _commandsCache.reserve(CacheCapacity);
    _asyncCommandsCache.reserve(CacheCapacity);
}

std::shared_ptr<ICommand> CommandsService::GetCommand(const CommandType<ICommand>& type) {
    if (auto found = _commandsCache.find(type.type); found != _commandsCache.end()) return found->second;
    // Created before it is cached, so a failed build leaves no entry behind.
    auto command = _commandsFactory->Create(type);
    if (_isDisposed) return command;
    // If building this command already cached the same type through a nested request, emplace
    // keeps that earlier entry and returns it.
    return _commandsCache.emplace(type.type, std::move(command)).first->second;
}

std::shared_ptr<IAsyncCommand> CommandsService::GetAsyncCommand(const CommandType<IAsyncCommand>& type) {
    if (auto found = _asyncCommandsCache.find(type.type); found != _asyncCommandsCache.end()) return found->second;
    auto command = _asyncCommandsFactory->Create(type);
    // After Dispose nothing is stored, so each request builds another instance.
    if (_isDisposed) return command;
    return _asyncCommandsCache.emplace(type.type, std::move(command)).first->second;
}

void CommandsService::Dispose() {
    // Set before any command is destroyed, so one requested by a destructor is not cached again.
    _isDisposed = true;
    // Moved out first: a command's destructor may still ask this service for another.
    auto commands = std::move(_commandsCache);
    auto asyncCommands = std::move(_asyncCommandsCache);
    // A moved-from map has no guaranteed content; clearing makes it surely empty.
    _commandsCache.clear();
    _asyncCommandsCache.clear();
}

}  // namespace Infrastructure::Commands
