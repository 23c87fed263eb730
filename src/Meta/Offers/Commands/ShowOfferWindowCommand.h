#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Offers::Commands {

/// Opens the offer popup with both start bundles; the lobby's gift button runs it.
class ShowOfferWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>>;
    explicit ShowOfferWindowCommand(std::shared_ptr<Windows::IWindowService> windowService);

    /// Completes when the popup is shown; at once when the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
};

}  // namespace Meta::Offers::Commands
