/*
 * Registers the quest's progress fields under text names and formats them as one readable line.
 */
#include "Meta/Quests/Data/QuestData.h"

#include "Utils/ValueText.h"

namespace Meta::Quests::Data {

// The text names are given apart from the C++ fields, so renaming a field leaves its registered
// name unchanged.
void QuestData::DescribeMembers(SaveSystem::MemberTable<QuestData>& m) {
    m.Add("questConfigId", &QuestData::_questConfigId)
        .Add("targetGoalAmount", &QuestData::_targetGoalAmount)
        .Add("rewardAmount", &QuestData::_rewardAmount)
        .Add("doneGoalAmount", &QuestData::_doneGoalAmount)
        .Add("isRewardReceived", &QuestData::_isRewardReceived)
        .Add("startMissionTime", &QuestData::_startMissionTime);
}

// Leaves out the start time, so two quests differing only in that read the same. No reward amounts
// give "[]".
std::string QuestData::ToString() const {
    std::string rewards = "[";
    for (size_t i = 0; i < _rewardAmount.size(); ++i)
        rewards += (i == 0 ? "" : ", ") + Utils::ValueText::Of(_rewardAmount[i]);
    rewards += "]";
    return "Id = " + _questConfigId + ", TargetGoalAmount = " + Utils::ValueText::Of(_targetGoalAmount) +
           ", DoneGoalAmount = " + Utils::ValueText::Of(_doneGoalAmount) + ", " + "RewardAmount = " + rewards +
           ", IsRewardReceived = " + Utils::ValueText::Of(_isRewardReceived);
}

}  // namespace Meta::Quests::Data
