/*
 * Ties a planet's id, level and trip to their save keys; the trip is a nested object held by
 * pointer and may be null.
 */
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"

namespace Meta::IdleResourceMining::Data {

void PlanetIdleResourceMiningSaveData::DescribeMembers(SaveSystem::MemberTable<PlanetIdleResourceMiningSaveData>& m) {
    m.Add("planetId", &PlanetIdleResourceMiningSaveData::_planetId)
        .Add("miningLevel", &PlanetIdleResourceMiningSaveData::_miningLevel)
        .Add("miningProgressData", &PlanetIdleResourceMiningSaveData::_miningProgressData);
}

}  // namespace Meta::IdleResourceMining::Data
