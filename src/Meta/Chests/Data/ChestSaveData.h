#pragma once

#include "GameTime/Data/WaitProcess.h"
#include "packages/savesystem/OrderedDictionary.h"
#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Meta::Chests::Data {

/// Chests by id: how many are owned and unopened, the openings counted towards the
/// guarantees, and the rewarded-video cooldown of each.
class ChestSaveData : public SaveSystem::Serializable<ChestSaveData> {
public:
    using Counts = SaveSystem::OrderedDictionary<std::string, int32_t>;
    using Cooldowns = SaveSystem::OrderedDictionary<std::string, GameTime::Data::WaitProcess>;

    static constexpr std::string_view SaveTypeName = "Meta.Chests.Data.ChestSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<ChestSaveData>& m) {
        m.Add("collectedChests", &ChestSaveData::_collectedChests)
            .Add("openings", &ChestSaveData::_openings)
            .Add("rvCooldowns", &ChestSaveData::_rvCooldowns);
    }

    Counts& CollectedChests() { return _collectedChests; }
    const Counts& CollectedChests() const { return _collectedChests; }
    Counts& Openings() { return _openings; }
    const Counts& Openings() const { return _openings; }
    Cooldowns& RVCooldowns() { return _rvCooldowns; }
    const Cooldowns& RVCooldowns() const { return _rvCooldowns; }

private:
    Counts _collectedChests;
    Counts _openings;
    Cooldowns _rvCooldowns;
};

}  // namespace Meta::Chests::Data
