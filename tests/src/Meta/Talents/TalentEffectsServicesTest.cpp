/*
 * Tests the three services that turn opened talents into game effects: recipes, engineering and
 * planets. Each starts from the levels already in the profile and then follows purchases, reacting
 * to nodes of its own category and ignoring the rest. The tests buy free talents by id and read
 * the effects either straight away or after a restart, which rebuilds the services from saved
 * data. They also pin the order of events: the unlock is passed on before the cached values
 * change, the cache event comes after.
 */
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "Meta/Talents/Services/PlanetTalentsService.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"

#include "tests/src/Meta/Talents/TalentsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TalentsTests;
using Meta::Talents::Services::EngineeringTalentsService;
using Meta::Talents::Services::PlanetTalentsService;
using Meta::Talents::Services::RecipeTalentsService;

// One component of the given type as JSON. std::to_string writes six decimals, so 0.1f becomes
// 0.100000.
std::shared_ptr<const Ecs::BaseEcsComponentsData> Value(const std::string& type, float value) {
    return Components(R"([{"type": ")" + type + R"(", "value": {"Value": )" + std::to_string(value) + "}}]");
}

// Free levels in every category; "chance" has two double-chance levels of 0.1, "bare"
// a craft level without components.
std::shared_ptr<TalentTreeData> Tree() {
    // The categories are filled in first and SetupAllTalentsList runs last, so that it sees the
    // finished lists.
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    tree->droneTalents = {
        Node("drone", {Level(0, {}, Components(R"([{"type": "AddDroneLevelRequest", "value": {"Value": 1}}])"))}, {},
             true),
        // A drone node carrying a craft kind still acts on nothing in the meta game.
        Node("drone_with_craft_kind", {Level(0, {}, Components(R"([{"type": "UnlockCrafting"}])"))})};
    // "workshop" mixes kinds in one level: two values for recipes, an unlock, and a drone request
    // that the recipe service has no value for. Its melting discount and crafting sell boost show
    // that the two trades are kept apart.
    tree->craftTalents = {
        Node("chance", {Level(0, {}, Value("AddCraftingDoubleChance", 0.1f)),
                        Level(0, {}, Value("AddCraftingDoubleChance", 0.1f))}),
        Node("workshop", {Level(0, {}, Components(R"([{"type": "UnlockCrafting"},
             {"type": "AddMeltingResourceDiscount", "value": {"Value": 0.2}},
             {"type": "AddCraftingSellBoost", "value": {"Value": 0.3}},
             {"type": "AddDroneLevelRequest", "value": {"Value": 4}}])"))}),
        Node("bare", {Level(0)}),
    };
    // The first level unlocks without a multiplier; the next two add 0.25 and 0.5.
    tree->engineeringTalents = {Node("asteroids", {Level(0, {}, Components(R"([{"type": "UnlockAsteroids"}])")),
                                                   Level(0, {}, Value("AsteroidsRewardMultiplier", 0.25f)),
                                                   Level(0, {}, Value("AsteroidsRewardMultiplier", 0.5f))})};
    // The second level names p_1, which a test below marks as opened, next to the new p_3.
    tree->planetTalents = {Node(
        "charts",
        {Level(0, {}, Components(R"([{"type": "AddLockedPlanet", "value": {"Value": {"PlanetIds": ["p_2"]}}}])")),
         Level(0, {}, Components(R"([{"type": "AddLockedPlanet", "value": {"Value": {"PlanetIds": ["p_3", "p_1"]}}},
                                               {"type": "AddShuttleSlotsCount", "value": {"Value": 1}}])"))})};
    tree->SetupAllTalentsList();
    return tree;
}

struct EffectsWorld : TalentsWorld {
    // The base constructor has already built `talents` and `commands`, which Start passes on.
    EffectsWorld() : TalentsWorld(Tree()) { Start(); }
    void Start() {
        recipes = std::make_shared<RecipeTalentsService>(talents);
        engineering = std::make_shared<EngineeringTalentsService>(talents);
        planets = std::make_shared<PlanetTalentsService>(talents, commands);
        recipes->Initialize();
        engineering->Initialize();
        planets->Initialize();
    }
    // The old services are disposed while the talents they follow still exist, then new ones are
    // made on the rebuilt world. The base call must be qualified, as a plain Restart() would call
    // this method again without end.
    void Restart() {
        recipes->Dispose();
        engineering->Dispose();
        planets->Dispose();
        TalentsWorld::Restart();
        Start();
    }
    std::shared_ptr<RecipeTalentsService> recipes;
    std::shared_ptr<EngineeringTalentsService> engineering;
    std::shared_ptr<PlanetTalentsService> planets;
};

// The values are read after Restart, so they come from the saved levels and not from purchase
// events. Repeated ids buy successive levels: "chance" twice gives 0.1 + 0.1 = 0.2, and
// "asteroids" three times gives the unlock and both multipliers.
TEST(TalentEffects, StartUpSumsTheOpenedLevelsOfEachCategory) {
    EffectsWorld w;
    EXPECT_EQ(w.engineering->GetAsteroidResourceMultiplier(), 1.f) << "nothing opened: the multiplier is 1";
    EXPECT_FALSE(w.recipes->IsCraftingUnlocked());
    for (const char* id :
         {"chance", "chance", "workshop", "asteroids", "asteroids", "asteroids", "drone_with_craft_kind"})
        ASSERT_TRUE(w.talents->TryPurchaseTalent(id, "default")) << id;
    w.Restart();

    EXPECT_FLOAT_EQ(w.recipes->GetCraftingDoubleResourceChance(), 0.2f);
    EXPECT_TRUE(w.recipes->IsCraftingUnlocked());
    // "workshop" carries no melting unlock, so its melting discount applies while melting itself
    // stays locked.
    EXPECT_FALSE(w.recipes->IsMeltingUnlocked());
    EXPECT_FLOAT_EQ(w.recipes->GetMeltingResourceDiscount(), 0.2f);
    EXPECT_FLOAT_EQ(w.recipes->GetCraftingResourceDiscount(), 0.f);
    EXPECT_FLOAT_EQ(w.recipes->GetCraftingSellBoost(), 0.3f);
    EXPECT_FLOAT_EQ(w.recipes->GetMeltingSellBoost(), 0.f);
    EXPECT_TRUE(w.engineering->IsAsteroidsUnlocked());
    EXPECT_FALSE(w.engineering->IsPlanetDestroyUnlocked());
    EXPECT_FLOAT_EQ(w.engineering->GetAsteroidResourceMultiplier(), 1.75f) << "0.25 + 0.5, plus 1";
}

// Six purchases raise three events, in the order of buying. The two drone nodes belong to none of
// these services, and "bare" is a craft node but has no components to pass on.
TEST(TalentEffects, OnlyThePurchasesOfTheOwnCategoryWithComponentsArePassedOn) {
    EffectsWorld w;
    std::vector<std::string> raised;
    auto a = w.recipes->OnTalentUnlocked().Subscribe(
        [&](const std::string& id, const auto&) { raised.push_back("craft " + id); });
    auto b = w.engineering->OnTalentUnlocked().Subscribe(
        [&](const std::string& id, const auto&) { raised.push_back("eng " + id); });
    auto c = w.planets->OnTalentUnlocked().Subscribe(
        [&](const std::string& id, const auto&) { raised.push_back("planet " + id); });
    for (const char* id : {"drone", "drone_with_craft_kind", "bare", "chance", "asteroids", "charts"})
        ASSERT_TRUE(w.talents->TryPurchaseTalent(id, "default")) << id;
    EXPECT_THAT(raised, ::testing::ElementsAre("craft chance", "eng asteroids", "planet charts"));
    EXPECT_FALSE(w.recipes->IsCraftingUnlocked()) << "a craft kind on a drone node acts on nothing";
}

// The re-raised unlock runs before the new level is in; the cache event after it.
TEST(TalentEffects, ListenersOfTheReRaisedUnlockSeeTheValuesBeforeTheLevel) {
    // The first level is bought before subscribing, so the cache stands at 0.1 when the second
    // purchase starts. The unlock listener must then read 0.1 and the cache listener 0.2.
    EffectsWorld w;
    ASSERT_TRUE(w.talents->TryPurchaseTalent("chance", "default"));
    std::vector<float> seen;
    auto unlocked = w.recipes->OnTalentUnlocked().Subscribe([&](const std::string&, const TalentNodeLevelData& level) {
        seen.push_back(w.recipes->GetCraftingDoubleResourceChance());
        // Compares addresses: the listener receives the tree's own second level, index 1, not a
        // copy.
        EXPECT_EQ(&level, &w.talents->GetTalent("chance").talentData[1]);
    });
    auto cached = w.recipes->OnUpdateCachedValues().Subscribe(
        [&] { seen.push_back(w.recipes->GetCraftingDoubleResourceChance()); });
    ASSERT_TRUE(w.talents->TryPurchaseTalent("chance", "default"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.1f);
    EXPECT_FLOAT_EQ(seen[1], 0.2f);
}

TEST(TalentEffects, TheCacheEventFollowsEveryAppliedLevelAlsoAtStartUp) {
    EffectsWorld w;
    ASSERT_TRUE(w.talents->TryPurchaseTalent("chance", "default"));
    ASSERT_TRUE(w.talents->TryPurchaseTalent("chance", "default"));
    ASSERT_TRUE(w.talents->TryPurchaseTalent("bare", "default"));
    // The world is rebuilt without EffectsWorld::Restart, because that would initialize the
    // services before a test could subscribe. Here the listener is attached between construction
    // and Initialize, so the start-up events can be counted.
    w.world.Restart();
    w.TalentsWorld::Build();
    RecipeTalentsService recipes(w.talents);
    int updates = 0;
    auto cached = recipes.OnUpdateCachedValues().Subscribe([&] { ++updates; });
    recipes.Initialize();
    EXPECT_EQ(updates, 2) << "two levels with components; the bare one adds nothing";
}

// The list must be free of duplicates and of opened planets, however often the levels are applied.
// Buying both levels names p_2, then p_3 and p_1; p_1 is dropped because it is opened.
TEST(TalentEffects, AddingLockedPlanetsTwiceLeavesTheListAsItWas) {
    EffectsWorld w;
    w.world.profile->SetupOpenedPlanets({"p_1"});
    ASSERT_TRUE(w.talents->TryPurchaseTalent("charts", "default"));
    ASSERT_TRUE(w.talents->TryPurchaseTalent("charts", "default"));
    EXPECT_EQ(w.world.profile->LockedPlanets(), (std::vector<std::string>{"p_2", "p_3"})) << "p_1 is opened";
    // One command per purchased level; the shuttle slot component of the second level does not
    // count here.
    EXPECT_EQ(w.commands->lockedPlanetCommands, 2);

    w.Restart();
    // Two and not four: the counter starts over with the rebuilt world, and the command runs once
    // for each opened level.
    EXPECT_EQ(w.commands->lockedPlanetCommands, 2) << "start-up runs the command for both opened levels";
    EXPECT_EQ(w.world.profile->LockedPlanets(), (std::vector<std::string>{"p_2", "p_3"}));
    // A second restart applies the same levels to a list that already holds them, which must not
    // make it grow.
    w.Restart();
    EXPECT_EQ(w.world.profile->LockedPlanets(), (std::vector<std::string>{"p_2", "p_3"}));
}

// The purchase itself still succeeds. "workshop" carries the crafting unlock, so a service that
// was still subscribed would report true.
TEST(TalentEffects, DisposedServicesNoLongerFollowPurchases) {
    EffectsWorld w;
    w.recipes->Dispose();
    ASSERT_TRUE(w.talents->TryPurchaseTalent("workshop", "default"));
    EXPECT_FALSE(w.recipes->IsCraftingUnlocked());
}

}  // namespace
