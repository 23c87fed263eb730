/*
 * Checks the recipe databases at three levels: the arithmetic of a database filled by hand, the
 * reader's refusal of malformed JSON, and the authored crafting and melting content. The
 * hand-filled tests set the few fields that the queried method needs and leave the others at their
 * defaults. The content test loads items, crafting and melting together, because recipes refer to
 * items by id and crafting ingredients refer to melting results.
 */
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseReader.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;
using Meta::RecipeExecution::Configs::MeltingRecipesDatabase;
using Meta::RecipeExecution::Configs::RecipesDatabaseBase;
using Meta::RecipeExecution::Configs::RecipesDatabaseReader;

TEST(RecipesDatabase, SkipIsAVideoInsideTheRangeAndCostsRoundedUpHardOutsideIt) {
    MeltingRecipesDatabase db;
    db.minSecondsToSkipRemainingRecipeWithRv = 10;
    db.maxSecondsToSkipRemainingRecipeWithRv = 60;
    db.durationInSecondsToSkipWithOneHard = 30;
    // Both ends of the 10 to 60 range count as inside, so 10 and 60 cost nothing. Outside it the
    // cost is the remaining time divided by 30 and rounded up: 9 gives 1, 61 gives 3, 90 divides
    // evenly and stays at 3, 91 gives 4.
    const std::vector<std::tuple<double, bool, double>> cases{
        {10, false, 0}, {60, false, 0}, {35, false, 0}, {9, true, 1}, {61, true, 3}, {90, true, 3}, {91, true, 4}};
    for (const auto& [remaining, paid, cost] : cases) {
        // Starting from -1 shows that the cost is written even when the method returns false: the
        // video cases expect 0, not the leftover.
        double hard = -1;
        EXPECT_EQ(db.TryGetHardCostToSkipTimer(remaining, hard), paid) << remaining;
        EXPECT_EQ(hard, cost) << remaining;
    }
}

TEST(RecipesDatabase, EveryZeroSlotPriceAndEveryFreeRecipeIsOpenFromTheStart) {
    MeltingRecipesDatabase db;
    // Free slots count wherever they stand in the list, so the zero behind the 500 is included and
    // the answer is 3, not the 2 leading ones.
    db.newRecipeSlotCosts = {0, 0, 500, 0};
    EXPECT_EQ(db.GetOpenedFromStartSlotsCount(), 3);
    auto free = std::make_shared<Meta::RecipeExecution::Configs::RecipeConfig>();
    free->id = "a";
    auto paid = std::make_shared<Meta::RecipeExecution::Configs::RecipeConfig>();
    paid->id = "b";
    paid->coinsCostToOpen = 10;
    // The paid recipe stands first, so a result picked by position instead of by price would be
    // "b". The free one never sets coinsCostToOpen and relies on its default being zero.
    db.recipes = {paid, free};
    ASSERT_EQ(db.GetOpenedFromStart().size(), 1u);
    EXPECT_EQ(db.GetOpenedFromStart()[0]->id, "a");
    EXPECT_EQ(free->DropdownLabel(), "ID: a");
}

TEST(RecipesDatabase, AMissingRecipeIsLoggedAndAnsweredWithNull) {
    Tests::LogCapture logs;
    MeltingRecipesDatabase db;
    db.SetAssetName("melting_recipes_database");
    EXPECT_EQ(db.GetRecipeConfig("nope"), nullptr);
    ASSERT_FALSE(logs.Lines().empty());
    // The text is matched literally as a part of the last logged line, so a change to the message
    // has to be made here too. The asset name set above and the requested id are both in it.
    EXPECT_NE(logs.Lines().back().find(
                  "melting_recipes_database recipe database dose not have recipe of id: nope. Return NULL"),
              std::string::npos)
        << logs.Lines().back();
}

TEST(RecipesDatabaseReader, BadValuesAreRejectedWithTheirPointer) {
    // Valid as it stands; the bad cases below each swap one fragment of it. coinsCostToOpen is
    // left out to show that it is optional and reads as 0.
    const std::string good = R"({"recipes": [{"id": "a", "resultItem": {"itemId": "a", "value": 1},
        "recipeItems": [{"itemId": "b", "value": 2}], "duration": 5}],
        "newRecipeSlotCosts": [0], "maxExecutionSlotsCount": 1, "getAllButtonWithRewardedPlacementName": "p",
        "minSecondsToSkipRemainingRecipeWithRv": 0, "maxSecondsToSkipRemainingRecipeWithRv": 60,
        "durationInSecondsToSkipWithOneHard": 60})";
    MeltingRecipesDatabase db;
    RecipesDatabaseReader::Read(ConfigNode::Parse("test.json", good), "test", db);
    ASSERT_EQ(db.recipes.size(), 1u);
    EXPECT_EQ(db.recipes[0]->recipeItems[0].itemId, "b");
    EXPECT_EQ(db.recipes[0]->coinsCostToOpen, 0);

    // In order: a zero duration, zero seconds per hard unit (the divisor of the skip cost), a
    // negative ingredient amount, a negative slot price, a second recipe with the id "a", and an
    // unknown key in place of a required one. The first half of a pair must occur literally in the
    // good text; otherwise find gives npos and replace throws std::out_of_range before the reader
    // is reached.
    const std::vector<std::pair<std::string, std::string>> bad{
        {R"("duration": 5)", R"("duration": 0)"},
        {R"("durationInSecondsToSkipWithOneHard": 60)", R"("durationInSecondsToSkipWithOneHard": 0)"},
        {R"("value": 2)", R"("value": -2)"},
        {R"("newRecipeSlotCosts": [0])", R"("newRecipeSlotCosts": [0, -1])"},
        {R"("duration": 5}])", R"("duration": 5}, {"id": "a", "resultItem": {"itemId": "a", "value": 1}}])"},
        {R"("duration": 5)", R"("durtion": 5)"},
    };
    for (const auto& [from, to] : bad) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        // A fresh database per case keeps whatever an earlier read left behind out of this one.
        MeltingRecipesDatabase rejected;
        EXPECT_THROW(RecipesDatabaseReader::Read(ConfigNode::Parse("test.json", text), "test", rejected), ConfigError)
            << to;
    }
}

// The authored content: every item exists, a recipe yields one of the item it is named
// after, and each type has a free one-ingredient recipe and a free slot for the tutorials.
TEST(RecipesContent, AuthoredDatabasesUseTheGamesResources) {
    const auto items = Game::Items::Configs::ItemsDatabaseReader::Load();
    const auto crafting = RecipesDatabaseReader::LoadCrafting();
    const auto melting = RecipesDatabaseReader::LoadMelting();
    // The casts give both pointers the same type; without them the braced list has no single
    // element type to deduce.
    for (const RecipesDatabaseBase* db :
         {static_cast<const RecipesDatabaseBase*>(&crafting), static_cast<const RecipesDatabaseBase*>(&melting)}) {
        SCOPED_TRACE(db->AssetName());
        ASSERT_FALSE(db->recipes.empty());
        bool tutorialRecipe = false;
        for (const auto& recipe : db->recipes) {
            EXPECT_EQ(recipe->resultItem.itemId, recipe->id);
            EXPECT_EQ(recipe->resultItem.value, 1);
            EXPECT_NE(items.GetItem(recipe->id), nullptr) << recipe->id;
            for (const auto& item : recipe->recipeItems) {
                EXPECT_NE(items.GetItem(item.itemId), nullptr) << item.itemId;
                EXPECT_GT(item.value, 0);
            }
            // One match anywhere in the list is enough, so the flag is gathered here and checked
            // after the loop.
            tutorialRecipe |= recipe->coinsCostToOpen == 0 && recipe->recipeItems.size() == 1;
        }
        EXPECT_TRUE(tutorialRecipe);
        EXPECT_GE(db->GetOpenedFromStartSlotsCount(), 1);
        // With one price per possible slot, free ones included, the authored content does not
        // depend on the last price being reused past the end of the list.
        EXPECT_EQ(db->maxExecutionSlotsCount, static_cast<int32_t>(db->newRecipeSlotCosts.size()));
        EXPECT_LE(db->minSecondsToSkipRemainingRecipeWithRv, db->maxSecondsToSkipRemainingRecipeWithRv);
        EXPECT_FALSE(db->getAllButtonWithRewardedPlacementName.empty());
    }
    // Melting feeds crafting: every crafting ingredient is a melting result.
    for (const auto& recipe : crafting.recipes)
        for (const auto& item : recipe->recipeItems)
            EXPECT_NE(melting.GetRecipeConfig(item.itemId), nullptr) << item.itemId;
}

}  // namespace

namespace {

TEST(RecipesDatabase, SlotPricesTakeTheDiscountAndPastTheListTheLastPrice) {
    MeltingRecipesDatabase db;
    db.newRecipeSlotCosts = {0, 0, 300, 600};
    // The first number is how many slots are already open, which is also the index of the next
    // price: 2 open asks 300 less 25 % = 225, 3 open asks 600 less 25 % = 450. From 4 on the list
    // has ended, so the last price of 600 is asked in full, even at a discount of 0.5. A count of
    // -1 still succeeds and costs 0.
    const std::vector<std::tuple<int32_t, float, double>> cases{{2, 0.25f, 225}, {3, 0.25f, 450}, {4, 0.25f, 600},
                                                                {5, 0.5f, 600},  {2, 0, 300},     {-1, 0, 0}};
    for (const auto& [opened, discount, expected] : cases) {
        double cost = -1;
        EXPECT_TRUE(db.TryGetNewRecipeSlotCost(opened, discount, cost)) << opened;
        EXPECT_EQ(cost, expected) << opened << " open at " << discount;
    }
}

TEST(RecipesDatabase, AnEmptySlotPriceListSellsNoSlotAndLogs) {
    Tests::LogCapture logs;
    MeltingRecipesDatabase db;
    db.SetAssetName("melting_recipes_database");
    double cost = -1;
    // The return value has to carry the refusal, since a cost of 0 is also what a free slot gives.
    // The cost is still reset from -1 to 0.
    EXPECT_FALSE(db.TryGetNewRecipeSlotCost(0, 0.25f, cost));
    EXPECT_EQ(cost, 0);
    ASSERT_FALSE(logs.Lines().empty());
    EXPECT_NE(logs.Lines().back().find("has no slot prices"), std::string::npos);
}

}  // namespace
