#pragma once

#include "Meta/Quests/Configs/QuestConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Quests::Configs {

using QuestConfigList = std::vector<std::shared_ptr<const QuestConfig>>;

/// The missions: the quest lists, how many run at once, when the temporary ones are
/// replaced, and the playtime bands that pick a quest's amount range.
struct MissionsConfig {
    // The editor's groups of fields.
    static constexpr const char* BaseQuestsGroup = "BaseQuests";
    static constexpr const char* TemporaryQuestsGroup = "TemporaryQuests";
    static constexpr const char* QuestRewardGroup = "QuestReward";

    /// Seconds of playtime, ascending.
    std::vector<int32_t> playtimeSecondsForAmountRanges;
    /// In offer order.
    QuestConfigList baseQuests;
    int32_t maxBaseMissionsCounter = 0;
    QuestConfigList temporaryQuests;
    /// The base mission after whose completion the temporary missions start; one of `baseQuests`.
    std::shared_ptr<const QuestConfig> questForTemporaryMissionsLaunch;
    int32_t maxTemporaryMissionsCounter = 0;
    int32_t daysToUpdateTemporary = 0;
    int32_t hoursToUpdateTemporary = 0;
    int32_t minutesToUpdateTemporary = 0;
    int32_t secondsToUpdateTemporary = 0;
    /// The sprite of hard-currency rewards.
    std::string hardRewardIcon;

    const std::vector<int32_t>& PlaytimeSecondsForAmountRanges() const { return playtimeSecondsForAmountRanges; }
    const QuestConfigList& BaseQuests() const { return baseQuests; }
    int32_t MaxBaseMissionsCounter() const { return maxBaseMissionsCounter; }
    const QuestConfigList& TemporaryQuests() const { return temporaryQuests; }
    const std::shared_ptr<const QuestConfig>& QuestForTemporaryMissionsLaunch() const {
        return questForTemporaryMissionsLaunch;
    }
    int32_t MaxTemporaryMissionsCounter() const { return maxTemporaryMissionsCounter; }
    int32_t DaysToUpdateTemporary() const { return daysToUpdateTemporary; }
    int32_t HoursToUpdateTemporary() const { return hoursToUpdateTemporary; }
    int32_t MinutesToUpdateTemporary() const { return minutesToUpdateTemporary; }
    int32_t SecondsToUpdateTemporary() const { return secondsToUpdateTemporary; }
    const std::string& HardRewardIcon() const { return hardRewardIcon; }

    /// The first config of `questConfigs` with that id; null, with an error logged, when none has it.
    std::shared_ptr<const QuestConfig> GetQuestConfig(const std::string& questId,
                                                      const QuestConfigList& questConfigs) const;
    std::shared_ptr<const QuestConfig> GetBaseQuest(const std::string& questId) const {
        return GetQuestConfig(questId, baseQuests);
    }
    std::shared_ptr<const QuestConfig> GetTemporaryQuest(const std::string& questId) const {
        return GetQuestConfig(questId, temporaryQuests);
    }

    /// The amount-range index for a playtime: the position of the first threshold above it
    /// (a playtime equal to a threshold is past it), else the last position, at most
    /// `maxIndex`. An empty threshold list gives index 0.
    int32_t GetIndexToAmountRangeForPlaytimeInSeconds(int32_t playtimeSeconds, int32_t maxIndex) const;

    /// `hardRewardIcon` for a hard-currency reward; "" (no icon) for any other or none.
    std::string GetRewardIcon(const Rewards::QuestReward* reward) const;
    /// One icon ("" for none) per reward, in order.
    std::vector<std::string> GetRewardIcons(
        const std::vector<std::shared_ptr<const Rewards::QuestReward>>& rewards) const;
};

}  // namespace Meta::Quests::Configs
