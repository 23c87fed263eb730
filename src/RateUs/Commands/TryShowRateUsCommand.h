#pragma once

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Commands/ICommand.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "RateUs/Configs/RateUsConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace RateUs::Commands {

/// Opens the rate-us popup when its rules allow; the lobby runs it whenever its window is built.
class TryShowRateUsCommand final : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::RateUsConfig>, std::shared_ptr<GameTime::Services::TimeService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    TryShowRateUsCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                         std::shared_ptr<Configs::RateUsConfig> config,
                         std::shared_ptr<GameTime::Services::TimeService> time,
                         std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService);

    void Execute() override;
    /// Enabled, enough play time, the postponement over, and the last run not ended by the core.
    bool CanShow() const;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Configs::RateUsConfig> _config;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
};

}  // namespace RateUs::Commands
