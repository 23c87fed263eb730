/*
 * Defines the side a dialogue step can place its character on, with its name table and type name.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Dialogues {

enum class CharacterPosition : int32_t { Unknown = 0, Left = 1, Right = 2 };

// Steps in asset files use these strings, so they must stay in line with the assets.
constexpr std::array<Utils::EnumEntry<CharacterPosition>, 3> EnumEntries(CharacterPosition) {
    return {{{CharacterPosition::Unknown, "Unknown"},
             {CharacterPosition::Left, "Left"},
             {CharacterPosition::Right, "Right"}}};
}

constexpr std::string_view SaveTypeName(CharacterPosition) { return "Meta.Dialogues.CharacterPosition"; }

}  // namespace Meta::Dialogues
