/*
 * Reports the end of a run through the game analytics service, then updates the profile: the saved
 * result becomes a text, the event goes out, the resource tally is flushed and the finish is
 * marked as sent.
 */
#include "Analytics/Commands/LevelFinishAnalyticsCommand.h"

#include <stdexcept>
#include <utility>

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

namespace Analytics::Commands {

using Game::LevelCompletion::LevelResult;

LevelFinishAnalyticsCommand::LevelFinishAnalyticsCommand(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Services::IGameAnalytics> analytics)
    : _profile(std::move(profile)), _analytics(std::move(analytics)) {
    // Tests the members, as the arguments have been moved from.
    if (!_profile || !_analytics)
        throw std::invalid_argument("LevelFinishAnalyticsCommand needs the profile and the statistics");
}

std::string LevelFinishAnalyticsCommand::GetLevelResult(LevelResult result) {
    switch (result) {
        case LevelResult::CoreDestroyed:
            return "complete";
        case LevelResult::OutOfFuel:
            return "fuel_end";
        case LevelResult::ReachMaxCapacity:
            return "storage_end";
        default:
            return "game_closed";
    }
}

void LevelFinishAnalyticsCommand::Execute(bool multiply) {
    // The event goes first, while the profile still holds the run's tally; flushing earlier would
    // empty it before the report.
    _analytics->SendFinishLevelEvent(GetLevelResult(_profile->LevelResultData().LevelResult()), 0.f, multiply, false);
    _profile->FlushAnalyticsResources();
    _profile->SetLevelFinishEventState(true);
}

}  // namespace Analytics::Commands
