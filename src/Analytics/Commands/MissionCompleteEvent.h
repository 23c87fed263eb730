#pragma once

#include "Analytics/Commands/QuestEvent.h"
#include "Analytics/Constants/GameEvents.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "mission_complete": the quest keys, "playtime" counted from the mission's creation.
class MissionCompleteEvent final : public QuestEvent {
public:
    static constexpr const char* EventName = Constants::GameEvents::MissionComplete;
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Services::IAnalyticsProfile>>;
    MissionCompleteEvent(std::shared_ptr<Services::IAnalyticsService> service,
                         std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : QuestEvent(EventName, std::move(service), std::move(userProfile)) {}

    /// `startMissionTime`: the total play time saved when the mission was created.
    void Execute(const std::string& questId, Data::AnalyticsQuestType questType, const std::string& goalName,
                 int32_t startMissionTime) {
        Send(EventName, QuestParameters(questId, questType, goalName, startMissionTime), false);
    }
};

}  // namespace Analytics::Commands
