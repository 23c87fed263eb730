/*
 * Defines the four talent categories and the names used to convert them to and from text.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Talents {

enum class TalentsCategory : int32_t { DroneSkills = 0, CraftSkills = 1, PlanetSkills = 2, EngineeringSkills = 3 };

// The unnamed parameter only selects this overload by type. A new category needs an entry here and
// a larger array size.
constexpr std::array<Utils::EnumEntry<TalentsCategory>, 4> EnumEntries(TalentsCategory) {
    return {{{TalentsCategory::DroneSkills, "DroneSkills"},
             {TalentsCategory::CraftSkills, "CraftSkills"},
             {TalentsCategory::PlanetSkills, "PlanetSkills"},
             {TalentsCategory::EngineeringSkills, "EngineeringSkills"}}};
}

constexpr std::string_view SaveTypeName(TalentsCategory) { return "Meta.Talents.TalentsCategory"; }

}  // namespace Meta::Talents
