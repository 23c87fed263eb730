/*
 * Lookups over the missions data: quest configs by id, the amount range for a playtime, and reward
 * icons. They change nothing in the config.
 */
#include "Meta/Quests/Configs/MissionsConfig.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Quests/Configs/Rewards/HardQuestReward.h"
#include "Meta/Quests/Logs/QuestsLogData.h"

#include <algorithm>

namespace Meta::Quests::Configs {

std::shared_ptr<const QuestConfig> MissionsConfig::GetQuestConfig(const std::string& questId,
                                                                  const QuestConfigList& questConfigs) const {
    // Null entries are skipped, and with duplicate ids the earliest in the list wins.
    for (const auto& config : questConfigs)
        if (config && config->id == questId) return config;
    GameLogs::GameDebug::LogError<Logs::QuestsLogData>("There is no QuestConfig in questConfigs of id = " + questId);
    return nullptr;
}

int32_t MissionsConfig::GetIndexToAmountRangeForPlaytimeInSeconds(int32_t playtimeSeconds, int32_t maxIndex) const {
    const auto& thresholds = playtimeSecondsForAmountRanges;
    // Starts at the last position, which stands when the playtime has reached every threshold.
    int32_t index = thresholds.empty() ? 0 : static_cast<int32_t>(thresholds.size()) - 1;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        // With thresholds 600, 1800 and 3600, a playtime of 600 gives 1 and 5000 gives 2. The
        // first match is the right one only because the list ascends.
        if (thresholds[i] > playtimeSeconds) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    // With maxIndex 1, that 2 becomes 1. Nothing bounds the result from below, so a negative
    // maxIndex is returned as it is.
    return std::min(index, maxIndex);
}

std::string MissionsConfig::GetRewardIcon(const Rewards::QuestReward* reward) const {
    // The cast of a null reward gives null, so a missing reward needs no check of its own.
    if (dynamic_cast<const Rewards::HardQuestReward*>(reward)) return hardRewardIcon;
    return {};
}

std::vector<std::string> MissionsConfig::GetRewardIcons(
    const std::vector<std::shared_ptr<const Rewards::QuestReward>>& rewards) const {
    std::vector<std::string> icons;
    icons.reserve(rewards.size());
    for (const auto& reward : rewards) icons.push_back(GetRewardIcon(reward.get()));
    return icons;
}

}  // namespace Meta::Quests::Configs
