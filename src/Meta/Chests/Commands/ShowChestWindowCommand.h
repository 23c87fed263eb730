#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Chests::Services {
class ChestWindowContext;
}

namespace Meta::Chests::Commands {

/// Opens the chest popup over the drops queued in the chest window context.
class ShowChestWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Services::ChestWindowContext>>;
    ShowChestWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                           std::shared_ptr<Services::ChestWindowContext> context);

    /// At once, opening nothing, when no drop is queued or the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
    std::shared_ptr<Services::ChestWindowContext> _context;
};

}  // namespace Meta::Chests::Commands
