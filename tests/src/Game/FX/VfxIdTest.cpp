/*
 * Checks the table that pairs effect names with enum values from two sides. One test walks the
 * table itself for unique entries, rising numbers and a lookup that leads back to the same value;
 * the other holds it against numbers written out by hand. An unknown name gives an empty optional,
 * not an exception.
 */
#include "Game/FX/VfxId.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Game::FX::kVfxIdNames;
using Game::FX::VfxId;
using Game::FX::VfxIdFromName;

TEST(VfxId, NameTableCoversEveryKindOnce) {
    std::set<std::string_view> names;
    std::set<int> values;
    // Starts below 0 because the comparison is strict and DamageOrganic has the number 0.
    int previous = -1;
    for (const auto& [name, id] : kVfxIdNames) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_TRUE(values.insert(static_cast<int>(id)).second);
        EXPECT_GT(static_cast<int>(id), previous) << "table kept in numeric order";
        previous = static_cast<int>(id);
        EXPECT_EQ(VfxIdFromName(name), id);
    }
    EXPECT_EQ(VfxIdFromName("DamageStone"), std::nullopt);
    EXPECT_EQ(VfxIdFromName(""), std::nullopt);
}

// Stored numbers, with the gaps: a renumbering would change every saved asset.
TEST(VfxId, KeepsItsStoredNumbers) {
    const std::vector<std::pair<std::string_view, int>> numbers{
        {"DamageOrganic", 0},  {"DamageCore", 5},     {"DamageBlink", 8},     {"DamagePart", 9},
        {"DestroyPart", 15},   {"DestroyCore", 16},   {"PlayerDamageFx", 20}, {"LaserRayShot", 25},
        {"SiliconDamage", 30}, {"StoneDamage", 37},   {"WaterDamage", 40},    {"SiliconDestroy", 50},
        {"StoneDestroy", 57},  {"WaterDestroy", 60},  {"CoreExplosion", 61},  {"CriticalAnnouncer", 62},
        {"EndOfFuel", 70},     {"EndOfCapacity", 71},
    };
    for (const auto& [name, number] : numbers) {
        SCOPED_TRACE(std::string(name));
        auto id = VfxIdFromName(name);
        // Stops the test here if the name is gone, since the next check dereferences the optional.
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(static_cast<int>(*id), number);
    }
}

}  // namespace
