/*
 * Defines the lockable features together with the names and the type name they are known by; the
 * config reader finds a feature through its name in this table.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::LockButton {

enum class FeatureType : int32_t {
    Boosters = 0,
    Craft = 1,
    Missions = 2,
    Modules = 3,
    Shuttles = 4,
    Talents = 5,
    Lobby = 6,
    Shop = 7,
    Melting = 8,
    Settings = 9
};

// The unnamed parameter only selects the overload for FeatureType. A new enumerator needs an entry
// here and a larger array size, or configs cannot name it.
constexpr std::array<Utils::EnumEntry<FeatureType>, 10> EnumEntries(FeatureType) {
    return {{{FeatureType::Boosters, "Boosters"},
             {FeatureType::Craft, "Craft"},
             {FeatureType::Missions, "Missions"},
             {FeatureType::Modules, "Modules"},
             {FeatureType::Shuttles, "Shuttles"},
             {FeatureType::Talents, "Talents"},
             {FeatureType::Lobby, "Lobby"},
             {FeatureType::Shop, "Shop"},
             {FeatureType::Melting, "Melting"},
             {FeatureType::Settings, "Settings"}}};
}

constexpr std::string_view SaveTypeName(FeatureType) { return "Meta.LockButton.FeatureType"; }

}  // namespace Meta::LockButton
