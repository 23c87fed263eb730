/*
 * Plays the whole melting tutorial as a player would, with taps, frames and waits, checking the
 * screen and the step reports on the way. The fixture opens the lobby with the talent that
 * triggers the tutorial; StartTheMelt goes up to the started melt and ThroughTheSlotDialogue past
 * the robot's talk. The tests share that path, in that order, and differ in what happens around
 * the wait for the melt: staying, closing the window, a melt that ends early, or quitting the
 * game.
 */
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotView.h"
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

// The frame counts below come from here: at sixty frames a second a duration of 0.5 is 30 frames
// and the delay of 1 is 60. Id and RecipeId have to match kId and kRecipe.
constexpr const char* kEntry = R"({"Type": "MeltingTutorialConfig", "Id": "MELTING_1",
    "Condition": {"SceneId": "Lobby", "TalentUnlocked": true, "TalentsToUnlock": ["melting_talent"]},
    "QuestId": "q_open_melting", "RecipeId": "iron_ingot", "RequiredResourceId": "iron_ore",
    "RequiredResourceAmount": 10, "MeltingTabFocusDuration": 0.5, "RecipeFocusDuration": 0.5,
    "RecipeClickDelay": 1})";
// A report is this id, an underscore and the step number, so the last step gives MELTING_1_13.
constexpr const char* kId = "MELTING_1";
constexpr const char* kRecipe = "iron_ingot";

// A player who has just bought the melting talent, in the lobby.
class MeltingTutorialRun : public RecipeTutorialRun {
protected:
    // Resolving comes after Open, because the services are taken from the lobby that Open brings
    // up.
    void SetUp() override {
        RecipeTutorialRun::SetUp();
        Open({"melting_talent"}, kEntry);
        melting = lobby->Resolve<Meta::RecipeExecution::Services::MeltingService>();
        resources = lobby->Resolve<Game::Resources::Providers::PlayerResourcesProvider>();
        recipes = lobby->Resolve<Meta::Tutorials::Hud::Controllers::RecipesTutorialHUDController>();
    }

    // The result is used without a null check, so StartTheMelt first asserts that the recipes
    // window is open.
    Meta::RecipeExecution::View::RecipeView* Recipe(const std::string& id) const {
        return recipes->GetRecipeView(RecipeExecutionType::Melting, id);
    }
    // Reads the saved flag, which is not the opposite of InProgress: it is already true at report
    // 11, while the tutorial goes on until report 13.
    bool Completed() const { return profile->TutorialsData().IsCompleted(kId); }

    // From the launch through the tap on the melt's start button, the screen checked at every step.
    void StartTheMelt() {
        ASSERT_TRUE(service->InProgress(kId)) << "launched by its trigger";
        UntilReported(kId, 2, 900);
        ASSERT_EQ(Reports(), (std::vector<std::string>{"MELTING_1_0", "MELTING_1_1", "MELTING_1_2"}));
        auto missions = lobby->Resolve<Meta::Missions::Services::BaseMissionsService>();
        EXPECT_TRUE(missions->IsMissionInProgress("q_open_melting"));

        // 3: the Craft button, which leads to the melting tab, under the hand.
        EXPECT_EQ(Now(), (Screen{true, false, false, true, 1, 1}));
        TapHand(lobbyView->inventoryButton.button.Get());
        UntilReported(kId, 3);
        EXPECT_EQ(Now(), (Screen{true, false, false, false, 0, 0})) << "the lobby stays locked";

        // 6: the melting tab shows through the shade; the hand comes after the focus time.
        UntilReported(kId, 5);
        ASSERT_NE(InventoryView(), nullptr);
        EXPECT_EQ(Now(), (Screen{true, true, false, true, 1, 0}));
        // The bound is 29 rather than 30, which leaves one frame of slack around the moment the
        // report is seen. Only the last value of the Screen changes when the hand appears, from 0
        // to 1.
        EXPECT_GE(StepUntil([&] { return Hands().size() == 1; }), 29) << "half a second of focus";
        EXPECT_EQ(Now(), (Screen{true, true, false, true, 1, 1}));
        // Zero here and 10 after the tap pin down the moment of the top-up: the player starts
        // without ore, so the whole required amount is granted.
        EXPECT_DOUBLE_EQ(resources->GetResourceCount("iron_ore"), 0) << "not topped up before the tab";
        TapHand(InventoryView()->featureTabs->meltButton.Get());
        UntilReported(kId, 7);
        EXPECT_DOUBLE_EQ(resources->GetResourceCount("iron_ore"), 10) << "topped up after the tab click";

        // 10: the recipe alone, explained, then under the hand.
        UntilReported(kId, 9);
        ASSERT_NE(RecipesView(), nullptr);
        EXPECT_EQ(Now(), (Screen{true, false, true, true, 1, 0}));
        EXPECT_EQ(dialogues->GetWindow(), nullptr) << "the explanation waits for the focus";
        // Three moments follow one another: the shaded recipe alone, the dialogue once the focus
        // is over, and the hand about 60 frames after the dialogue.
        StepUntil([&] { return dialogues->GetWindow() != nullptr; });
        ASSERT_NE(dialogues->GetWindow(), nullptr);
        EXPECT_GE(StepUntil([&] { return Hands().size() == 1; }), 59) << "the hand waits for the click delay";
        EXPECT_EQ(Now(), (Screen{true, false, true, true, 1, 1}));
        auto* start = Recipe(kRecipe)->OpenedView()->startExecutionButton.Get();
        EXPECT_TRUE(start->IsInteractable());
        for (auto* other : Recipe("glass")->GetGameObject()->GetComponentsInChildren<engine::ui::Button>(false))
            EXPECT_FALSE(other->IsInteractable()) << other->GetGameObject()->Name() << " of another recipe";
        // Checked on both sides of the tap: the save comes with the started melt, so a quit before
        // the tap leaves the tutorial unsaved.
        EXPECT_FALSE(Completed());
        TapHand(start);
        UntilReported(kId, 11);
        EXPECT_TRUE(melting->IsInProgress(kRecipe));
        EXPECT_TRUE(Completed()) << "saved once the melt has started";
    }

    // 12: the robot explains the melt's slot; the player taps through it.
    void ThroughTheSlotDialogue(bool meltRunning = true) {
        // meltRunning says whether the melt is still going at this point. A finished melt has no
        // slot view, so slot is null then; the dialogue still has its one hole, and only the
        // hole's target goes unchecked.
        EXPECT_EQ(Now(), (Screen{true, false, true, true, 1, 0})) << "the execution area of the melting view";
        auto* window = dialogues->GetWindow();
        ASSERT_NE(window, nullptr);
        const auto& holes = window->Dialogue()->hole->Holes;
        auto* slot = recipes->GetRecipeSlotView(RecipeExecutionType::Melting, kRecipe);
        ASSERT_EQ(slot != nullptr, meltRunning);
        ASSERT_EQ(holes.size(), 1u) << "over the slot the melt started in";
        if (slot) EXPECT_EQ(holes.front().Get(), engine::ui::RectTransform::Of(slot->GetGameObject()));
        PlayDialogue();
        UntilReported(kId, 12);
    }

    std::shared_ptr<Meta::RecipeExecution::Services::MeltingService> melting;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Meta::Tutorials::Hud::Controllers::RecipesTutorialHUDController> recipes;
};

TEST_F(MeltingTutorialRun, LeadsToOneMeltGivesTheLobbyBackForTheWaitAndSaysWhenItIsDone) {
    StartTheMelt();
    ThroughTheSlotDialogue();

    // 13: the melt runs its normal time; the player is not held in a locked window for it.
    EXPECT_EQ(Now(), (Screen{false, false, false, false, 0, 0}));
    // Two seconds of frames bring no new report, so step 13 waits for the melt and not for a short
    // timer. Wait(31) then takes the melt past its end.
    Frames(120);
    EXPECT_EQ(LastReport(), "MELTING_1_12");
    EXPECT_TRUE(melting->IsInProgress(kRecipe));
    Wait(31);
    UntilReported(kId, 13, 5);
    EXPECT_FALSE(service->InProgress(kId));
    EXPECT_DOUBLE_EQ(resources->GetResourceCount(kRecipe), 1);

    // The finish dialogue plays on after the tutorial, over the execution area; then nothing is left.
    ASSERT_NE(dialogues->GetWindow(), nullptr);
    // InProgress is already false here: the dialogue outlives the tutorial that opened it,
    // together with the shade and its hole, and they go once it is played out.
    EXPECT_EQ(Now(), (Screen{false, false, false, true, 1, 0}));
    PlayDialogue();
    Frame();
    EXPECT_EQ(Now(), (Screen{false, false, false, false, 0, 0}));
    std::vector<std::string> all;
    // Steps 0 to 13 make 14 reports, and comparing the whole list also rules out a repeated,
    // skipped or reordered one.
    for (int step = 0; step <= 13; ++step) all.push_back("MELTING_1_" + std::to_string(step));
    EXPECT_EQ(Reports(), all);
}

TEST_F(MeltingTutorialRun, ThePlayerMayCloseTheWindowDuringTheMeltAndIsStillToldWhenItIsDone) {
    StartTheMelt();
    ThroughTheSlotDialogue();
    auto* exit = RecipesView()->exitButton->closeButton.Get();
    ASSERT_NE(exit, nullptr);
    // The position is taken once and used for both the hit test and the tap. If the first hit lay
    // outside the button, the tap would land on something above it.
    const auto at = engine::ui::RectTransform::Of(exit->GetGameObject())->ScreenRect().Center();
    ASSERT_TRUE(Within(FirstHit(at), exit)) << "no shade is left over the window";
    Tap(at);
    StepUntil([&] { return RecipesView() == nullptr; }, 120);
    ASSERT_EQ(RecipesView(), nullptr);

    Wait(31);
    UntilReported(kId, 13, 5);
    ASSERT_NE(dialogues->GetWindow(), nullptr);
    // Unlike the run where the window stays open, this dialogue comes with no shade and no hole.
    EXPECT_EQ(Now(), (Screen{false, false, false, false, 0, 0})) << "no window to darken around";
    PlayDialogue();
    EXPECT_FALSE(service->InProgress(kId));
}

TEST_F(MeltingTutorialRun, AMeltDoneDuringTheSlotDialogueEndsTheWaitOnItsFirstFrame) {
    StartTheMelt();
    // The melt ends between the two helpers, while the slot dialogue is still up. Hence the false
    // passed below, and exactly 1 frame until report 13.
    Wait(31);
    Frames(2);
    ASSERT_FALSE(melting->IsInProgress(kRecipe)) << "handed out while the robot talks";
    ThroughTheSlotDialogue(false);
    EXPECT_EQ(UntilReported(kId, 13, 5), 1);
    EXPECT_FALSE(service->InProgress(kId));
}

TEST_F(MeltingTutorialRun, QuittingDuringTheMeltDoesNotStartTheTutorialAgain) {
    StartTheMelt();
    ThroughTheSlotDialogue();
    Quit();
    // Counted after Quit and before Start, so even a single report from a relaunch would change
    // the size.
    const size_t sent = Reports().size();
    Start();
    Frames(30);
    EXPECT_FALSE(service->InProgress(kId));
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Reports().size(), sent);
    // Time also passes the melt's end in the new session, where a wait step still alive would open
    // its finish dialogue.
    Wait(31);
    Frames(2);
    EXPECT_EQ(dialogues->GetWindow(), nullptr) << "nobody waits for the melt any more";
}

}  // namespace
}  // namespace TutorialTests
