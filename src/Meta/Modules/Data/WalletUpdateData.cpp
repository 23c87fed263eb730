/*
 * Binds the currency and the amount of a price or payout to their saved keys.
 */
#include "Meta/Modules/Data/WalletUpdateData.h"

namespace Meta::Modules::Data {

void WalletUpdateData::DescribeMembers(SaveSystem::MemberTable<WalletUpdateData>& m) {
    m.Add("resourceType", &WalletUpdateData::resourceType).Add("value", &WalletUpdateData::value);
}

}  // namespace Meta::Modules::Data
