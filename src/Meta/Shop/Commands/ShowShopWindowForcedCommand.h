#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/di/Args.h"

namespace Meta::Shop::Commands {

/// Opens the shop window over the open windows; callers start it without waiting.
/// The shop window is not part of the game yet, so for now it only logs that the
/// player was sent there.
class ShowShopWindowForcedCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<>;
    tasks::Task<> AsyncExecute() override;
};

}  // namespace Meta::Shop::Commands
