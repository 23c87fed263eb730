/*
 * Defines the emotion part of a portrait's descriptor, with a table pairing each value with its
 * text name and a separate type name.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Dialogues {

enum class CharacterEmotion : int32_t { Unknown = 0, Anger = 1, Dislike = 2, Regular = 3, Joy = 4, Happiness = 5 };

// The unnamed parameter only selects the overload by enum type. A new enumerator needs a row here
// and a larger array size.
constexpr std::array<Utils::EnumEntry<CharacterEmotion>, 6> EnumEntries(CharacterEmotion) {
    return {{{CharacterEmotion::Unknown, "Unknown"},
             {CharacterEmotion::Anger, "Anger"},
             {CharacterEmotion::Dislike, "Dislike"},
             {CharacterEmotion::Regular, "Regular"},
             {CharacterEmotion::Joy, "Joy"},
             {CharacterEmotion::Happiness, "Happiness"}}};
}

constexpr std::string_view SaveTypeName(CharacterEmotion) { return "Meta.Dialogues.CharacterEmotion"; }

}  // namespace Meta::Dialogues
