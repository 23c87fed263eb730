#pragma once

#include <memory>
#include <string>

#include "Analytics/Services/IGameAnalytics.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}  // namespace Infrastructure::UserProfile

namespace Analytics::Commands {

/// Reports the end of the current run: "level_finish" with the saved level result,
/// then the run's resource tally is cleared.
class LevelFinishAnalyticsCommand final : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Services::IGameAnalytics>>;

    LevelFinishAnalyticsCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                std::shared_ptr<Services::IGameAnalytics> analytics);

    /// Does nothing: the finish needs to know whether the rewards were multiplied.
    void Execute() override {}
    void Execute(bool multiply);

    /// "complete", "fuel_end", "storage_end"; every other result is "game_closed".
    static std::string GetLevelResult(Game::LevelCompletion::LevelResult result);

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Services::IGameAnalytics> _analytics;
};

}  // namespace Analytics::Commands
