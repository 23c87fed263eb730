/*
 * Maps three save keys to their dictionaries; the update event is left out, so listeners are not
 * saved.
 */
#include "Meta/Chests/Data/ChestSaveData.h"

namespace Meta::Chests::Data {

void ChestSaveData::DescribeMembers(SaveSystem::MemberTable<ChestSaveData>& m) {
    m.Add("collectedChests", &ChestSaveData::_collectedChests)
        .Add("openings", &ChestSaveData::_openings)
        .Add("rvCooldowns", &ChestSaveData::_rvCooldowns);
}

}  // namespace Meta::Chests::Data
