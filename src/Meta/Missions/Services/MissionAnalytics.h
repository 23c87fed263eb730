#pragma once

#include "Analytics/Data/AnalyticsQuestType.h"
#include "Meta/Quests/Configs/QuestConfig.h"

#include <string>

namespace Meta::Missions::Services {

/// What the quest statistics events carry of a quest's config.
struct MissionAnalytics {
    static Analytics::Data::AnalyticsQuestType TypeOf(const Quests::Configs::QuestConfig& config) {
        return static_cast<Analytics::Data::AnalyticsQuestType>(static_cast<int>(config.questType));
    }
    static std::string GoalName(const Quests::Configs::QuestConfig& config) {
        return config.goal ? config.goal->Name() : std::string();
    }
};

}  // namespace Meta::Missions::Services
