#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Trophies::Commands {

/// Opens the trophy window over the lobby.
class ShowTrophyWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>>;
    explicit ShowTrophyWindowCommand(std::shared_ptr<Windows::IWindowService> windowService);

    /// Completes when the window is shown; at once when the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
};

}  // namespace Meta::Trophies::Commands
