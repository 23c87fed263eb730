/*
 * Defines the scene identifiers used by tutorials, with functions that give their text names.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Tutorials {

enum class TutorialSceneId : int32_t { Unknown = 0, Gameplay = 1, Lobby = 2, Any = 3 };

// The argument only selects the overload by type; its value is unused. A new enumerator needs an
// entry and a larger array size here.
constexpr std::array<Utils::EnumEntry<TutorialSceneId>, 4> EnumEntries(TutorialSceneId) {
    return {{{TutorialSceneId::Unknown, "Unknown"},
             {TutorialSceneId::Gameplay, "Gameplay"},
             {TutorialSceneId::Lobby, "Lobby"},
             {TutorialSceneId::Any, "Any"}}};
}

constexpr std::string_view SaveTypeName(TutorialSceneId) { return "Meta.Tutorials.TutorialSceneId"; }

}  // namespace Meta::Tutorials
