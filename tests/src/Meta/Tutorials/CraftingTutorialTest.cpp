/*
 * Plays one configured crafting tutorial from its launch to its saved completion, by tapping where
 * the tutorial's hand points and comparing the reported steps, the screen state and the player's
 * iron ingots. The fixture opens the lobby with the tutorial's entry and keeps three objects
 * resolved from the lobby's container. ToTheRecipe has to run first in a test, since it brings the
 * tutorial to its last step, number 9. The two tests then end that step in different ways, and
 * ExpectDoneAndEverythingGivenBack checks the same outcome for both.
 */
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/View/RecipeView.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"
#include "UI/Components/RaycastHole.h"
#include "tests/src/Meta/Tutorials/RecipeTutorialRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TutorialTests {
namespace {

using Meta::RecipeExecution::RecipeExecutionType;

// SetUp passes crafting_talent to Open, so the condition is met and the tutorial is already in
// progress when ToTheRecipe starts. The amount of 3 is the count of iron ingots expected after the
// top-up.
constexpr const char* kEntry = R"({"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1",
    "Condition": {"SceneId": "Lobby", "TalentUnlocked": true, "TalentsToUnlock": ["crafting_talent"]},
    "QuestId": "q_open_crafting", "RecipeId": "iron_plate", "RequiredResourceId": "iron_ingot",
    "RequiredResourceAmount": 3})";
constexpr const char* kId = "CRAFTING_1";
constexpr const char* kRecipe = "iron_plate";

// A player who has just bought the crafting talent, in the lobby.
class CraftingTutorialRun : public RecipeTutorialRun {
protected:
    void SetUp() override {
        RecipeTutorialRun::SetUp();
        // The resolves below go through the lobby, so they come after the base set-up and this
        // call.
        Open({"melting_talent", "crafting_talent"}, kEntry);
        crafting = lobby->Resolve<Meta::RecipeExecution::Services::CraftingService>();
        resources = lobby->Resolve<Game::Resources::Providers::PlayerResourcesProvider>();
        recipes = lobby->Resolve<Meta::Tutorials::Hud::Controllers::RecipesTutorialHUDController>();
    }

    // The controller finds a recipe only in an open window, so this is called after RecipesView()
    // has been found non-null.
    Meta::RecipeExecution::View::RecipeView* Recipe(const std::string& id) const {
        return recipes->GetRecipeView(RecipeExecutionType::Crafting, id);
    }
    bool Completed() const { return profile->TutorialsData().IsCompleted(kId); }
    // Inactive windows are searched too, so a hole left on a closed, pooled dialogue window would
    // still be counted.
    static size_t DialogueHoles() {
        size_t holes = 0;
        for (auto* window : engine::GameObject::FindObjectsOfType<Meta::Dialogues::View::DialogueWindow>(true))
            holes += window->Dialogue()->hole->Holes.size();
        return holes;
    }

    // From the launch to the crafting window with the recipe under the hand (step 9).
    void ToTheRecipe() {
        ASSERT_TRUE(service->InProgress(kId)) << "launched by its trigger";
        // A report marks the end of a step here: once number 2 is in, step 3 is on screen. That is
        // why each wait below names the step before the one being checked.
        UntilReported(kId, 2, 900);
        ASSERT_EQ(Reports(), (std::vector<std::string>{"CRAFTING_1_0", "CRAFTING_1_1", "CRAFTING_1_2"}));
        EXPECT_TRUE(
            lobby->Resolve<Meta::Missions::Services::BaseMissionsService>()->IsMissionInProgress("q_open_crafting"));

        // 3: the Craft button under the hand while the robot explains; the dialogue lets the tap through.
        EXPECT_EQ(Now(), (Screen{true, false, false, true, 1, 1}));
        ASSERT_NE(dialogues->GetWindow(), nullptr);
        EXPECT_EQ(DialogueHoles(), 1u);
        TapHand(lobbyView->inventoryButton.button.Get());
        UntilReported(kId, 3);
        EXPECT_EQ(Now(), (Screen{true, false, false, false, 0, 0})) << "the lobby stays locked";
        EXPECT_EQ(dialogues->GetWindow(), nullptr) << "the explanation ends with the step";
        EXPECT_EQ(DialogueHoles(), 0u) << "the pooled window keeps no hole";

        // 6: the crafting tab, then the hand, mirrored, after the focus time.
        UntilReported(kId, 5);
        ASSERT_NE(InventoryView(), nullptr);
        EXPECT_EQ(Now(), (Screen{true, true, false, true, 1, 0}));
        // At 60 frames a second, 0.75 s is 45 frames; the bound of 44 leaves one frame of slack.
        // The last number of Screen goes from 0 to 1 when the hand appears, while the hole is
        // there from the start.
        EXPECT_GE(StepUntil([&] { return Hands().size() == 1; }), 44) << "0.75 s of focus";
        EXPECT_EQ(Now(), (Screen{true, true, false, true, 1, 1}));
        auto* hand = Hands().front();
        EXPECT_LT(hand->Pointer->GetTransform()->LocalScale().x, 0.f) << "mirrored";
        EXPECT_FLOAT_EQ(hand->EndAngle, -60.f);
        // Read before the tap on purpose: the count is still 0 here and 3 once step 7 is reported,
        // which places the top-up after the click on the tab.
        EXPECT_DOUBLE_EQ(resources->GetResourceCount("iron_ingot"), 0);
        TapHand(InventoryView()->featureTabs->craftButton.Get());
        UntilReported(kId, 6);
        EXPECT_EQ(Now().holes, 0u) << "the tab's hole goes with the step";
        UntilReported(kId, 7);
        EXPECT_DOUBLE_EQ(resources->GetResourceCount("iron_ingot"), 3) << "topped up after the tab click";

        // 9: the recipe alone, under the hand at once.
        UntilReported(kId, 8);
        ASSERT_NE(RecipesView(), nullptr);
        EXPECT_EQ(Now(), (Screen{true, false, true, true, 1, 1}));
        // The circuit stands for the recipes that the step must keep locked while iron_plate is
        // open to the tap.
        for (auto* other : Recipe("circuit")->GetGameObject()->GetComponentsInChildren<engine::ui::Button>(false))
            EXPECT_FALSE(other->IsInteractable()) << other->GetGameObject()->Name() << " of another recipe";
        EXPECT_FALSE(Completed());
    }

    void ExpectDoneAndEverythingGivenBack() {
        UntilReported(kId, 9, 5);
        EXPECT_FALSE(service->InProgress(kId));
        EXPECT_TRUE(Completed()) << "saved when the last step ends";
        // All false and zero means that no lock, hole or hand outlives the tutorial.
        EXPECT_EQ(Now(), (Screen{false, false, false, false, 0, 0}));
        std::vector<std::string> all;
        // Builds CRAFTING_1_0 to CRAFTING_1_9. Comparing the whole list also catches a step that
        // is reported twice or out of order.
        for (int step = 0; step <= 9; ++step) all.push_back("CRAFTING_1_" + std::to_string(step));
        EXPECT_EQ(Reports(), all);
    }

    std::shared_ptr<Meta::RecipeExecution::Services::CraftingService> crafting;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Meta::Tutorials::Hud::Controllers::RecipesTutorialHUDController> recipes;
};

TEST_F(CraftingTutorialRun, LeadsThroughTheCraftButtonAndTheCraftingTabToOneRecipe) {
    ToTheRecipe();
    auto* start = Recipe(kRecipe)->OpenedView()->startExecutionButton.Get();
    EXPECT_TRUE(start->IsInteractable());
    TapHand(start);
    ExpectDoneAndEverythingGivenBack();
    EXPECT_TRUE(crafting->IsInProgress(kRecipe)) << "at its normal duration";
    // The count goes 0, then 3 by the top-up, then 0 again as the recipe takes its 3 ingots.
    EXPECT_DOUBLE_EQ(resources->GetResourceCount("iron_ingot"), 0) << "the top-up went into the recipe";
}

TEST_F(CraftingTutorialRun, AnotherCraftingRecipeStartedDuringTheLastStepAlsoEndsIt) {
    ToTheRecipe();
    // The tutorial tops up iron ingots only, so what the circuit needs is added by hand.
    resources->AddResource("gold_ingot", 2);
    resources->AddResource("glass", 2);
    // Started through the service because the circuit's own buttons are locked during this step.
    crafting->TryStartExecution("circuit");
    ASSERT_TRUE(crafting->IsInProgress("circuit"));
    ExpectDoneAndEverythingGivenBack();
    EXPECT_FALSE(crafting->IsInProgress(kRecipe));
}

}  // namespace
}  // namespace TutorialTests
