#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"

namespace Meta::Chests::Commands {

/// Completes at once: the popup is hidden by its presenter.
class HideChestWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    tasks::Task<> AsyncExecute() override { return tasks::Task<>::Completed(); }
};

}  // namespace Meta::Chests::Commands
