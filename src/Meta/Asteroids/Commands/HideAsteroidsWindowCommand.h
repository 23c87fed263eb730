#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"

namespace Meta::Asteroids::Commands {

/// Completes at once: the popup is hidden by its presenter.
class HideAsteroidsWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    tasks::Task<> AsyncExecute() override { return tasks::Task<>::Completed(); }
};

}  // namespace Meta::Asteroids::Commands
