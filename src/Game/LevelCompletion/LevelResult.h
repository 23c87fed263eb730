/*
 * Defines the outcomes of a run, with the name table and type name that go with them.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Game::LevelCompletion {

// How a run ended; saved as its number in LevelResultSaveData.
enum class LevelResult : int32_t { CoreDestroyed = 0, OutOfFuel = 1, ReachMaxCapacity = 2, ExitFromUI = 3, None = 4 };

// A new result needs its own row and a larger array size; an enum value without a row still
// compiles.
constexpr std::array<Utils::EnumEntry<LevelResult>, 5> EnumEntries(LevelResult) {
    return {{{LevelResult::CoreDestroyed, "CoreDestroyed"},
             {LevelResult::OutOfFuel, "OutOfFuel"},
             {LevelResult::ReachMaxCapacity, "ReachMaxCapacity"},
             {LevelResult::ExitFromUI, "ExitFromUI"},
             {LevelResult::None, "None"}}};
}

// The argument only picks the overload by its type; its value is not read.
constexpr std::string_view SaveTypeName(LevelResult) { return "Game.LevelCompletion.LevelResult"; }

}  // namespace Game::LevelCompletion
