#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Quests {

/// The category a quest's statistics events carry, by its name.
enum class AnalyticsQuestType : int32_t { Tutorial = 0, Const = 1, Temp = 2 };

constexpr std::array<Utils::EnumEntry<AnalyticsQuestType>, 3> EnumEntries(AnalyticsQuestType) {
    return {{{AnalyticsQuestType::Tutorial, "Tutorial"},
             {AnalyticsQuestType::Const, "Const"},
             {AnalyticsQuestType::Temp, "Temp"}}};
}

constexpr std::string_view SaveTypeName(AnalyticsQuestType) { return "Meta.Quests.AnalyticsQuestType"; }

}  // namespace Meta::Quests
