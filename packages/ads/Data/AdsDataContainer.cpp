/*
 * Names the one stored field for the save system's member table.
 */
#include "packages/ads/Data/AdsDataContainer.h"

namespace Ads::Data {

void AdsDataContainer::DescribeMembers(SaveSystem::MemberTable<AdsDataContainer>& m) {
    m.Add("nextShowInterTime", &AdsDataContainer::_nextShowInterTime);
}

}  // namespace Ads::Data
