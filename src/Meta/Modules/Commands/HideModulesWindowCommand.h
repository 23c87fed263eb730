#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"

namespace Meta::Modules::Commands {

/// Completes at once: the popup is hidden by its presenter; the lobby may hook here.
class HideModulesWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    tasks::Task<> AsyncExecute() override { return tasks::Task<>::Completed(); }
};

}  // namespace Meta::Modules::Commands
