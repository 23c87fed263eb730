/*
 * Checks how talent data becomes what the player reads: level captions, node states, effect rows
 * and coloured prices. Captions are asked for with plain zero-based level indexes. Node states
 * come from a talents service inside TalentsWorld, and one test walks a single node from unbought
 * to its maximum by granting coins and purchasing. Effect rows and prices are built from single
 * levels made with the Level and Components helpers, and the produced strings are compared in
 * full.
 */
#include "Meta/Talents/View/TalentInfoTexts.h"
#include "Meta/Talents/View/TalentLevelEffects.h"
#include "Meta/Talents/View/TalentPriceText.h"

#include "tests/src/Meta/Talents/TalentsWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace TalentsTests;
using Meta::Talents::View::TalentInfoTexts;
using Meta::Talents::View::TalentLevelEffects;
using Meta::Talents::View::TalentNodeState;
using Meta::Talents::View::TalentPriceText;

TEST(TalentInfoTexts, LevelUpgradeAndBadgeTexts) {
    struct Case {
        int index;
        const char* level;
        const char* upgrade;
        const char* badge;
    };
    // The index is that of the last bought level, with -1 for none, so the caption shows index +
    // 1: index 1 of 4 reads "LEVEL: 2/4" and offers level 3. UpgradeText gets no level count and
    // so cannot tell the maximum: index 3 yields level 5. BadgeText does get the count and swaps
    // "4/4" for "MAX".
    for (const auto& c :
         {Case{-1, "LEVEL: 0/4", "UPGRADE TO LEVEL 1", "0/4"}, Case{1, "LEVEL: 2/4", "UPGRADE TO LEVEL 3", "2/4"},
          Case{2, "LEVEL: 3/4", "UPGRADE TO LEVEL 4", "3/4"}, Case{3, "LEVEL: 4/4", "UPGRADE TO LEVEL 5", "MAX"}}) {
        EXPECT_EQ(TalentInfoTexts::LevelText(c.index, 4), c.level);
        EXPECT_EQ(TalentInfoTexts::UpgradeText(c.index), c.upgrade);
        EXPECT_EQ(TalentInfoTexts::BadgeText(c.index, 4), c.badge);
    }
}

TEST(TalentInfoTexts, NodeStatesAndTheShownLevel) {
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    // Prices are picked so that each node lands in another state with no coins granted: "four"
    // starts with a free level, "dear" costs 10 at once, and "locked" is free but waits for
    // "four".
    tree->droneTalents = {Node("four", {Level(0), Level(10), Level(10), Level(10)}, {"base_talent"}),
                          Node("dear", {Level(10)}, {"base_talent"}), Node("locked", {Level(0)}, {"four"})};
    // Runs once the start node and the lists are filled, and before the world takes the tree.
    tree->SetupAllTalentsList();
    TalentsWorld world(tree);
    // The root goes straight into the profile, which meets the prerequisite of "four" and "dear"
    // without a purchase.
    world.world.profile->TryAddTalent("base_talent");
    EXPECT_EQ(TalentInfoTexts::StateOf(*world.talents, "four"), TalentNodeState::AvailableEnoughResources);
    EXPECT_EQ(TalentInfoTexts::StateOf(*world.talents, "dear"), TalentNodeState::AvailableNotEnoughResources);
    EXPECT_EQ(TalentInfoTexts::StateOf(*world.talents, "locked"), TalentNodeState::Closed);
    EXPECT_EQ(TalentInfoTexts::ShownLevel(*world.talents, "four"), 0u);

    ASSERT_TRUE(world.talents->TryPurchaseTalent("four", "default"));
    EXPECT_EQ(TalentInfoTexts::StateOf(*world.talents, "four"), TalentNodeState::OpenedNotEnoughResources);
    // The shown level is the next one to buy: index 0 before the first purchase, index 1 after it.
    EXPECT_EQ(TalentInfoTexts::ShownLevel(*world.talents, "four"), 1u);
    // Exactly the three levels left, at 10 coins each, so the purchases below all succeed and end
    // at the maximum.
    world.wallet->AddCoins(30);
    EXPECT_EQ(TalentInfoTexts::StateOf(*world.talents, "four"), TalentNodeState::OpenedEnoughResources);
    ASSERT_TRUE(world.talents->TryPurchaseTalent("four", "default"));
    ASSERT_TRUE(world.talents->TryPurchaseTalent("four", "default"));
    ASSERT_TRUE(world.talents->TryPurchaseTalent("four", "default"));
    EXPECT_EQ(TalentInfoTexts::StateOf(*world.talents, "four"), TalentNodeState::MaxLevel);
    // With nothing left to buy the shown level stays at the last index, 3 of four levels, instead
    // of moving on to 4.
    EXPECT_EQ(TalentInfoTexts::ShownLevel(*world.talents, "four"), 3u);
    // Opening "four" met the prerequisite, and a free level counts as affordable whatever is left
    // in the wallet.
    EXPECT_EQ(TalentInfoTexts::StateOf(*world.talents, "locked"), TalentNodeState::AvailableEnoughResources);
}

TEST(TalentLevelEffects, RowsForDroneLevelsElseTheFullText) {
    // The drone level request is what selects the parameter rows. Amounts of the same kind are
    // added up, so damage 5 and 2 give one "+7" row, and parameters without a request keep an
    // empty row.
    auto droneLevel = Level(0, {}, Components(R"([{"type": "AddDroneLevelRequest", "value": {"Value": 1}},
        {"type": "PlayerAddDamageRequest", "value": {"Value": 5}}, {"type": "PlayerAddDamageRequest", "value": {"Value": 2}}])"));
    auto effects = TalentLevelEffects::Of(droneLevel);
    EXPECT_FALSE(effects.showFullText);
    EXPECT_EQ(effects.parameters[TalentLevelEffects::Damage], "+7");
    EXPECT_FALSE(effects.parameters[TalentLevelEffects::Fuel]);
    EXPECT_FALSE(effects.parameters[TalentLevelEffects::Capacity]);
    EXPECT_FALSE(effects.parameters[TalentLevelEffects::Speed]);

    auto fuel = Level(0, {}, Components(R"([{"type": "AddFuelRequest", "value": {"Value": 25}}])"));
    fuel.fullText = "More fuel";
    auto bare = Level(0);
    bare.fullText = "Nothing yet";
    // Neither level raises the drone level. A fuel request alone is not enough for a fuel row, so
    // both fall back to the authored text with all rows empty.
    for (const auto* level : {&fuel, &bare}) {
        effects = TalentLevelEffects::Of(*level);
        EXPECT_TRUE(effects.showFullText);
        EXPECT_EQ(effects.fullText, level->fullText);
        for (const auto& row : effects.parameters) EXPECT_FALSE(row);
    }
}

TEST(TalentPriceText, ColoursCoinsResourcesAndTheCore) {
    const std::map<std::string, double> owned{{"stone", 50}, {"core", 3}};
    TalentPriceText::Context context;
    context.walletCoins = 100;
    context.available = true;
    context.softIconText = "<S>";
    context.coreResourceId = "core";
    // The lambda holds the map by reference, so the map is declared before the context and
    // outlives it. An id that is not in the map counts as 0 owned.
    context.owned = [&](const std::string& id) { return owned.count(id) ? owned.at(id) : 0.0; };
    context.iconText = [](const std::string& id) { return "<" + id + ">"; };
    // The order is normal, too expensive, greyed out. A channel of 0.5 is 127.5 of 255 and is
    // expected rounded up to 128, hence 80 in hex.
    context.colors = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}};
    const std::string normal = "<color=#FFFFFF>", red = "<color=#FF0000>", grey = "<color=#808080>", end = "</color>";

    struct Case {
        const char* name;
        double coins;
        bool available;
        std::vector<Meta::Talents::Configs::TalentPriceData> resources;
        std::string text;
        bool forCore;
    };
    // Each price part ends with two spaces, the last one included. Having exactly the price is
    // enough: 100 coins of 100 stay normal, 150 turn red. A missing resource goes grey instead of
    // red, and a locked node greys even the 10 stone that the 50 owned would cover. The core
    // resource shows owned/price with the price's colour nested inside the grey, which is why two
    // closing tags follow each other.
    const std::vector<Case> cases{
        {"free", 0, true, {}, "", false},
        {"affordable coins", 100, true, {}, "<S>" + normal + "100" + end + "  ", false},
        {"too many coins", 150, true, {}, "<S>" + red + "150" + end + "  ", false},
        {"resources",
         0,
         true,
         {{"stone", 50}, {"iron", 2}},
         "<stone>" + normal + "50" + end + "  <iron>" + grey + "2" + end + "  ",
         false},
        {"locked node", 0, false, {{"stone", 10}}, "<stone>" + grey + "10" + end + "  ", false},
        {"core",
         20,
         true,
         {{"core", 5}},
         "<S>" + normal + "20" + end + "  <core>" + grey + "3/" + normal + "5" + end + end + "  ",
         true},
    };
    for (const auto& c : cases) {
        context.available = c.available;
        const auto result = TalentPriceText::Build(Level(c.coins, c.resources), context);
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.forCore, c.forCore) << c.name;
    }
}

}  // namespace
