/*
 * Defines who is speaking in a dialogue, with the name table that lets assets refer to a character
 * by text.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Dialogues {

enum class CharacterId : int32_t { Unknown = 0, Robot = 1 };

// The array size must grow with each added row.
constexpr std::array<Utils::EnumEntry<CharacterId>, 2> EnumEntries(CharacterId) {
    return {{{CharacterId::Unknown, "Unknown"}, {CharacterId::Robot, "Robot"}}};
}

constexpr std::string_view SaveTypeName(CharacterId) { return "Meta.Dialogues.CharacterId"; }

}  // namespace Meta::Dialogues
