/*
 * Tests the stored state of recipe execution: opened recipes and slots, and the ordered list of
 * entries in progress. An entry stands for one recipe id and counts its executions, so adding the
 * same id raises the count and removing the last execution drops the entry. Ids reduces the list
 * to recipe ids, which lets a test compare content and order in one step.
 */
#include "Meta/RecipeExecution/Data/RecipeExecutionData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::RecipeExecution::Data::RecipeExecutionData;
using Meta::RecipeExecution::Data::RecipeProgressData;

std::vector<std::string> Ids(const RecipeExecutionData& data) {
    std::vector<std::string> ids;
    for (const auto& e : data.RecipesInProgress()) ids.push_back(e->RecipeId());
    return ids;
}

TEST(RecipeExecutionData, InitializeAddsOnlyAPositiveSlotCountAndKeepsDuplicates) {
    RecipeExecutionData data;
    data.Initialize({"a", "b"}, 2);
    // The second call still adds its recipe, but -3 is ignored rather than subtracted, so the slot
    // count stays at 2.
    data.Initialize({"a"}, -3);
    EXPECT_TRUE(data.IsInitialized());
    EXPECT_EQ(data.OpenedSlotsCount(), 2);
    EXPECT_EQ(data.OpenedRecipes(), (std::vector<std::string>{"a", "b", "a"}));
}

TEST(RecipeExecutionData, QueuesGrowOnTheirEntryAndGoWhenEmpty) {
    RecipeExecutionData data;
    data.AddRecipeInProgress("glass", 30.f, 1000.0);
    data.AddRecipeInProgress("glass", 30.f, 1010.0);
    data.AddRecipeInProgress("ingot", 60.f, 1020.0);
    ASSERT_EQ(Ids(data), (std::vector<std::string>{"glass", "ingot"}));
    // A copy of the list's element, not a reference into the list, so reading it later does not
    // depend on what removals do to the list.
    const auto glass = data.RecipesInProgress()[0];
    EXPECT_EQ(glass->RemainingRecipesCount(), 2);
    EXPECT_EQ(glass->StartDateInSeconds(), 1000.0) << "a queued execution does not restart the running one";
    EXPECT_EQ(glass->RemainingTimeInSeconds(), 30.0);
    EXPECT_EQ(data.GetIndexOfRecipeInProgress(data.RecipesInProgress()[1]), 1);
    EXPECT_EQ(data.GetIndexOfRecipeInProgress(std::make_shared<RecipeProgressData>("glass", 30.f, 0.0)), -1)
        << "entries are found by identity";

    data.RemoveOneRecipesFromProgress("glass");
    EXPECT_EQ(glass->RemainingRecipesCount(), 1);
    data.RemoveOneRecipesFromProgress("glass");
    EXPECT_EQ(Ids(data), std::vector<std::string>{"ingot"}) << "nothing left: the entry goes";
    data.RemoveDoneRecipesFromProgress("ingot");
    EXPECT_EQ(Ids(data), std::vector<std::string>{"ingot"}) << "one execution still to run";
    // An id without an entry has to be tolerated; the call just has to return.
    data.RemoveOneRecipesFromProgress("missing");
}

// Sorting takes a three-way comparison. Handed to a sort as it is, every non-zero
// answer would read as "before"; this list is long enough for that to misorder it.
TEST(RecipeExecutionData, SortTakesAThreeWayComparison) {
    RecipeExecutionData data;
    const std::vector<float> durations{9, 3, 7, 1, 8, 2, 6, 4, 5, 3, 9, 1, 7, 2, 8, 4, 6, 5, 0, 10};
    // The ids differ because a repeated one would join the existing entry instead of adding its
    // own. The durations do repeat (3, 9 and 1, for example), so the comparison also has to answer
    // 0.
    for (size_t i = 0; i < durations.size(); ++i) data.AddRecipeInProgress("r" + std::to_string(i), durations[i], 0.0);

    data.SortRecipesInProgress([](const RecipeProgressData& a, const RecipeProgressData& b) {
        const double d = a.RemainingTimeInSeconds() - b.RemainingTimeInSeconds();
        return d < 0 ? -1 : d > 0 ? 1 : 0;
    });
    std::vector<double> sorted;
    for (const auto& e : data.RecipesInProgress()) sorted.push_back(e->RemainingTimeInSeconds());
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    // An ordered list could still have lost entries, so the size is checked as well.
    EXPECT_EQ(sorted.size(), durations.size());
}

}  // namespace
