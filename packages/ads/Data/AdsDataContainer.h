#pragma once

#include "packages/ads/Data/IAdsDataContainer.h"
#include "packages/savesystem/SaveableBase.h"
#include "packages/savesystem/Serializable.h"

#include <string_view>

namespace Ads::Data {

/// Kept in memory only: never handed to the save system, so every launch starts at 0.
class AdsDataContainer final : public SaveSystem::Serializable<AdsDataContainer, SaveSystem::SaveableBase>,
                               public IAdsDataContainer {
public:
    static constexpr std::string_view SaveTypeName = "Ads.Data.AdsDataContainer, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<AdsDataContainer>& m);

    int64_t NextShowInterTime() const override { return _nextShowInterTime; }
    void SetNextInterTime(int64_t nextTime) override { _nextShowInterTime = nextTime; }

private:
    int64_t _nextShowInterTime = 0;
};

}  // namespace Ads::Data
