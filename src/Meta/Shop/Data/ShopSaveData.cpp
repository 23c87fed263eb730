/*
 * Maps the shop's saved fields to their keys and looks up cooldowns.
 */
#include "Meta/Shop/Data/ShopSaveData.h"

namespace Meta::Shop::Data {

void ShopSaveData::DescribeMembers(SaveSystem::MemberTable<ShopSaveData>& m) {
    m.Add("realMoneySpent", &ShopSaveData::_realMoneySpent)
        .Add("hardCurrencySpent", &ShopSaveData::_hardCurrencySpent)
        .Add("rvCooldowns", &ShopSaveData::_rvCooldowns);
}

float ShopSaveData::GetRVCooldown(const std::string& id) const {
    // Using find adds no entry for an unknown pack, unlike the operator[] in AddRVCooldown.
    const auto it = _rvCooldowns.find(id);
    return it == _rvCooldowns.end() ? 0.f : static_cast<float>(it->second.LeftTime);
}

}  // namespace Meta::Shop::Data
