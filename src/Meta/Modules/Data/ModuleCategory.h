/*
 * Ties each module category to a fixed number for the saved records and to a name for the data
 * assets.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Modules::Data {

// Module records store the category as its number.
enum class ModuleCategory : int32_t { Damage = 0, Fuel = 1, Capacity = 2, Speed = 3 };

// The parameter only selects the overload. A new category needs an entry here and a higher count.
constexpr std::array<Utils::EnumEntry<ModuleCategory>, 4> EnumEntries(ModuleCategory) {
    return {{{ModuleCategory::Damage, "Damage"},
             {ModuleCategory::Fuel, "Fuel"},
             {ModuleCategory::Capacity, "Capacity"},
             {ModuleCategory::Speed, "Speed"}}};
}

constexpr std::string_view SaveTypeName(ModuleCategory) { return "Meta.Modules.Data.ModuleCategory"; }

}  // namespace Meta::Modules::Data
