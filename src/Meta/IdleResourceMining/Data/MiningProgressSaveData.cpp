/*
 * Ties the fields of a trip to the keys they are saved under.
 */
#include "Meta/IdleResourceMining/Data/MiningProgressSaveData.h"

namespace Meta::IdleResourceMining::Data {

void MiningProgressSaveData::DescribeMembers(SaveSystem::MemberTable<MiningProgressSaveData>& m) {
    // Keys are separate from member names: `lastProgress` stands for `_lastFlightProgress`, so a
    // member can be renamed while its key stays.
    m.Add("shuttleSlotId", &MiningProgressSaveData::_shuttleSlotId)
        .Add("lastProgress", &MiningProgressSaveData::_lastFlightProgress)
        .Add("lastProgressUpdate", &MiningProgressSaveData::_lastProgressUpdateTimeInSeconds);
}

}  // namespace Meta::IdleResourceMining::Data
