/*
 * Tests the offer to skip a talent's missing resources, first as pricing in SkipTalentsProcessor
 * and then as payment in SkipTalentsService. The processor turns the lacking amounts into recipe
 * and mining time, the time into a price in hard currency, and the price into no button, a
 * rewarded video or a hard purchase. It remembers the node priced last, while the service must act
 * on the node named in the request. Worlds build their processor on first use, so recipes and
 * blocks are filled in before that.
 */
#include "Meta/Talents/Services/SkipTalentsProcessor.h"
#include "Meta/Talents/Services/SkipTalentsService.h"

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfig.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/Talents/Configs/SkipTalentsConfig.h"
#include "packages/ads/IAdsService.h"
#include "tests/src/Meta/Talents/SkipWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TalentsTests;
using Meta::RecipeExecution::Configs::RecipeConfig;
using Meta::Talents::SkipButtonType;
using Meta::Talents::Services::SkipTalentsProcessor;
using Meta::Talents::Services::SkipTalentsService;

// A root whose components set the player's damage and damage level, and one node per
// test level: "target" is priced, "other" is a second node priced in between.
std::shared_ptr<TalentTreeData> Tree(double damage, int damageLevel, TalentNodeLevelData target,
                                     TalentNodeLevelData other = Level(0)) {
    // The root carries the damage values because the mining speed depends on them; they enter
    // through talent components, as in the game, and not through a setter.
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode =
        Node("base_talent",
             {Level(0, {},
                    Components(R"([{"type": "PlayerAddDamageRequest", "value": {"Value": )" + std::to_string(damage) +
                               R"(}}, {"type": "PlayerAddDamageLevelRequest", "value": {"Value": )" +
                               std::to_string(damageLevel) + "}}]"))},
             {}, true);
    // Both nodes hang under the root. "target" gets a free second level after the priced one, so
    // buying the first does not exhaust it.
    tree->droneTalents = {Node("target", {std::move(target), Level(0)}, {"base_talent"}),
                          Node("other", {std::move(other)}, {"base_talent"})};
    tree->SetupAllTalentsList();
    return tree;
}

// Two separate reasons for no offer. In the first world the three gears needed are already owned.
// In the second they are missing and would cost 3 × 1000 / 20 = 150, so the node's flag alone
// holds the offer back.
TEST(SkipTalentsProcessor, NothingMissingOrNotSkippableOffersNothing) {
    SkipWorld world(Tree(0, 0, Level(0, {{"gear", 3}})));
    world.crafting->recipes = {Recipe("gear", {}, 1000)};
    world.talents.resources->AddResource("gear", 3);
    EXPECT_EQ(world.Processor().GetSkipButtonType("target"), SkipButtonType::None);
    EXPECT_FALSE(world.Processor().GetMissingResources().has_value());

    auto tree = Tree(0, 0, Level(0, {{"gear", 3}}));
    // The tree hands out its nodes as const, so the flag is changed through a cast, before the
    // world is built on the tree.
    std::const_pointer_cast<TalentNodeData>(tree->droneTalents[0])->canSkipPurchaseForHardOrRV = false;
    SkipWorld locked(tree);
    locked.crafting->recipes = {Recipe("gear", {}, 1000)};
    EXPECT_EQ(locked.Processor().GetSkipButtonType("target"), SkipButtonType::None);
}

TEST(SkipTalentsProcessor, CraftedItemsArePricedFromRecipeTime) {
    // Gear: its own duration plus two melted ingots of 30 s each; rock comes from no block.
    struct Case {
        float gearDuration;
        double price;
        SkipButtonType type;
    };
    // Each gear takes its own time plus 2 × 30 s for the ingots, and 20 s of recipe time cost one
    // hard. With 40 s that is 3 × 100 / 20 = 15, a video; with 100 s it is 3 × 160 / 20 = 24, hard
    // currency. Rock has neither recipe nor block and adds nothing.
    for (const Case& c : {Case{40, 15, SkipButtonType::RewardVideo}, Case{100, 24, SkipButtonType::HardCurrency}}) {
        SkipWorld world(Tree(0, 0, Level(0, {{"gear", 3}})));
        world.melting->recipes = {Recipe("ingot", {{"rock", 1}}, 30)};
        world.crafting->recipes = {Recipe("gear", {{"ingot", 2}}, c.gearDuration)};
        EXPECT_EQ(world.Processor().GetSkipButtonType("target"), c.type) << c.gearDuration;
        EXPECT_EQ(world.Processor().GetHardPrice(), c.price);
        ASSERT_TRUE(world.Processor().GetMissingResources().has_value());
        ASSERT_EQ(world.Processor().GetMissingResources()->size(), 1u);
        // The missing list names the gears the level asks for, not the ingots or rock they are
        // made from.
        EXPECT_EQ(world.Processor().GetMissingResources()->front().count, 3);
    }
}

TEST(SkipTalentsProcessor, ThresholdsOfTheOffers) {
    struct Case {
        float secondsPerUnit;
        SkipButtonType type;
    };
    // One missing gear, so the price is the duration divided by 20 and rounded down. 199 s gives
    // 9.95, thus 9 and no offer, while 200 s gives 10 and a video. 479 s gives 23 and is still a
    // video; 480 s reaches 24, where hard currency takes over.
    for (const Case& c :
         {Case{180, SkipButtonType::None}, Case{199, SkipButtonType::None}, Case{200, SkipButtonType::RewardVideo},
          Case{479, SkipButtonType::RewardVideo}, Case{480, SkipButtonType::HardCurrency}}) {
        SkipWorld world(Tree(0, 0, Level(0, {{"gear", 1}})));
        world.crafting->recipes = {Recipe("gear", {}, c.secondsPerUnit)};
        EXPECT_EQ(world.Processor().GetSkipButtonType("target"), c.type) << c.secondsPerUnit;
    }
}

TEST(SkipTalentsProcessor, MiningSpeedFollowsTheBlockAgainstTheDrill) {
    // The amount is chosen so that the price is exactly 10 at the expected speed.
    struct Case {
        int durability, health;
        double damage;
        int damageLevel;
        int speed;
    };
    // With damage below the block's health, speed depends on durability against damage level 1:
    // two above gives 20, one above 45, equal 55, below 80. Damage 99 against health 100 still
    // counts as below. Once the damage covers the health and the level reaches the durability, as
    // with 100 against 100 or 60 against 50, the speed is 400.
    for (const Case& c : {Case{3, 100, 0, 1, 20}, Case{2, 100, 0, 1, 45}, Case{1, 100, 99, 1, 55},
                          Case{0, 100, 99, 1, 80}, Case{1, 100, 100, 1, 400}, Case{0, 50, 60, 2, 400}}) {
        // Twelve seconds of mining cost one hard, so 12 × 10 seconds' worth of ore is priced at 10
        // whatever the speed; at speed 20 that is 2400 ore. A wrong speed would shift the price.
        const double amount = 12.0 * 10 * c.speed;
        SkipWorld world(Tree(c.damage, c.damageLevel, Level(0, {{"ore", amount}})));
        world.blockList = {Block(1, "ore", c.durability, c.health)};
        EXPECT_EQ(world.Processor().GetSkipButtonType("target"), SkipButtonType::RewardVideo) << c.speed;
        EXPECT_EQ(world.Processor().GetHardPrice(), 10) << c.speed;
    }
    // Ten units at speed 20: half a second of mining is worth nothing.
    SkipWorld world(Tree(0, 1, Level(0, {{"ore", 10}})));
    world.blockList = {Block(1, "ore", 3, 100)};
    EXPECT_EQ(world.Processor().GetSkipButtonType("target"), SkipButtonType::None);
    EXPECT_EQ(world.Processor().GetHardPrice(), 0);
}

// Amounts are per crafted unit and reach down to materials without a recipe. Entries for the same
// item add up instead of overwriting: a plate needs 2 + 1 = 3 rock. An alloy then needs 2 × 1 + 3
// × 3 = 11 rock and 4 + 1 = 5 sand, and takes 20 + 15 + 7 = 42 s.
TEST(SkipTalentsProcessor, CacheSumsOresOfSeveralIngredients) {
    SkipWorld world(Tree(0, 0, Level(0)));
    world.melting->recipes = {Recipe("ingot", {{"rock", 1}}, 10), Recipe("plate", {{"rock", 2}, {"rock", 1}}, 5)};
    world.crafting->recipes = {Recipe("alloy", {{"ingot", 2}, {"plate", 3}, {"sand", 4}, {"sand", 1}}, 7)};
    const auto* alloy = world.Processor().CachedBaseAmounts("alloy");
    ASSERT_NE(alloy, nullptr);
    const SkipTalentsProcessor::AmountTable expected{{"rock", 2 * 1 + 3 * 3}, {"sand", 5}};
    EXPECT_EQ(*alloy, expected);
    EXPECT_EQ(world.Processor().CachedDuration("alloy"), 2 * 10 + 3 * 5 + 7);
    const auto* plate = world.Processor().CachedBaseAmounts("plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(*plate, (SkipTalentsProcessor::AmountTable{{"rock", 3}}));
    EXPECT_EQ(world.Processor().CachedDuration("plate"), 5);
}

// Rounding happens once, on the sum: 0.75 for mining plus 12 for the recipes gives 12.75, thus 12.
// Durability 5 against damage level 0 puts the speed at its lowest value, 20.
TEST(SkipTalentsProcessor, MiningOfCraftedItemsSumsOverTheMissingEntries) {
    // Two missing crafted items from the same ore: 2 × 60 + 1 × 60 = 180 ore at speed 20
    // is 9 s of mining, plus 3 × 80 s of recipe time: floor(9/12 + 240/20) = 12.
    SkipWorld world(Tree(0, 0, Level(0, {{"gear", 2}, {"bolt", 1}})));
    world.blockList = {Block(1, "ore", 5, 100)};
    world.crafting->recipes = {Recipe("gear", {{"ore", 60}}, 80), Recipe("bolt", {{"ore", 60}}, 80)};
    EXPECT_EQ(world.Processor().GetSkipButtonType("target"), SkipButtonType::RewardVideo);
    EXPECT_EQ(world.Processor().GetHardPrice(), 12);
}

// Target: 3 gears worth 24 hard and 50 coins; other: 2 gears worth 16 (a video).
struct FlowWorld : SkipWorld {
    // The recipe is set here but not yet read, since the processor is built on the first
    // Processor() or Service() call. A test may therefore still replace it, as the rewarded test
    // does.
    FlowWorld() : SkipWorld(Tree(0, 0, Level(50, {{"gear", 3}}), Level(0, {{"gear", 2}}))) {
        crafting->recipes = {Recipe("gear", {}, 160)};
    }
};

TEST(SkipTalentsService, RewardedSkipAddsTheMissingResourcesOfItsOwnNode) {
    FlowWorld world;
    world.talents.resources->AddResource("gear", 1);      // "target" lacks 2, "other" 1
    world.crafting->recipes = {Recipe("gear", {}, 120)};  // 2 × 120 / 20 = 12: a video
    std::vector<bool> results;
    // The callback must stay silent until the video is answered; the single entry in results after
    // Answer confirms one call.
    world.Service().BuyForRewardVideoRequest("target", [&](bool ok) { results.push_back(ok); });
    ASSERT_EQ(world.ads->placements, std::vector<std::string>{"skip_talent"});
    // The window prices another node while the video plays.
    world.Service().GetSkipButtonType("other");
    // The reward has to be the two gears "target" lacked, giving 1 + 2 = 3. Taking the amount from
    // the latest pricing, that of "other", would give only 2.
    world.ads->Answer(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(world.Owned("gear"), 3);

    FlowWorld refused;
    refused.crafting->recipes = {Recipe("gear", {}, 80)};  // 3 × 80 / 20 = 12
    refused.Service().BuyForRewardVideoRequest("target", [&](bool ok) { results.push_back(ok); });
    refused.ads->Answer(false);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(refused.Owned("gear"), 0);
}

// The result starts as true, so false can come only from the callback. The empty placement list
// shows that the request was refused before any ad was started.
TEST(SkipTalentsService, RewardedSkipNeedsARewardedOffer) {
    FlowWorld world;  // target is worth 24: hard currency, not a video
    bool result = true;
    world.Service().BuyForRewardVideoRequest("target", [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_TRUE(world.ads->placements.empty());
}

// The price of "target" is 24, leaving 30 - 24 = 6 hard. Charging the 16 of "other" would leave 14
// and deliver two gears, not three. The gears are still owned afterwards, so opening the talent is
// a separate purchase.
TEST(SkipTalentsService, HardSkipPaysItsOwnNodesPrice) {
    FlowWorld world;
    world.talents.wallet->AddHard(30);
    world.talents.wallet->AddCoins(50);
    world.Service().GetSkipButtonType("target");
    world.Service().GetSkipButtonType("other");  // the stored state now describes "other"
    bool result = false;
    world.Service().BuyForHardCurrencyRequest("target", [&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_EQ(world.talents.wallet->GetHardCount(), 6);
    EXPECT_EQ(world.Owned("gear"), 3);
    EXPECT_TRUE(world.talents.talents->TryPurchaseTalent("target", "hard"));
}

TEST(SkipTalentsService, HardSkipIsRefusedWithoutSpending) {
    struct Case {
        const char* name;
        double hard, coins;
    };
    // Each case misses one condition by a single unit: 23 hard against a price of 24, then 49
    // coins against a level cost of 50 with hard to spare. The coins are thus checked before any
    // hard is taken, as a skip would be wasted on a level the player cannot afford.
    for (const Case& c : {Case{"too little hard", 23, 50}, Case{"too few coins for the level", 30, 49}}) {
        FlowWorld world;
        world.talents.wallet->AddHard(c.hard);
        world.talents.wallet->AddCoins(c.coins);
        bool result = true;
        world.Service().BuyForHardCurrencyRequest("target", [&](bool ok) { result = ok; });
        EXPECT_FALSE(result) << c.name;
        EXPECT_EQ(world.talents.wallet->GetHardCount(), c.hard) << c.name;
        EXPECT_EQ(world.Owned("gear"), 0) << c.name;
    }
}

}  // namespace
