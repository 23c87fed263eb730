/*
 * Builds recipe databases from JSON and stops at the first bad value. The two public loaders share
 * LoadFile, which parses the file, derives the asset name and lets Read fill a new database. Read
 * converts the recipes through ReadRecipe and ReadResource, then takes the slot prices and the
 * skip settings. Errors are raised on the node concerned.
 */
#include "Meta/RecipeExecution/Configs/RecipesDatabaseReader.h"

#include <filesystem>
#include <set>

namespace Meta::RecipeExecution::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {

// Reads one item and amount pair, used for both the result and the ingredients. An amount of 0
// passes; whether the item exists in the items database is not checked here.
ResourceWithValue ReadResource(const ConfigNode& node) {
    node.RejectUnknown({"itemId", "value"});
    ResourceWithValue resource{node["itemId"].String(), node["value"].Double()};
    if (resource.itemId.empty()) node["itemId"].Fail("must not be empty");
    if (resource.value < 0) node["value"].Fail("must not be negative");
    return resource;
}

std::shared_ptr<const RecipeConfig> ReadRecipe(const ConfigNode& node) {
    // The notes key is accepted so that a file can carry remarks, but its content is not read.
    node.RejectUnknown({"notes", "id", "resultItem", "recipeItems", "duration", "coinsCostToOpen"});
    auto recipe = std::make_shared<RecipeConfig>();
    recipe->id = node["id"].String();
    if (recipe->id.empty()) node["id"].Fail("must not be empty");
    recipe->resultItem = ReadResource(node["resultItem"]);
    // The ingredient list is optional: without it the recipe takes nothing.
    if (node.Has("recipeItems"))
        for (const auto& item : node["recipeItems"].Items()) recipe->recipeItems.push_back(ReadResource(item));
    // A missing duration becomes 1 second. The test below is written as "not above 0" so that NaN
    // fails as well.
    recipe->duration = node.Float("duration", 1.f);
    // Progress divides by it.
    if (!(recipe->duration > 0)) node["duration"].Fail("must be above 0");
    // A missing cost becomes 0, which makes GetOpenedFromStart include the recipe.
    recipe->coinsCostToOpen = node.Double("coinsCostToOpen", 0.0);
    if (recipe->coinsCostToOpen < 0) node["coinsCostToOpen"].Fail("must not be negative");
    return recipe;
}

// Needs a Database that derives from RecipesDatabaseBase and can be default-constructed. When Read
// throws, the partly filled local is discarded and the caller receives nothing.
template <class Database>
Database LoadFile(const std::string& path) {
    Database database;
    // The stem drops the folder and extension: "configs/recipes/melting_recipes_database.json"
    // gives "melting_recipes_database".
    RecipesDatabaseReader::Read(ConfigNode::Load(path), std::filesystem::path(path).stem().string(), database);
    return database;
}

}  // namespace

CraftingRecipesDatabase RecipesDatabaseReader::LoadCrafting(const std::string& path) {
    return LoadFile<CraftingRecipesDatabase>(path);
}

MeltingRecipesDatabase RecipesDatabaseReader::LoadMelting(const std::string& path) {
    return LoadFile<MeltingRecipesDatabase>(path);
}

// Appends to the lists without clearing them, so pass an empty database: a second Read into the
// same one would keep the old recipes and prices. An exception partway leaves the values read so
// far in place.
void RecipesDatabaseReader::Read(const ConfigNode& root, std::string assetName, RecipesDatabaseBase& database) {
    root.RejectUnknown({"notes", "recipes", "newRecipeSlotCosts", "maxExecutionSlotsCount",
                        "getAllButtonWithRewardedPlacementName", "minSecondsToSkipRemainingRecipeWithRv",
                        "maxSecondsToSkipRemainingRecipeWithRv", "durationInSecondsToSkipWithOneHard",
                        "pathToRecipesFolder"});
    database.SetAssetName(std::move(assetName));
    // Holds the ids of this call only, so a crafting recipe and a melting recipe may have the same
    // id.
    std::set<std::string> ids;
    for (const auto& node : root["recipes"].Items()) {
        auto recipe = ReadRecipe(node);
        // A later duplicate could never be found: lookups take the first.
        if (!ids.insert(recipe->id).second) node["id"].Fail("repeats the id \"" + recipe->id + "\"");
        // The move comes last because the duplicate check still needs the recipe's id.
        database.recipes.push_back(std::move(recipe));
    }
    // File order becomes the slot index, so reordering the prices changes what each next slot
    // costs. A price of 0 is allowed and counts as a slot open from the start.
    for (const auto& cost : root["newRecipeSlotCosts"].Items()) {
        database.newRecipeSlotCosts.push_back(cost.Double());
        if (database.newRecipeSlotCosts.back() < 0) cost.Fail("must not be negative");
    }
    database.maxExecutionSlotsCount = root["maxExecutionSlotsCount"].Int();
    if (database.maxExecutionSlotsCount < 0) root["maxExecutionSlotsCount"].Fail("must not be negative");
    database.getAllButtonWithRewardedPlacementName = root["getAllButtonWithRewardedPlacementName"].String();
    database.minSecondsToSkipRemainingRecipeWithRv = root["minSecondsToSkipRemainingRecipeWithRv"].Double();
    database.maxSecondsToSkipRemainingRecipeWithRv = root["maxSecondsToSkipRemainingRecipeWithRv"].Double();
    database.durationInSecondsToSkipWithOneHard = root["durationInSecondsToSkipWithOneHard"].Double();
    // The hard price divides by it.
    if (!(database.durationInSecondsToSkipWithOneHard > 0))
        root["durationInSecondsToSkipWithOneHard"].Fail("must be above 0");
    // Optional, empty when absent.
    database.pathToRecipesFolder = root.String("pathToRecipesFolder", "");
}

}  // namespace Meta::RecipeExecution::Configs
