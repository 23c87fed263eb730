/*
 * Turns one planet's config node into a PlanetConfig, checking values as they are copied. Read
 * refuses keys outside its list, requires an id and lets the other top-level fields keep a default
 * when absent. Enumerations are matched by name through two tables, and costs, experience amounts
 * and reward values go through helpers that refuse negatives. A bad value ends the read, so no
 * partly filled config is returned.
 */
#include "Game/Planet/Configs/PlanetConfigReader.h"

#include <array>
#include <string_view>
#include <utility>

namespace Game::Planet::Configs {

using Infrastructure::Configs::ConfigNode;
using Meta::Currency::Data::GameResourceType;
using Meta::Modules::Data::RollModuleType;

namespace {

// Compares the text exactly, so "coins" does not match "Coins". There is no return after the loop
// fails to match: the function relies on Fail throwing.
template <class E, std::size_t N>
E ReadEnum(const ConfigNode& node, const std::array<std::pair<std::string_view, E>, N>& names) {
    std::string text = node.String();
    for (const auto& [name, value] : names)
        if (name == text) return value;
    // Joins the table's names for the message, with a separator before each name but the first:
    // "Coins, Hard, BattlePassPoints".
    std::string known;
    for (const auto& entry : names) known += (known.empty() ? "" : ", ") + std::string(entry.first);
    node.Fail("unknown value \"" + text + "\" (one of " + known + ")");
}

constexpr std::array<std::pair<std::string_view, GameResourceType>, 3> kResourceTypes{{
    {"Coins", GameResourceType::Coins},
    {"Hard", GameResourceType::Hard},
    {"BattlePassPoints", GameResourceType::BattlePassPoints},
}};

constexpr std::array<std::pair<std::string_view, RollModuleType>, 7> kRollTypes{{
    {"BaseRoll", RollModuleType::BaseRoll},
    {"RollX10", RollModuleType::RollX10},
    {"RollCommon", RollModuleType::RollCommon},
    {"RollRare", RollModuleType::RollRare},
    {"RollEpic", RollModuleType::RollEpic},
    {"RollLegendary", RollModuleType::RollLegendary},
    {"RollLegendaryS", RollModuleType::RollLegendaryS},
}};

double NonNegative(const ConfigNode& node, std::string_view key, double fallback) {
    double v = node.Double(key, fallback);
    // Zero passes. The failure is raised on the value's own node, not on the object that holds it.
    if (v < 0.0) node[key].Fail("must not be negative");
    return v;
}

int32_t NonNegativeInt(const ConfigNode& node, std::string_view key) {
    int32_t v = node.Int(key, 0);
    if (v < 0) node[key].Fail("must not be negative");
    return v;
}

}  // namespace

PlanetConfig PlanetConfigReader::Read(const ConfigNode& node) {
    // This list must name each key read below. A new field has to be added in both places, or
    // files that use it are refused.
    node.RejectUnknown({"id", "note", "planetName", "planetSprite", "softCostToOpen", "hardCostToPlayCompleted",
                        "asteroidResourceCoefficient", "experienceForFirstCoreDestroy",
                        "experienceForRepeatedCoreDestroy", "experienceForGlobalMapDestroy",
                        "experienceForMaxMiningLevelReach", "walletRewards", "rewardModules", "rollModuleData"});
    PlanetConfig config;
    config.id = node["id"].String();
    // Planets are looked up by id, and PlanetsDataBase::GetPlanetIds uses an empty string for a
    // null entry, so an empty id would be ambiguous.
    if (config.id.empty()) node["id"].Fail("must not be empty");
    config.note = node.String("note", "");
    config.planetName = node.String("planetName", "");
    config.planetSprite = node.String("planetSprite", "");
    config.softCostToOpen = NonNegative(node, "softCostToOpen", 0.0);
    config.hardCostToPlayCompleted = NonNegative(node, "hardCostToPlayCompleted", 0.0);
    config.asteroidResourceCoefficient = node.Float("asteroidResourceCoefficient", 1.f);
    config.experienceForFirstCoreDestroy = NonNegativeInt(node, "experienceForFirstCoreDestroy");
    config.experienceForRepeatedCoreDestroy = NonNegativeInt(node, "experienceForRepeatedCoreDestroy");
    config.experienceForGlobalMapDestroy = NonNegativeInt(node, "experienceForGlobalMapDestroy");
    config.experienceForMaxMiningLevelReach = NonNegativeInt(node, "experienceForMaxMiningLevelReach");
    if (node.Has("walletRewards")) {
        // Rewards are appended in file order. Two entries with the same resourceType stay two
        // grants; nothing is merged here.
        for (const auto& item : node["walletRewards"].Items()) {
            item.RejectUnknown({"resourceType", "value"});
            WalletUpdateData reward;
            reward.resourceType = ReadEnum(item["resourceType"], kResourceTypes);
            reward.value = NonNegative(item, "value", 0.0);
            config.walletRewards.push_back(reward);
        }
    }
    if (node.Has("rewardModules")) {
        for (const auto& item : node["rewardModules"].Items()) config.rewardModules.push_back(item.String());
    }
    if (node.Has("rollModuleData")) {
        auto roll = node["rollModuleData"];
        roll.RejectUnknown({"rollType", "count"});
        // Once the block is present, rollType must be a known name, even when count is 0.
        config.rollModuleData.rollType = ReadEnum(roll["rollType"], kRollTypes);
        config.rollModuleData.count = NonNegativeInt(roll, "count");
    }
    return config;
}

}  // namespace Game::Planet::Configs
