#pragma once

#include "Analytics/Data/AnalyticsQuestType.h"

#include <cstdint>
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
    /// "level_start" with the level keys, "start_point" ("play", "popup") and "level_type"
    /// "normal", after the finish of a run left unfinished; marks the new run's finish as
    /// not sent yet.
    virtual void SendStartLevelEvent(const std::string& startPoint) = 0;
    /// "planet_purchase" with "id" and "playtime" (total).
    virtual void SendPlanetPurchaseEvent(const std::string& planetId) = 0;
    /// "resource_sell" with "id" and "count" (the amount sold).
    virtual void SendResourceSellEvent(const std::string& resourceId, double countToSale) = 0;
    /// Stores the rate, then "rate_us" with "rate_result".
    virtual void SendRateUsEvent(int32_t userRate) = 0;
    /// "tutorial" with "sequence_step" "<tutorialId>_<stepId>".
    virtual void SendTutorialEvent(const std::string& tutorialId, int32_t stepId) = 0;
    /// "chest_open" with "tier" and "method".
    virtual void SendChestOpenEvent(int32_t tier, const std::string& method) = 0;
    /// "quest_complete" / "quest_start" with "id", "type", "goal" and "playtime" (total).
    virtual void SendQuestCompleteEvent(const std::string& questId, Data::AnalyticsQuestType type,
                                        const std::string& goalName) = 0;
    virtual void SendQuestStartEvent(const std::string& questId, Data::AnalyticsQuestType type,
                                     const std::string& goalName) = 0;
    /// "mission_complete": the quest keys, "playtime" counted from `startMissionTime`.
    virtual void SendMissionCompleteEvent(const std::string& questId, Data::AnalyticsQuestType questType,
                                          const std::string& goalName, int32_t startMissionTime) = 0;
};

}  // namespace Analytics::Services
