/*
 * Recipe state is filled through MetaData's per-type accessor, written out with ToText and
 * inspected as JSON; the same JSON is then edited and loaded again through FromText. A separate
 * test hands the accessor enum values it must refuse and reads the exception text.
 */
#include "Meta/Data/MetaData.h"
#include "tests/src/Meta/Data/MetaDataTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Meta::Data::MetaData;
using Meta::RecipeExecution::RecipeExecutionType;
using MetaDataTests::FromText;
using MetaDataTests::ToText;

// Saved files have always held crafting under "meltingData" and melting under
// "craftingData". This pins that crossing in both directions.
TEST(MetaDataRecipes, CraftingAndMeltingRecordsAreCrossedInTheFile) {
    MetaData meta;
    meta.GetRecipeExecutionData(RecipeExecutionType::Crafting).Initialize({"iron_plate"}, 2);
    meta.GetRecipeExecutionData(RecipeExecutionType::Melting).Initialize({"iron_ingot", "glass"}, 1);

    const auto json = SaveSystem::Json::parse(ToText(meta));
    EXPECT_EQ(json["meltingData"]["openedRecipes"]["$values"], SaveSystem::Json::parse(R"(["iron_plate"])"));
    EXPECT_EQ(json["meltingData"]["openedSlotsCount"], 2);
    EXPECT_EQ(json["craftingData"]["openedRecipes"]["$values"], SaveSystem::Json::parse(R"(["iron_ingot","glass"])"));
    EXPECT_EQ(json["craftingData"]["openedSlotsCount"], 1);

    // The counts become 7 and 4, which meta never held, so the loaded object can only have them
    // from the edited text. The 7 stored under meltingData must come back as Crafting's count.
    auto stored = json;
    stored["meltingData"]["openedSlotsCount"] = 7;
    stored["craftingData"]["openedSlotsCount"] = 4;
    auto loaded = FromText(stored.dump());
    EXPECT_EQ(loaded->GetRecipeExecutionData(RecipeExecutionType::Crafting).OpenedSlotsCount(), 7);
    EXPECT_EQ(loaded->GetRecipeExecutionData(RecipeExecutionType::Melting).OpenedSlotsCount(), 4);
}

TEST(MetaDataRecipes, AnOutOfRangeTypeThrowsNamingTheParameter) {
    MetaData meta;
    // The cast lets plain integers reach the enum parameter: 2 and 100 lie above the accepted
    // values, -1 below them.
    for (int raw : {2, -1, 100}) {
        try {
            meta.GetRecipeExecutionData(static_cast<RecipeExecutionType>(raw));
            // Reached only when the call returned normally; without it a missing throw would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << raw;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("executionType"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
