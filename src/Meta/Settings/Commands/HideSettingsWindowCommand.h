#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/di/Args.h"

namespace Meta::Settings::Commands {

/// Run after the settings popup closed; it only notes that.
class HideSettingsWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<>;
    tasks::Task<> AsyncExecute() override;
};

}  // namespace Meta::Settings::Commands
