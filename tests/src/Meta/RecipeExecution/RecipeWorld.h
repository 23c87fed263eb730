/*
 * Gives the recipe tests a small talent tree, a handful of recipes and a fixture that runs the
 * real melting and crafting services on them. SetUp fills the databases, builds the services and
 * then initialises them; Build and Initialize are separate steps so that a test can look at or
 * change state in between after a restart. Both services work on one profile, one resource
 * provider, one talent service and one set of recorders, so the ingots that melting yields are
 * there for crafting to use.
 */
#pragma once

#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/MeltEvent.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "tests/src/GameTime/TrustedClockFixture.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace RecipeTests {

using Meta::RecipeExecution::Configs::RecipeConfig;
using Meta::RecipeExecution::Configs::ResourceWithValue;

// The recipe yields one unit of the item it is named after and is free to open unless a price is
// given.
inline std::shared_ptr<const RecipeConfig> Recipe(std::string id, std::vector<ResourceWithValue> items, float duration,
                                                  double coinsCostToOpen = 0) {
    auto recipe = std::make_shared<RecipeConfig>();
    // Copied here before the next line moves id away; in the other order the recipe's own id could
    // end up empty.
    recipe->id = id;
    recipe->resultItem = {std::move(id), 1};
    recipe->recipeItems = std::move(items);
    recipe->duration = duration;
    recipe->coinsCostToOpen = coinsCostToOpen;
    return recipe;
}

/// Free craft talents: full double chances, a 15 % melting discount, a 25 % melting slot
/// discount, a 25 % crafting sell boost, and two melting speed levels of x2.
inline std::shared_ptr<TalentsTests::TalentTreeData> RecipeTree() {
    using namespace TalentsTests;
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    tree->craftTalents = {
        Node("lucky", {Level(0, {}, Components(R"([{"type": "AddMeltingDoubleChance", "value": {"Value": 1}},
                                                  {"type": "AddCraftingDoubleChance", "value": {"Value": 1}}])"))}),
        Node("thrift",
             {Level(0, {}, Components(R"([{"type": "AddMeltingResourceDiscount", "value": {"Value": 0.15}}])"))}),
        Node("workshop",
             {Level(0, {}, Components(R"([{"type": "AddMeltingSlotDiscount", "value": {"Value": 0.25}}])"))}),
        Node("trade", {Level(0, {}, Components(R"([{"type": "AddCraftingSellBoost", "value": {"Value": 0.25}}])"))}),
        Node("furnace",
             {Level(0, {}, Components(R"([{"type": "AddMeltingSpeedBoost", "value": {"SpeedBoost": 2}}])")),
              Level(0, {}, Components(R"([{"type": "AddMeltingSpeedBoost", "value": {"SpeedBoost": 2}}])"))}),
    };
    tree->SetupAllTalentsList();
    return tree;
}

/// The crafting and melting services over a profile with its saves, the trusted clock
/// on a fake device (no network), the craft talents, and recorded quest reports and
/// statistics. `Restart` quits (saving), lets time pass and starts the game again.
class RecipeWorld : public GameTimeTests::TrustedClockFixture {
protected:
    // The order matters: the clock comes first, then the talents world, from which Build takes the
    // profile, resources, quests and analytics. The databases are filled before Build and
    // Initialize, so the services start with these recipes and prices.
    void SetUp() override {
        TrustedClockFixture::SetUp();
        talents = std::make_unique<TalentsTests::TalentsWorld>(RecipeTree());
        // The recipes differ on purpose: glass is shorter than iron_ingot, alloy names iron_ore on
        // two lines, and gold_ingot is the one with a price, so it starts locked.
        melting->recipes = {Recipe("iron_ingot", {{"iron_ore", 10}}, 60), Recipe("glass", {{"silicon", 10}}, 30),
                            Recipe("alloy", {{"iron_ore", 5}, {"silicon", 1}, {"iron_ore", 5}}, 60),
                            Recipe("gold_ingot", {{"gold_ore", 10}}, 120, 3000)};
        // Two melting slots are free and the third costs 500, while crafting below has a single
        // free slot.
        melting->newRecipeSlotCosts = {0, 0, 500};
        melting->SetAssetName("melting_recipes_database");
        crafting->recipes = {Recipe("iron_plate", {{"iron_ingot", 3}}, 60)};
        crafting->newRecipeSlotCosts = {0};
        Build();
        Initialize();
    }
    // The services are disposed while the clock fixture under them is still up.
    void TearDown() override {
        Dispose();
        TrustedClockFixture::TearDown();
    }

    /// The scene's services, as the container builds them (not yet initialised).
    void Build() {
        // Created first because both services are handed it. Everything is taken from talents anew
        // on each call, so a rebuild after a restart works with its current objects.
        recipeTalents = std::make_shared<Meta::Talents::Services::RecipeTalentsService>(talents->talents);
        meltBoosters = std::make_shared<Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService>();
        craftBoosters = std::make_shared<Meta::MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService>();
        // One time service goes to both services, which keeps them on the same time.
        auto time = std::make_shared<GameTime::Services::TimeService>();
        auto meltEvent = std::make_shared<Analytics::Commands::MeltEvent>(talents->analytics);
        auto craftEvent = std::make_shared<Analytics::Commands::CraftEvent>(talents->analytics);
        meltingService = std::make_shared<Meta::RecipeExecution::Services::MeltingService>(
            Profile(), talents->resources, melting, meltBoosters, time, recipeTalents, talents->quests, meltEvent,
            craftEvent);
        craftingService = std::make_shared<Meta::RecipeExecution::Services::CraftingService>(
            Profile(), talents->resources, crafting, craftBoosters, time, recipeTalents, talents->quests, meltEvent,
            craftEvent);
    }
    // The talent service is initialised ahead of the two services that were given it.
    void Initialize() {
        recipeTalents->Initialize();
        meltingService->Initialize();
        craftingService->Initialize();
    }
    // Runs in the reverse order of Initialize, so the talent service goes after the services that
    // use it.
    void Dispose() {
        craftingService->Dispose();
        meltingService->Dispose();
        recipeTalents->Dispose();
    }
    /// Quits with a save, stays closed `secondsClosed`, and builds the scene again
    /// without initialising it.
    void RestartClosedFor(double secondsClosed) {
        // The old services are disposed before the talents world restarts, so they no longer act
        // on the profile. Then the clock fixture lets the time pass, and Build makes new services.
        // The caller must call Initialize itself, and can first inspect the loaded state.
        Dispose();
        talents->Restart();
        Restart(secondsClosed);
        Build();
    }

    // Looked up through talents on each call and not kept, so after a restart it gives the profile
    // then in use.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> Profile() const { return talents->world.profile; }
    Game::Resources::Providers::PlayerResourcesProvider& Resources() const { return *talents->resources; }
    double Count(const std::string& id) const { return talents->resources->GetResourceCount(id); }
    // The trusted time as a double, the form in which start dates are set, so a test can subtract
    // seconds from it directly.
    double Now() const { return static_cast<double>(TrustedNow()); }
    // A refused purchase ends this helper and marks the test as failed, but the calling test runs
    // on.
    void Buy(const std::string& talent) {
        ASSERT_TRUE(talents->talents->TryPurchaseTalent(talent, "default")) << talent;
    }
    std::vector<std::string> EventNames() const { return talents->analytics->Names(); }

    // Empty until SetUp creates it; the helpers above go through it and must not be called
    // earlier.
    std::unique_ptr<TalentsTests::TalentsWorld> talents;
    // Both databases are created once per test and Build reuses them, so changes a test makes to
    // them are still there after RestartClosedFor.
    std::shared_ptr<Meta::RecipeExecution::Configs::MeltingRecipesDatabase> melting =
        std::make_shared<Meta::RecipeExecution::Configs::MeltingRecipesDatabase>();
    std::shared_ptr<Meta::RecipeExecution::Configs::CraftingRecipesDatabase> crafting =
        std::make_shared<Meta::RecipeExecution::Configs::CraftingRecipesDatabase>();
    // Build replaces this service and the four below, so a pointer copied from them before a
    // restart refers to a disposed one.
    std::shared_ptr<Meta::Talents::Services::RecipeTalentsService> recipeTalents;
    std::shared_ptr<Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService> meltBoosters;
    std::shared_ptr<Meta::MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService> craftBoosters;
    std::shared_ptr<Meta::RecipeExecution::Services::MeltingService> meltingService;
    std::shared_ptr<Meta::RecipeExecution::Services::CraftingService> craftingService;
};

}  // namespace RecipeTests
