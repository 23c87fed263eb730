#pragma once

#include "packages/savesystem/Serializable.h"

#include <string>
#include <string_view>

namespace Meta::IdleResourceMining::Data {

/// A shuttle's trip on a mined planet: the slot whose shuttle flies it and how far
/// the current trip has come.
class MiningProgressSaveData : public SaveSystem::Serializable<MiningProgressSaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.IdleResourceMining.Data.MiningProgressSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<MiningProgressSaveData>& m);

    MiningProgressSaveData() = default;
    /// A trip that starts at `startTime` with no progress yet.
    MiningProgressSaveData(std::string shuttleSlotId, double startTime)
        : _shuttleSlotId(std::move(shuttleSlotId)), _lastProgressUpdateTimeInSeconds(startTime) {}

    const std::string& ShuttleSlotId() const { return _shuttleSlotId; }
    float LastFlightProgress() const { return _lastFlightProgress; }
    double LastProgressUpdateTimeInSeconds() const { return _lastProgressUpdateTimeInSeconds; }

    void UpdateProgress(double updateTime, float progress) {
        _lastProgressUpdateTimeInSeconds = updateTime;
        _lastFlightProgress = progress;
    }

private:
    std::string _shuttleSlotId;
    float _lastFlightProgress = 0;
    double _lastProgressUpdateTimeInSeconds = 0;
};

}  // namespace Meta::IdleResourceMining::Data
