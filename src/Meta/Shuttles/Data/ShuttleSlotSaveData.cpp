/*
 * Binds the save keys "id" and "shuttleId" to the private fields; a renamed key no longer matches
 * data saved under the old one.
 */
#include "Meta/Shuttles/Data/ShuttleSlotSaveData.h"

namespace Meta::Shuttles::Data {

void ShuttleSlotSaveData::DescribeMembers(SaveSystem::MemberTable<ShuttleSlotSaveData>& m) {
    m.Add("id", &ShuttleSlotSaveData::_id).Add("shuttleId", &ShuttleSlotSaveData::_shuttleId);
}

}  // namespace Meta::Shuttles::Data
