#pragma once

#include "Meta/Data/MetaData.h"
#include "Meta/Quests/Data/QuestArguments.h"
#include "Meta/Quests/QuestType.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"

#include <memory>
#include <string>

namespace Meta::Missions::Services::MissionQuests {

/// What the base and the temporary missions share: their running quests are a list of
/// the profile, looked up by config id and advanced by the hub's reports.

/// The mission of `questId` in `missions`, or null.
inline std::shared_ptr<Quests::Data::QuestData> Find(const Data::QuestList& missions, const std::string& questId) {
    for (const auto& quest : missions)
        if (quest && quest->QuestConfigId() == questId) return quest;
    return nullptr;
}

/// Done over target; 0 for a missing quest or a target of 0.
inline float Progress(const std::shared_ptr<Quests::Data::QuestData>& quest) {
    if (!quest || quest->TargetGoalAmount() == 0) return 0;
    return quest->DoneGoalAmount() / quest->TargetGoalAmount();
}

/// Applies one progress report to every mission whose config (`configOf` its id) takes it.
template <class ConfigOf>
void CheckProgress(const Data::QuestList& missions, ConfigOf configOf,
                   const Quests::Services::QuestTypeToGoalComparer& goals,
                   const Quests::Services::QuestProgressService& progress, Quests::QuestType type, float amount,
                   const Quests::Data::QuestArguments& arguments) {
    for (const auto& quest : missions) {
        if (!quest) continue;
        const auto config = configOf(quest->QuestConfigId());
        if (config && goals.Compare(type, *config)) progress.TryCheck(*config, *quest, type, amount, arguments);
    }
}

}  // namespace Meta::Missions::Services::MissionQuests
