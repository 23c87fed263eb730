#pragma once

#include <string>

namespace Analytics::Services {

/// The game's statistics events, one operation per event.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// "session_start" with "session_number" (the profile's count after the increase).
    virtual void SendNewSessionEvent() = 0;
    /// "planet_complete" with "id", "playtime" (total) and "time" (the run's play time).
    virtual void SendPlanetCompleteEvent(const std::string& planetId) = 0;
    /// "planet_destroyed" with "id" and "playtime" (total).
    virtual void SendPlanetDestroyedEvent(const std::string& planetId) = 0;
    /// Stores `result` and `progress` as the last level's, sends "level_finish" (kept in
    /// the networks' buffers) and marks the finish as sent. `autoEvent`: the finish of a
    /// run that was never finished, counted one session back.
    virtual void SendFinishLevelEvent(const std::string& result, float progress, bool multiply, bool autoEvent) = 0;
    /// "level_start" with "level_count", "start_point" ("play", "popup") and "mode" "normal";
    /// marks the new run's finish as not sent yet.
    virtual void SendStartLevelEvent(const std::string& startPoint) = 0;
    /// "planet_purchase" with "id".
    virtual void SendPlanetPurchaseEvent(const std::string& planetId) = 0;
    /// "resource_sell" with "id" and "count" (the amount sold).
    virtual void SendResourceSellEvent(const std::string& resourceId, double countToSale) = 0;
};

}  // namespace Analytics::Services
