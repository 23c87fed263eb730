#pragma once

#include "Meta/IdleResourceMining/Data/MiningProgressSaveData.h"
#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Meta::IdleResourceMining::Data {

/// Idle mining of one planet: its level and, while a shuttle mines it, the trip.
class PlanetIdleResourceMiningSaveData : public SaveSystem::Serializable<PlanetIdleResourceMiningSaveData> {
public:
    static constexpr std::string_view SaveTypeName =
        "Meta.IdleResourceMining.Data.PlanetIdleResourceMiningSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<PlanetIdleResourceMiningSaveData>& m);

    PlanetIdleResourceMiningSaveData() = default;
    PlanetIdleResourceMiningSaveData(std::string planetId, int32_t miningLevel)
        : _planetId(std::move(planetId)), _miningLevel(miningLevel) {}

    const std::string& PlanetId() const { return _planetId; }
    int32_t MiningLevel() const { return _miningLevel; }
    /// Null while no shuttle mines the planet.
    const std::shared_ptr<MiningProgressSaveData>& MiningProgressData() const { return _miningProgressData; }
    bool HasShuttleSlot() const { return _miningProgressData != nullptr; }

    void SetStartMiningProgressData(std::shared_ptr<MiningProgressSaveData> progress) {
        _miningProgressData = std::move(progress);
    }
    void IncreaseMiningLevel() { ++_miningLevel; }
    /// Hands out the slot id of the trip (empty without one) and drops the trip.
    void ResetShuttleSlotId(std::string& removedShuttleSlotId) {
        removedShuttleSlotId = _miningProgressData ? _miningProgressData->ShuttleSlotId() : std::string();
        _miningProgressData.reset();
    }

private:
    std::string _planetId;
    int32_t _miningLevel = 0;
    std::shared_ptr<MiningProgressSaveData> _miningProgressData;
};

}  // namespace Meta::IdleResourceMining::Data
