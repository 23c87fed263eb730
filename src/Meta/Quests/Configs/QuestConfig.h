#pragma once

#include "Meta/Quests/AnalyticsQuestType.h"
#include "Meta/Quests/Configs/Blockers/QuestBlocker.h"
#include "Meta/Quests/Configs/Goals/QuestGoal.h"
#include "Meta/Quests/Configs/Rewards/QuestReward.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Quests::Configs {

/// One quest: exactly one goal, its rewards (granted in order) and an optional blocker.
/// The running state lives in a QuestData that refers to the config by `id`.
struct QuestConfig {
    /// Unique among the quests of one list.
    std::string id;
    /// The text the missions popup shows.
    std::string questName;
    std::vector<std::shared_ptr<const Rewards::QuestReward>> rewards;
    std::shared_ptr<const Goals::QuestGoal> goal;
    /// None: offered without a condition.
    std::shared_ptr<const Blockers::QuestBlocker> blocker;
    AnalyticsQuestType questType = AnalyticsQuestType::Const;

    const std::string& Id() const { return id; }
    const std::string& QuestName() const { return questName; }
    const std::vector<std::shared_ptr<const Rewards::QuestReward>>& Rewards() const { return rewards; }
    const std::shared_ptr<const Goals::QuestGoal>& Goal() const { return goal; }
    const std::shared_ptr<const Blockers::QuestBlocker>& Blocker() const { return blocker; }

    /// "ID: <id>. Name: <questName>", how quest pickers list it.
    std::string DropdownLabel() const { return "ID: " + id + ". Name: " + questName; }
};

}  // namespace Meta::Quests::Configs
