/*
 * Holds one quest's drawn target, reward amounts and progress as a record the save system can
 * describe. The target and rewards are set on construction and have no setters; the done amount,
 * the received flag and the start time change later. QuestDataFactory builds the record, and
 * QuestProgressService moves its done amount.
 */
#pragma once

#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::Quests::Data {

/// The running state of one quest: its drawn target and rewards and the progress so far.
class QuestData : public SaveSystem::Serializable<QuestData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Quests.Data.QuestData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<QuestData>& m);

    QuestData() = default;
    /// Nothing done yet, reward not received.
    QuestData(std::string questConfigId, float targetGoalAmount, std::vector<float> rewardAmount)
        : _questConfigId(std::move(questConfigId)), _targetGoalAmount(targetGoalAmount),
          _rewardAmount(std::move(rewardAmount)) {}

    const std::string& QuestConfigId() const { return _questConfigId; }
    float TargetGoalAmount() const { return _targetGoalAmount; }
    const std::vector<float>& RewardAmount() const { return _rewardAmount; }
    float DoneGoalAmount() const { return _doneGoalAmount; }
    bool IsRewardReceived() const { return _isRewardReceived; }
    int32_t StartMissionTime() const { return _startMissionTime; }

    // Reaching the target exactly is enough: 10 of 10 is done, 9.5 is not. A target of 0 counts as
    // done from the start, so a default-constructed record does too.
    bool GetIsTargetGoalDone() const { return _targetGoalAmount <= _doneGoalAmount; }
    // Stores the amount as given; QuestProgressService::TryCheck does the clamping to 0 and the
    // target before it calls this.
    void SetDoneGoalAmount(float amount) { _doneGoalAmount = amount; }
    void SetRewardReceived() { _isRewardReceived = true; }
    void SetStartMissionTime(int32_t playtime) { _startMissionTime = playtime; }

    /// For log lines: "Id = q, TargetGoalAmount = 10, DoneGoalAmount = 4, RewardAmount = [50, 2],
    /// IsRewardReceived = False".
    std::string ToString() const;

private:
    std::string _questConfigId;
    float _targetGoalAmount = 0;
    // Entry i belongs to reward i of the quest's config; QuestRewardService pairs the two by
    // position.
    std::vector<float> _rewardAmount;
    float _doneGoalAmount = 0;
    bool _isRewardReceived = false;
    int32_t _startMissionTime = 0;
};

}  // namespace Meta::Quests::Data
