#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Asteroids::Services {
class AsteroidService;
}

namespace Meta::Asteroids::Commands {

/// Opens the asteroid popup: what a tap on the map's asteroid runs.
class ShowAsteroidsWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Services::AsteroidService>>;
    ShowAsteroidsWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                               std::shared_ptr<Services::AsteroidService> asteroids);

    /// At once, opening nothing, when no asteroid is up or the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
    std::shared_ptr<Services::AsteroidService> _asteroids;
};

}  // namespace Meta::Asteroids::Commands
