/*
 * Lists the kinds of progress a quest can count and gives each a stable number and a text name.
 * The enum, its name table and its type name are tied together by overloads that take a QuestType,
 * so generic enum code can find them from the type alone. The enum and the table must be changed
 * together.
 */
#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Quests {

// The values run from 0 to 18 without gaps and are written out, so moving a line does not renumber
// anything. Whatever stores the number depends on them staying as they are.
enum class QuestType : int32_t {
    BurnFuel = 0,
    CoreResourceMining = 1,
    CraftResource = 2,
    FlightDistance = 3,
    IdleResourceMining = 4,
    LevelUpResourceMining = 5,
    MeltResource = 6,
    OpenChest = 7,
    OpenRecipe = 8,
    OpenTalent = 9,
    ResourceMining = 10,
    SellResource = 11,
    SetModule = 12,
    SoftCurrency = 13,
    StartArcadeSession = 14,
    StartSession = 15,
    StartIdleResourceMining = 16,
    BuyPlanet = 17,
    MergeModule = 18
};

// The unnamed parameter only selects the overload; its value is not read. Rows follow the numeric
// order, so row 3 is FlightDistance. A new kind needs a row here and a larger count, since a
// twentieth row does not fit in 19.
constexpr std::array<Utils::EnumEntry<QuestType>, 19> EnumEntries(QuestType) {
    return {{{QuestType::BurnFuel, "BurnFuel"},
             {QuestType::CoreResourceMining, "CoreResourceMining"},
             {QuestType::CraftResource, "CraftResource"},
             {QuestType::FlightDistance, "FlightDistance"},
             {QuestType::IdleResourceMining, "IdleResourceMining"},
             {QuestType::LevelUpResourceMining, "LevelUpResourceMining"},
             {QuestType::MeltResource, "MeltResource"},
             {QuestType::OpenChest, "OpenChest"},
             {QuestType::OpenRecipe, "OpenRecipe"},
             {QuestType::OpenTalent, "OpenTalent"},
             {QuestType::ResourceMining, "ResourceMining"},
             {QuestType::SellResource, "SellResource"},
             {QuestType::SetModule, "SetModule"},
             {QuestType::SoftCurrency, "SoftCurrency"},
             {QuestType::StartArcadeSession, "StartArcadeSession"},
             {QuestType::StartSession, "StartSession"},
             {QuestType::StartIdleResourceMining, "StartIdleResourceMining"},
             {QuestType::BuyPlanet, "BuyPlanet"},
             {QuestType::MergeModule, "MergeModule"}}};
}

// Selected by type like EnumEntries, and the same for whichever value is passed.
constexpr std::string_view SaveTypeName(QuestType) { return "Meta.Quests.QuestType"; }

}  // namespace Meta::Quests
