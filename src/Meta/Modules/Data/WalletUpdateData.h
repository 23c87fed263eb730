/*
 * Holds an amount together with its currency, as one type for both prices and payouts. The class
 * accepts any number; it is the catalogue's reader that refuses a negative one.
 */
#pragma once

#include "Meta/Currency/Data/GameResourceType.h"
#include "packages/savesystem/Serializable.h"

#include <string_view>

namespace Meta::Modules::Data {

/// A price or a payout in one currency.
class WalletUpdateData : public SaveSystem::Serializable<WalletUpdateData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Modules.Data.WalletUpdateData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<WalletUpdateData>& m);

    Meta::Currency::Data::GameResourceType resourceType = Meta::Currency::Data::GameResourceType::Coins;
    double value = 0;
};

}  // namespace Meta::Modules::Data
