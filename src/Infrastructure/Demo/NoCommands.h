#pragma once

#include "Infrastructure/Commands/ICommandsService.h"

#include <memory>

namespace Infrastructure::Demo {

/// A commands service without commands: a demo scene shows a window, it runs nothing.
class NoCommands final : public Commands::ICommandsService {
public:
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<Commands::ICommand> GetCommand(const Commands::CommandType<Commands::ICommand>&) override;
    std::shared_ptr<Commands::IAsyncCommand> GetAsyncCommand(
        const Commands::CommandType<Commands::IAsyncCommand>&) override;
};

}  // namespace Infrastructure::Demo
