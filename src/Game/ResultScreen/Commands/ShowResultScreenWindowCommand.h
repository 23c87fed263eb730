#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Game::ResultScreen::Commands {

/// Opens the result screen as a popup. The scene's commands service caches this
/// command and the window's presenter holds that service, so the window service is
/// only looked up, not owned.
class ShowResultScreenWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>>;
    explicit ShowResultScreenWindowCommand(std::shared_ptr<Windows::IWindowService> windowService);

    /// Completes when the window is shown; at once when the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
};

}  // namespace Game::ResultScreen::Commands
