#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "packages/windows/IWindowService.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Infrastructure {

/// Starts the meta game once every binding of the "Lobby" container exists: the frame
/// rate, then, without waiting, the global map's set-up and the lobby window.
class MetaSceneBootstrap : public di::IInitializable {
public:
    static constexpr int TargetFrameRate = 60;

    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Commands::ICommandsService>>;
    MetaSceneBootstrap(std::shared_ptr<Windows::IWindowService> windowService,
                       std::shared_ptr<Commands::ICommandsService> commandsService);

    /// A failure of the set-up goes to the unobserved-failure hook; the lobby window
    /// is then not shown.
    void Initialize() override;

private:
    tasks::Task<> InitializeAsync();

    std::shared_ptr<Windows::IWindowService> _windowService;
    std::shared_ptr<Commands::ICommandsService> _commandsService;
};

}  // namespace Infrastructure
