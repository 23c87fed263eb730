/*
 * Numbers the offers and pairs each number with its text form.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Offers {

// Unknown is 0, so a value-initialised OfferId names no real offer.
enum class OfferId : int32_t { Unknown = 0, NoAds = 1, StartBundle = 2, StartBundle1 = 3 };

// The size is fixed at 4, so a new id needs a row and a larger size.
constexpr std::array<Utils::EnumEntry<OfferId>, 4> EnumEntries(OfferId) {
    return {{{OfferId::Unknown, "Unknown"},
             {OfferId::NoAds, "NoAds"},
             {OfferId::StartBundle, "StartBundle"},
             {OfferId::StartBundle1, "StartBundle1"}}};
}

constexpr std::string_view SaveTypeName(OfferId) { return "Meta.Offers.OfferId"; }

}  // namespace Meta::Offers
