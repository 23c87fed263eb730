#include "Analytics/Services/GameAnalytics.h"

#include "Analytics/Data/AnalyticsEvent.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

using Data::AnalyticsEvent;

GameAnalytics::GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile, std::shared_ptr<IAnalyticsService> service)
    : _profile(std::move(profile)), _service(std::move(service)) {
    if (!_profile || !_service)
        throw std::invalid_argument("GameAnalytics needs the profile and the statistics service");
}

void GameAnalytics::SendNewSessionEvent() {
    AnalyticsEvent event{"session_start", nlohmann::ordered_json::object(), true};
    event.Parameters["session_number"] = _profile->SessionCount();
    _service->Track(event);
}

void GameAnalytics::SendPlanetCompleteEvent(const std::string& planetId) {
    AnalyticsEvent event{"planet_complete", nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = planetId;
    event.Parameters["playtime"] = _profile->GetPlaytime();
    event.Parameters["time"] = _profile->GetAnalyticsLevelPlaytime();
    _service->Track(event);
}

void GameAnalytics::SendPlanetDestroyedEvent(const std::string& planetId) {
    AnalyticsEvent event{"planet_destroyed", nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = planetId;
    event.Parameters["playtime"] = _profile->GetPlaytime();
    _service->Track(event);
}

void GameAnalytics::SendFinishLevelEvent(const std::string& result, float progress, bool multiply, bool autoEvent) {
    _profile->SetLastLevelResultAndProgress(result, progress);
    AnalyticsEvent event{"level_finish", nlohmann::ordered_json::object(), true};
    const int32_t sessions = _profile->GameSessionCount();
    event.Parameters["level_count"] = autoEvent ? sessions - 1 : sessions;
    event.Parameters["level_random"] = false;
    event.Parameters["result"] = result;
    event.Parameters["time"] = _profile->GetAnalyticsLevelPlaytime();
    event.Parameters["progress"] = progress;
    event.Parameters["resources"] = _profile->GetAnalyticsResources();
    event.Parameters["multiply"] = multiply ? 1 : 0;
    _service->Track(event);
    _profile->SetLevelFinishEventState(true);
}

void GameAnalytics::SendStartLevelEvent(const std::string& startPoint) {
    // A run left with the application closed never got its finish; it goes out first.
    if (!_profile->LevelFinishIsSent()) SendFinishLevelEvent("game_closed", 0.f, false, true);
    _profile->SetLevelFinishEventState(false);
    _profile->SetAnalyticsStartLevelTime();
    AnalyticsEvent event{"level_start", nlohmann::ordered_json::object(), true};
    event.Parameters["level_count"] = _profile->GameSessionCount();
    event.Parameters["start_point"] = startPoint;
    event.Parameters["mode"] = "normal";
    _service->Track(event);
}

void GameAnalytics::SendPlanetPurchaseEvent(const std::string& planetId) {
    AnalyticsEvent event{"planet_purchase", nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = planetId;
    _service->Track(event);
}

void GameAnalytics::SendResourceSellEvent(const std::string& resourceId, double countToSale) {
    AnalyticsEvent event{"resource_sell", nlohmann::ordered_json::object(), false};
    event.Parameters["id"] = resourceId;
    event.Parameters["count"] = countToSale;
    _service->Track(event);
}

}  // namespace Analytics::Services
