/*
 * Lists the ways a portrait or text box comes and goes, with the names used for them.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Dialogues {

enum class DialogueEffect : int32_t { FadeInOut = 0, SlideInOut = 1 };

// The argument only selects the overload; a new effect needs a row here and a larger array size.
constexpr std::array<Utils::EnumEntry<DialogueEffect>, 2> EnumEntries(DialogueEffect) {
    return {{{DialogueEffect::FadeInOut, "FadeInOut"}, {DialogueEffect::SlideInOut, "SlideInOut"}}};
}

constexpr std::string_view SaveTypeName(DialogueEffect) { return "Meta.Dialogues.DialogueEffect"; }

}  // namespace Meta::Dialogues
