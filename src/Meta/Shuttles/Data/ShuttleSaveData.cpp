/*
 * Binds the save keys "id" and "starsCount" to the private fields; a renamed key no longer matches
 * data saved under the old one.
 */
#include "Meta/Shuttles/Data/ShuttleSaveData.h"

namespace Meta::Shuttles::Data {

void ShuttleSaveData::DescribeMembers(SaveSystem::MemberTable<ShuttleSaveData>& m) {
    m.Add("id", &ShuttleSaveData::_id).Add("starsCount", &ShuttleSaveData::_starsCount);
}

}  // namespace Meta::Shuttles::Data
