/*
 * Ties each chest tier to a fixed number and a text name.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Chests {

enum class TierId : int32_t { Unknown = 0, Rare = 1, Epic = 2, Legendary = 3 };

// The unnamed parameter only selects this overload by enum type; its value is never read.
constexpr std::array<Utils::EnumEntry<TierId>, 4> EnumEntries(TierId) {
    return {{{TierId::Unknown, "Unknown"},
             {TierId::Rare, "Rare"},
             {TierId::Epic, "Epic"},
             {TierId::Legendary, "Legendary"}}};
}

constexpr std::string_view SaveTypeName(TierId) { return "Meta.Chests.TierId"; }

}  // namespace Meta::Chests
