#pragma once

#include "Meta/Quests/Configs/MissionsConfig.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Quests::Configs {

/// Reads the missions from "configs/quests/": "missions_config.json" holds
/// {"playtimeSecondsForAmountRanges": [seconds], "maxBaseMissionsCounter",
///  "questForTemporaryMissionsLaunch": base quest id, "maxTemporaryMissionsCounter",
///  "daysToUpdateTemporary", "hoursToUpdateTemporary", "minutesToUpdateTemporary",
///  "secondsToUpdateTemporary", "hardRewardIcon"}; "base_quests.json" and
/// "temporary_quests.json" hold {"quests": [quest]}.
///
/// A quest: {"id", "questName", "questType": "Tutorial"|"Const"|"Temp", "goal": goal,
/// "rewards": [reward], "blocker": blocker or null}. A goal, a reward and a blocker name
/// their class in "class" ("OpenTalentQuestGoal", "CoinsQuestReward",
/// "OpenPlanetQuestBlocker" ...) beside that class's fields; a goal has "isEndless",
/// "amountRange" and an optional asset "name" (its class name when absent), a reward "amountRange": [{"min", "max"}],
/// one range per playtime band.
class MissionsConfigReader {
public:
    static constexpr const char* Folder = "configs/quests/";
    static constexpr const char* MissionsFile = "missions_config";
    static constexpr const char* BaseQuestsFile = "base_quests";
    static constexpr const char* TemporaryQuestsFile = "temporary_quests";

    /// Throws engine::DataAssetError naming the file and the JSON pointer of what it
    /// refuses: an unknown class or key, an empty or repeated quest id, a missing goal, an
    /// empty range list or threshold list, thresholds that do not rise, a range with a
    /// bound of exactly 0 whose other bound is not a whole number of 1 or more (it would
    /// always give that bound as it is), a concrete goal without its id, a negative
    /// counter or time, a launch quest or a finished-quest blocker naming no base quest.
    static MissionsConfig FromAssets(const engine::DataAsset& missions, const engine::DataAsset& baseQuests,
                                     const engine::DataAsset& temporaryQuests);
    static MissionsConfig Load(const std::string& folder = Folder);
};

}  // namespace Meta::Quests::Configs
