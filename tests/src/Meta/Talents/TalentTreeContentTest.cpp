/*
 * Checks the authored talent tree against the rules the game relies on and against the item,
 * planet and block configs it refers to. The fixture loads the tree, and each test walks its nodes
 * and levels to check one rule: structure, reachability, prices, component kinds, progression or
 * the pacing of the core resource. The last test goes further and feeds the fully upgraded talents
 * to a run's bootstrap. Most failures carry the node id, so a wrong entry can be found in the
 * config.
 */
#include "Meta/Talents/Configs/TalentTreeDataReader.h"

#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Components/TalentMetaComponents.h"
#include "platform/ecs/TypeName.h"
#include "platform/engine/DataAsset.h"
#include "tests/src/Ecs/ProbedBootstrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using Meta::Talents::TalentsCategory;
using Meta::Talents::Configs::TalentTreeData;
using Meta::Talents::Configs::TalentTreeDataReader;

// Takes pointers so that the names are not copied into the initializer list first. They must point
// to strings that outlive the call, and repeated names collapse in the set.
std::set<std::string> Kinds(std::initializer_list<const std::string*> names) {
    std::set<std::string> kinds;
    for (const auto* name : names) kinds.insert(*name);
    return kinds;
}

// Handed to the component list macro, which applies it to its kinds. The trailing comma separates
// the entries, and a brace list may end with one.
#define DRILL_KIND(Type) &ecs::TypeName<Meta::Talents::Components::Type>(),

// Meta kinds act only in their own tree.
std::map<TalentsCategory, std::set<std::string>> MetaKinds() {
    using namespace Meta::Talents::Components;
    // There is no entry for DroneSkills, so looking that category up with at() would throw.
    // Callers must handle the drone tree before they ask.
    return {
        {TalentsCategory::CraftSkills,
         Kinds({&ecs::TypeName<UnlockCrafting>(), &ecs::TypeName<UnlockMelting>(),
                &ecs::TypeName<AddCraftingDoubleChance>(), &ecs::TypeName<AddMeltingDoubleChance>(),
                &ecs::TypeName<AddCraftingResourceDiscount>(), &ecs::TypeName<AddMeltingResourceDiscount>(),
                &ecs::TypeName<AddCraftingReceiptUnlockDiscount>(), &ecs::TypeName<AddMeltingReceiptUnlockDiscount>(),
                &ecs::TypeName<AddCraftingSlotDiscount>(), &ecs::TypeName<AddMeltingSlotDiscount>(),
                &ecs::TypeName<AddCraftingSellBoost>(), &ecs::TypeName<AddMeltingSellBoost>(),
                &ecs::TypeName<AddCraftingSpeedBoost>(), &ecs::TypeName<AddMeltingSpeedBoost>()})},
        {TalentsCategory::EngineeringSkills,
         Kinds({&ecs::TypeName<UnlockPlanetDestroy>(), &ecs::TypeName<UnlockAsteroids>(),
                &ecs::TypeName<AsteroidsRewardMultiplier>(), &ecs::TypeName<AsteroidSpawnTimeDecrease>(),
                &ecs::TypeName<AsteroidsResourceBoostChance>()})},
        {TalentsCategory::PlanetSkills,
         Kinds({&ecs::TypeName<AddLockedPlanet>(), &ecs::TypeName<AddShuttleSlotsCount>()})},
    };
}

// Built from the component list macro and not from the map above, so a kind added to that list is
// at once forbidden in the drone tree. It must still be entered in MetaKinds before a talent of
// its own tree may use it.
std::set<std::string> AllMetaKinds() { return Kinds({DRILL_TALENT_META_COMPONENTS(DRILL_KIND)}); }

#undef DRILL_KIND

class TalentTreeContent : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture for each test, so the tree is loaded again each time and no
    // test sees another's changes.
    TalentTreeData tree = TalentTreeDataReader::Load();
};

TEST_F(TalentTreeContent, TheRootAndTheFourTreesAreAuthored) {
    ASSERT_NE(tree.startNode, nullptr);
    EXPECT_EQ(tree.startNode->id, "base_talent");
    // Compares pointers: the focus has to be the very node object of the root, not a copy with the
    // same id.
    EXPECT_EQ(tree.startFocusNode, tree.startNode);
    EXPECT_TRUE(tree.startNode->hasCoreEcsComponents);
    EXPECT_FALSE(tree.droneTalents.empty());
    EXPECT_FALSE(tree.craftTalents.empty());
    EXPECT_FALSE(tree.planetTalents.empty());
    EXPECT_FALSE(tree.engineeringTalents.empty());
    // The full list is the root plus the four trees, so a node left out or added twice shows up as
    // a wrong sum.
    EXPECT_EQ(tree.allTalents.size(), 1 + tree.droneTalents.size() + tree.craftTalents.size() +
                                          tree.planetTalents.size() + tree.engineeringTalents.size());
    EXPECT_EQ(tree.allTalents.front(), tree.startNode);
}

TEST_F(TalentTreeContent, EveryNodeIsReachedFromTheRootThroughItsPrerequisites) {
    // Opens nodes pass by pass until a pass opens none. A child listed before its parent is simply
    // caught in a later pass, and nodes that wait for each other stay closed and are reported
    // below. The loop ends because each further pass needs at least one newly opened node.
    std::set<std::string> opened{"base_talent"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& node : tree.allTalents) {
            if (opened.count(node->id)) continue;
            // A node without prerequisites starts as false and so stays closed: only the root, put
            // in by hand, may do without them.
            bool all = !node->prerequisites.empty();
            for (const auto& id : node->prerequisites) all = all && opened.count(id);
            if (all) grew = opened.insert(node->id).second;
        }
    }
    for (const auto& node : tree.allTalents) EXPECT_TRUE(opened.count(node->id)) << node->id << " is never available";
}

TEST_F(TalentTreeContent, PricesNameExistingResourcesAndNeverFallWithTheLevel) {
    const auto items = Game::Items::Configs::ItemsDatabaseReader::Load();
    for (const auto& node : tree.allTalents) {
        // Starts again at 0 for each node, so prices are compared only between levels of the same
        // talent. Equal prices on neighbouring levels are allowed.
        double coins = 0;
        for (const auto& level : node->talentData) {
            EXPECT_GE(level.coinsPrice, coins) << node->id;
            coins = level.coinsPrice;
            for (const auto& price : level.resourcePrice)
                EXPECT_NE(items.GetItem(price.itemId), nullptr) << node->id << " asks for " << price.itemId;
        }
    }
    // The first fuel upgrade is the tutorial's: paid with the first run's stone.
    const auto& fuel = *tree.droneTalents.front();
    // The tutorial talent is found by its place, so the drone list must keep it first. The checks
    // after this one would otherwise judge another talent.
    ASSERT_EQ(fuel.id, "fuel_talent");
    EXPECT_EQ(fuel.talentData[0].coinsPrice, 0);
    ASSERT_EQ(fuel.talentData[0].resourcePrice.size(), 1u);
    EXPECT_EQ(fuel.talentData[0].resourcePrice[0].itemId, "stone");
}

TEST_F(TalentTreeContent, EachKindActsWhereItIsRead) {
    const auto metaKinds = MetaKinds();
    const auto allMeta = AllMetaKinds();
    // Looks the node up in the three meta trees and takes what is left as drone skills. The root
    // is in none of the lists, so it falls there too, which agrees with its core components flag.
    const auto categoryOf = [&](const auto& node) {
        for (TalentsCategory category :
             {TalentsCategory::CraftSkills, TalentsCategory::PlanetSkills, TalentsCategory::EngineeringSkills})
            for (const auto& member : tree.GetTalents(category))
                if (member == node) return category;
        return TalentsCategory::DroneSkills;
    };
    for (const auto& node : tree.allTalents) {
        const TalentsCategory category = categoryOf(node);
        EXPECT_EQ(node->hasCoreEcsComponents, category == TalentsCategory::DroneSkills) << node->id;
        for (size_t i = 0; i < node->talentData.size(); ++i) {
            const auto& components = node->talentData[i].EcsComponents;
            ASSERT_NE(components, nullptr) << node->id << " level " << i << " contributes nothing";
            EXPECT_FALSE(components->components.empty()) << node->id;
            for (const auto& component : components->components) {
                const std::string& kind = component->TypeName();
                // The two sides differ in strictness. A drone level is only refused the known meta
                // kinds, while a meta level must use a kind listed for its own tree.
                if (category == TalentsCategory::DroneSkills) {
                    EXPECT_FALSE(allMeta.count(kind)) << node->id << ": " << kind << " is not read by the run";
                } else {
                    EXPECT_TRUE(metaKinds.at(category).count(kind)) << node->id << ": " << kind << " acts elsewhere";
                }
            }
        }
    }
}

TEST_F(TalentTreeContent, DroneLevelsAndChartedPlanetsFollowTheProgression) {
    for (const auto& node : tree.droneTalents) {
        if (node->id != "drone_talent") continue;
        for (const auto& level : node->talentData) {
            // Counted per level, so both a level without the request and one that has it twice
            // fail.
            int drone = 0;
            for (const auto& component : level.EcsComponents->components)
                if (component->TypeName() == "AddDroneLevelRequest") ++drone;
            EXPECT_EQ(drone, 1) << "every drone level raises the drone level";
        }
    }
    // Every planet after the first is charted by exactly one planet level.
    const auto planets = Game::Planet::Configs::PlanetsDataBaseReader::Load();
    std::map<std::string, int> charted;
    for (const auto& node : tree.planetTalents)
        for (const auto& level : node->talentData)
            for (const auto& component : level.EcsComponents->components)
                if (const auto* add =
                        Meta::Talents::Components::TalentComponentOf<Meta::Talents::Components::AddLockedPlanet>(
                            component))
                    for (const auto& id : add->Value.PlanetIds) ++charted[id];
    const auto& ids = planets.GetPlanetIds();
    // Indexing inserts a count of 0 for a planet nobody charts, so it fails here. Afterwards each
    // planet but the first has an entry, and the size check below can only be off through the
    // first planet or an id the database lacks.
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(charted[ids[i]], 1) << ids[i];
    EXPECT_EQ(charted.size(), ids.size() - 1) << "only planets of the database";
}

// A core gives its resource only until the planet is completed, so drone levels,
// priced in it, come one per two planets: level L is paid by the cores of planets 1 to
// 2L - 1.
TEST_F(TalentTreeContent, DroneLevelsArePaidByTheCoresOfThePlanetsBeforeThem) {
    const auto planets = Game::Planet::Configs::PlanetsDataBaseReader::Load();
    const auto blocks = Game::Blocks::Configs::PlanetBlocksConfigReader::Load();
    const auto items = Game::Items::Configs::ItemsDatabaseReader::Load();
    std::vector<double> coreYield;  // cumulative, planet by planet
    for (const auto& id : planets.GetPlanetIds()) {
        const int core = engine::DataAsset::Read("levels/" + id)["coreConfig"].Int();
        double yield = 0;
        // The yield of a planet's core is what it gives while damaged plus what it gives when
        // destroyed. It stays 0 when no block config has the core's id, and the assertion below
        // stops the test there.
        for (const auto& config : blocks.Configs())
            if (config->id == core) yield = config->ResourcesForDamage() + config->ResourcesForDestroy();
        ASSERT_GT(yield, 0) << id;
        coreYield.push_back((coreYield.empty() ? 0 : coreYield.back()) + yield);
    }
    double paid = 0;
    int level = 0;
    for (const auto& node : tree.droneTalents) {
        if (node->id != "drone_talent") continue;
        for (const auto& data : node->talentData) {
            ++level;
            // The sum runs over all levels so far, because resources spent on an earlier drone
            // level are gone when the next one is due.
            for (const auto& price : data.resourcePrice)
                if (price.itemId == items.coreResourceId) paid += price.count;
            // Level 1 may use 1 planet, level 2 uses 3 and level 5 uses 9. The yields are already
            // cumulative, so one lookup at index planetsBefore - 1 gives the whole budget, and the
            // assertion keeps that index in range.
            const size_t planetsBefore = static_cast<size_t>(2 * level - 1);
            ASSERT_LE(planetsBefore, coreYield.size());
            EXPECT_LE(paid, coreYield[planetsBefore - 1]) << "drone level " << level + 1;
        }
    }
    // Also guards against an empty pass: if no node had the id "drone_talent", the loop above
    // would check nothing.
    EXPECT_EQ(level, 5);
}

// Every run component of every core level at its maximum goes into a run world.
TEST_F(TalentTreeContent, TheCoreLevelsAtTheirMaximumBuildARun) {
    RunWorldTest::BootstrapScene scene;
    for (const auto& node : tree.allTalents) {
        if (!node->hasCoreEcsComponents) continue;
        Ecs::LeveledEcsComponents talent;
        talent.Id = node->id;
        // The level is a zero-based index, so a talent with 5 levels is at its maximum at 4.
        talent.Level = static_cast<int>(node->talentData.size()) - 1;
        for (const auto& level : node->talentData) talent.Levels.push_back(level.EcsComponents);
        // Talents have to be in the scene before Initialize, which builds the run world from what
        // it finds there.
        scene.talents->talents.push_back(talent);
    }
    ASSERT_NO_THROW(scene.bootstrap.Initialize());
    Ecs::MainAspect& a = *scene.provider->GetMainAspect();
    // Stops the test unless there is exactly one player, so that First below has an entity to
    // return.
    ASSERT_EQ(a.PlayerIt.Count(), 1u);
    const ecs::Entity ship = *a.PlayerIt.First();
    EXPECT_GT(a.PlayerDamage.Get(ship).Value, 25);
    EXPECT_GT(a.Fuel.Get(ship).Max, 50);
}

}  // namespace
