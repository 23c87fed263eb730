#include "Meta/Shop/Data/ShopSaveData.h"

namespace Meta::Shop::Data {

void ShopSaveData::DescribeMembers(SaveSystem::MemberTable<ShopSaveData>& m) {
    m.Add("realMoneySpent", &ShopSaveData::_realMoneySpent)
        .Add("hardCurrencySpent", &ShopSaveData::_hardCurrencySpent)
        .Add("rvCooldowns", &ShopSaveData::_rvCooldowns);
}

}  // namespace Meta::Shop::Data
