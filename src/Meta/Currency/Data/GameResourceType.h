/*
 * Gives each resource kind a fixed number, a text name and a shared type name for saves.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Currency::Data {

// Values are stored in data assets and saves; never renumber.
enum class GameResourceType : int32_t {
    Coins = 0,
    Hard = 1,
    BattlePassPoints = 2,
};

// A new enumerator needs a row here and a larger array size, since the 3 is written by hand.
constexpr std::array<Utils::EnumEntry<GameResourceType>, 3> EnumEntries(GameResourceType) {
    return {{{GameResourceType::Coins, "Coins"},
             {GameResourceType::Hard, "Hard"},
             {GameResourceType::BattlePassPoints, "BattlePassPoints"}}};
}

constexpr std::string_view SaveTypeName(GameResourceType) { return "Meta.Currency.Data.GameResourceType"; }

}  // namespace Meta::Currency::Data
