/*
 * Defines the pose part of a portrait's descriptor, with its name table and type name.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Dialogues {

enum class CharacterPose : int32_t { Unknown = 0, Neutral = 1, Excited = 2 };

// Asset files spell poses by these strings, so renaming one breaks assets that use it.
constexpr std::array<Utils::EnumEntry<CharacterPose>, 3> EnumEntries(CharacterPose) {
    return {{{CharacterPose::Unknown, "Unknown"},
             {CharacterPose::Neutral, "Neutral"},
             {CharacterPose::Excited, "Excited"}}};
}

constexpr std::string_view SaveTypeName(CharacterPose) { return "Meta.Dialogues.CharacterPose"; }

}  // namespace Meta::Dialogues
