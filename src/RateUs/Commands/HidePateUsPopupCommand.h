#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/di/Args.h"

namespace RateUs::Commands {

/// Runs after the rate-us popup has been asked to close; it only logs.
class HidePateUsPopupCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<>;
    tasks::Task<> AsyncExecute() override;
};

}  // namespace RateUs::Commands
