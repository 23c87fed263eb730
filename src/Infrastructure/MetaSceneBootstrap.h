#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"

#include <memory>

namespace Infrastructure {

/// Starts the meta game once every binding of the "Lobby" container exists.
/// The global map and the lobby window join here as their classes land.
class MetaSceneBootstrap : public di::IInitializable {
public:
    static constexpr int TargetFrameRate = 60;

    using Inject = di::Args<std::shared_ptr<Commands::ICommandsService>>;
    explicit MetaSceneBootstrap(std::shared_ptr<Commands::ICommandsService> commandsService)
        : _commandsService(std::move(commandsService)) {}

    void Initialize() override;

private:
    std::shared_ptr<Commands::ICommandsService> _commandsService;
};

}  // namespace Infrastructure
