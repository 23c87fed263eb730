/*
 * Names the two kinds of recipe execution and supplies overloads, chosen by argument type, that
 * give the text of each value and a name for the type.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::RecipeExecution {

enum class RecipeExecutionType : int32_t { Melting = 0, Crafting = 1 };

constexpr std::array<Utils::EnumEntry<RecipeExecutionType>, 2> EnumEntries(RecipeExecutionType) {
    return {{{RecipeExecutionType::Melting, "Melting"}, {RecipeExecutionType::Crafting, "Crafting"}}};
}

constexpr std::string_view SaveTypeName(RecipeExecutionType) { return "Meta.RecipeExecution.RecipeExecutionType"; }

}  // namespace Meta::RecipeExecution
