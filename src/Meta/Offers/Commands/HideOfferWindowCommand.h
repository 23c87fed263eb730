#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"

namespace Meta::Offers::Commands {

/// Run when the offer popup closes; there is nothing more to do then.
class HideOfferWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    tasks::Task<> AsyncExecute() override { return tasks::Task<>::Completed(); }
};

}  // namespace Meta::Offers::Commands
