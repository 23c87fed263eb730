/*
 * Numbers the chest rarities from 1, so a zero-initialised value matches none of them, and gives
 * them names.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Chests {

enum class RarityId : int32_t { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

// The argument only selects the overload by its type; its value is ignored.
constexpr std::array<Utils::EnumEntry<RarityId>, 4> EnumEntries(RarityId) {
    return {{{RarityId::Common, "Common"},
             {RarityId::Rare, "Rare"},
             {RarityId::Epic, "Epic"},
             {RarityId::Legendary, "Legendary"}}};
}

constexpr std::string_view SaveTypeName(RarityId) { return "Meta.Chests.RarityId"; }

}  // namespace Meta::Chests
