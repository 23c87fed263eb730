#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace RateUs::Commands {

/// Opens the rate-us popup.
class ShowRateUsPopupCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>>;
    explicit ShowRateUsPopupCommand(std::shared_ptr<Windows::IWindowService> windowService);

    /// Completes when the popup is shown; at once when the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
};

}  // namespace RateUs::Commands
