/*
 * Decides whether to offer the popup and, if so, starts the command that shows it. The decision
 * reads the profile, the config and the clock without changing them, so CanShow can be called
 * freely; recording the player's answer is left to other code.
 */
#include "RateUs/Commands/TryShowRateUsCommand.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "RateUs/Commands/ShowRateUsPopupCommand.h"
#include "RateUs/Configs/RateUsConfig.h"

#include <stdexcept>
#include <utility>

namespace RateUs::Commands {

TryShowRateUsCommand::TryShowRateUsCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                           std::shared_ptr<Configs::RateUsConfig> config,
                                           std::shared_ptr<GameTime::Services::TimeService> time,
                                           std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService)
    : _profile(std::move(profile)), _config(std::move(config)), _time(std::move(time)),
      _commandsService(commandsService) {
    // The command service is tested through the parameter because the member is a weak_ptr.
    if (!_profile || !_config || !_time || !commandsService)
        throw std::invalid_argument("TryShowRateUsCommand is missing a collaborator");
}

void TryShowRateUsCommand::Execute() {
    if (!CanShow()) return;
    // Forget leaves the task unawaited, so Execute does not wait for the popup to be shown.
    if (auto commands = _commandsService.lock())
        commands->GetAsyncCommand<ShowRateUsPopupCommand>()->AsyncExecute().Forget();
}

bool TryShowRateUsCommand::CanShow() const {
    if (!_profile->IsRateUsEnabled()) return false;
    // The limit itself is enough: with 900 configured, 899 seconds refuses and 900 passes.
    if (_profile->GetPlaytime() < _config->playTimeInSeconds) return false;
    // A next time equal to now passes; only a later one refuses.
    if (_profile->NextDisplayTime() > _time->GetUtcNowTimeInSeconds()) return false;
    return _profile->LevelResultData().LevelResult() != Game::LevelCompletion::LevelResult::CoreDestroyed;
}

}  // namespace RateUs::Commands
