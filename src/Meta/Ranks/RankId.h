/*
 * Defines the ranks together with the names used to convert them to and from text.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Ranks {

enum class RankId : int32_t { Unknown = 0, Cadet = 1, Experienced = 2, Veteran = 3, Master = 4, Legend = 5, Ace = 6 };

// The size must follow the enum: a longer list does not compile, and a shorter one leaves trailing
// entries with empty names.
constexpr std::array<Utils::EnumEntry<RankId>, 7> EnumEntries(RankId) {
    return {{{RankId::Unknown, "Unknown"},
             {RankId::Cadet, "Cadet"},
             {RankId::Experienced, "Experienced"},
             {RankId::Veteran, "Veteran"},
             {RankId::Master, "Master"},
             {RankId::Legend, "Legend"},
             {RankId::Ace, "Ace"}}};
}

constexpr std::string_view SaveTypeName(RankId) { return "Meta.Ranks.RankId"; }

}  // namespace Meta::Ranks
