#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Settings::Commands {

/// Opens the settings popup; the lobby's and the shop's settings buttons run it.
class ShowSettingsWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>>;
    explicit ShowSettingsWindowCommand(std::shared_ptr<Windows::IWindowService> windowService);

    /// Completes when the popup is shown; at once when the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
};

}  // namespace Meta::Settings::Commands
