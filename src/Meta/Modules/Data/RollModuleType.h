/*
 * Lists the roll types, which pick a roll table and appear in the catalogue's roll settings. The
 * database reader matches them by name, so the texts below matter as much as the numbers.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Modules::Data {

// Values are stored in data assets; never renumber.
enum class RollModuleType : int32_t {
    BaseRoll = 0,
    RollX10 = 1,
    RollCommon = 2,
    RollRare = 3,
    RollEpic = 4,
    RollLegendary = 5,
    RollLegendaryS = 6,
};

// The texts are what the assets contain. The count is fixed, so an eighth entry does not compile
// until it is raised.
constexpr std::array<Utils::EnumEntry<RollModuleType>, 7> EnumEntries(RollModuleType) {
    return {{{RollModuleType::BaseRoll, "BaseRoll"},
             {RollModuleType::RollX10, "RollX10"},
             {RollModuleType::RollCommon, "RollCommon"},
             {RollModuleType::RollRare, "RollRare"},
             {RollModuleType::RollEpic, "RollEpic"},
             {RollModuleType::RollLegendary, "RollLegendary"},
             {RollModuleType::RollLegendaryS, "RollLegendaryS"}}};
}

constexpr std::string_view SaveTypeName(RollModuleType) { return "Meta.Modules.Data.RollModuleType"; }

}  // namespace Meta::Modules::Data
