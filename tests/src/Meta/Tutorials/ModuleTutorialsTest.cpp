/*
 * Plays the module deploy and module merge tutorials in a fully composed lobby, tapping mostly
 * where the tutorial hand points, and checks what the player sees at each step. A test gives the
 * player modules, launches one tutorial config, then advances frames until the wanted number of
 * steps has been reported. Each frame goes through the base fixture, which notes one screen as a
 * step starts, so the final comparisons cover the whole run and not only the moments a test stops
 * at. Taps pass through the UI raycast, so a widget covered by the shade cannot be reached by
 * them.
 */
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Lobby/View/FeatureLobbyButton.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "Meta/Modules/View/MergeModulesPanel.h"
#include "Meta/Modules/View/ModuleInfoPanel.h"
#include "Meta/Modules/View/ModulesInventoryPanel.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "tests/src/Meta/Tutorials/ModuleTutorialsLobby.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::LockButton::FeatureType;
using Meta::Tutorials::Configs::ModuleDeployTutorialConfig;
using Meta::Tutorials::Configs::ModuleMergeTutorialConfig;
using ModuleTutorialTests::Screen;

// Helpers that use ASSERT return only from themselves when they fail, so a test must check
// HasFatalFailure() before it relies on the state they should have reached.
class ModuleTutorials : public ModuleTutorialTests::ModuleTutorialsLobby {
protected:
    std::shared_ptr<Meta::Modules::Services::ModulesService> Modules() const {
        return lobby->Resolve<Meta::Modules::Services::ModulesService>();
    }
    void Own(const std::vector<std::string>& ids) {
        for (const auto& id : ids) Modules()->AddModule(id, 0, "test", true);
    }
    // Empty while the modules window is absent, and inactive cards are left out. The pointers are
    // borrowed from the inventory panel, so fetch them again after anything that may rebuild it.
    static std::vector<Meta::Modules::View::DraggableModuleView*> Cards() {
        std::vector<Meta::Modules::View::DraggableModuleView*> cards;
        if (auto* view = ModulesView())
            for (const auto& card : view->inventoryPanel->Views)
                if (card && card->GetGameObject()->ActiveInHierarchy()) cards.push_back(card.Get());
        return cards;
    }
    static engine::Component* ModulesButton() { return LobbyView()->tutorialElements.ModulesButton->button.Get(); }
    /// The dialogue playing, if any, told to go on: the player taps its skip button.
    void SkipDialogue() {
        // Does nothing without a playing dialogue or while its button is not interactable, so it
        // can be called every frame. When it does tap, it advances three frames by itself.
        auto* window = lobby->Resolve<Meta::Dialogues::Services::IDialogueService>()->GetWindow();
        if (!window || !window->Dialogue()) return;
        if (auto* skip = window->Dialogue()->skipDialogueStepButton.Get(); skip && skip->IsInteractable())
            Tap(CenterOf(skip));
    }
    // True as soon as a dialogue window exists, even if SkipDialogue finds no dialogue in it to
    // skip yet.
    bool Playing() const { return lobby->Resolve<Meta::Dialogues::Services::IDialogueService>()->GetWindow(); }
    void OpenModules() {
        // The window opens over several frames, so the task is polled while the loop runs. Called
        // before Launch, these frames leave no entries in `seen`, because no tutorial id is set
        // yet.
        auto opening = lobby->Resolve<Meta::Lobby::Services::LobbyService>()->ShowFeatureWindow(FeatureType::Modules);
        FramesUntil([&] { return opening.IsCompleted(); }, 300);
        ASSERT_NE(ModulesView(), nullptr);
    }
    /// A player past the deploy tutorial, with three equal modules.
    std::shared_ptr<ModuleMergeTutorialConfig> Merge() {
        // Only prepares the profile and reads the config. Nothing runs until the result is given
        // to Launch, which lets a test open the modules window in between.
        profile->SetUnlockButtonFeature(FeatureType::Modules);
        profile->FireUnlockAllFeatures();  // the lobby redraws its buttons
        Own({"module_drill", "module_drill", "module_drill"});
        return Read<ModuleMergeTutorialConfig>(
            R"({"Type": "ModuleMergeTutorialConfig", "Id": "MODULE_MERGE_1", "Condition": {"SceneId": "Lobby"}})");
    }
    /// From the lobby to the merge step, by the taps the hands ask for.
    void ToTheMergeStep() {
        // A step is reported when it ends, so a count of n means that steps 0 to n-1 are over and
        // step n is running. Here one report, for step 0, means that step 1 is waiting for its
        // tap.
        ASSERT_TRUE(UntilStep(1));
        // HandPoint records a test failure when no hand is drawn, so Hand() is asked first while
        // the hand may still be on its way.
        ASSERT_TRUE(FramesUntil([&] { return Hand() && Reaches(HandPoint(), ModulesButton()); }, 60))
            << "the hand sits on the Modules button, which the shade lets through";
        Tap(HandPoint());
        // One tap carries the run through steps 1, 2 and 3: the button itself and the two steps of
        // the window opening.
        ASSERT_TRUE(UntilStep(4, 120)) << "the tap opened the modules window";
        auto* tab = ModulesView()->mergeModulesButton.Get();
        ASSERT_TRUE(FramesUntil([&] { return Hand() && Reaches(HandPoint(), tab); }, 30))
            << "the hand sits on the merge tab";
        Tap(HandPoint());
        ASSERT_TRUE(UntilStep(5, 10)) << "the tap chose the merge tab";
        // The condition taps as a side effect, and each tap adds three frames that the limit does
        // not count. FramesUntil also evaluates it once more on return, which is harmless only
        // because SkipDialogue does nothing when there is nothing to skip.
        ASSERT_TRUE(FramesUntil(
            [&] {
                SkipDialogue();
                return Reported() >= 7;
            },
            1200))
            << "the start dialogue played out";
    }
};

TEST_F(ModuleTutorials, DeployHasTheFirstModuleOfSeveralEquippedByTheTapsTheHandsAskFor) {
    Own({"module_tank", "module_cargo", "module_engine"});
    Launch(Read<ModuleDeployTutorialConfig>(
        R"({"Type": "ModuleDeployTutorialConfig", "Id": "MODULE_DEPLOY_1", "Condition": {"SceneId": "Lobby"}})"));

    // The default limit of 600 frames gives the presentation ten seconds at 60 frames a second.
    ASSERT_TRUE(UntilStep(2)) << "the Modules presentation ends by itself";
    EXPECT_TRUE(Playing()) << "the robot talks about the drone";
    ASSERT_TRUE(FramesUntil([&] { return Reaches(HandPoint(), ModulesButton()); }, 60))
        << "the hand sits on the Modules button, through the shade and the dialogue's blocker";
    Tap(HandPoint());
    ASSERT_TRUE(UntilStep(5, 120)) << "the tap opened the modules window";

    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->Draggable()->interactable);
    EXPECT_FALSE(cards[1]->Draggable()->interactable) << "only the first card can be touched";
    EXPECT_FALSE(cards[2]->Draggable()->interactable);
    // Taken before the taps, so the last check can name the module and its category without going
    // back to the card.
    const auto first = cards[0]->BaseView()->Data();
    EXPECT_TRUE(Reaches(HandPoint(), cards[0])) << "the hand sits on the first card";
    EXPECT_FALSE(Reaches(CenterOf(cards[1]), cards[1])) << "the shade covers the others";
    // The tap goes through the raycast like any other and runs three frames, enough for a wrong
    // step change to show in the count.
    Tap(CenterOf(cards[1]));
    EXPECT_EQ(Reported(), 5) << "a tap on another card does nothing";
    Tap(HandPoint());
    ASSERT_TRUE(UntilStep(6, 10));

    Modules()->RemoveModuleFromMergeSlot(0);  // the modules report a change, but nothing is equipped
    Frames(2);
    EXPECT_EQ(Reported(), 6);
    auto* equip = ModulesView()->moduleInfoPanel->equipButton.Get();
    EXPECT_TRUE(Reaches(HandPoint(), equip)) << "the hand sits on the equip button";
    Tap(HandPoint());
    // Done() needs both the saved completion and the runner having let go of the tutorial.
    ASSERT_TRUE(FramesUntil([&] { return Done(); }, 10));
    EXPECT_EQ(Modules()->ActiveModuleSlots().at(first->category), first) << "the first module is equipped";

    // Seven steps give seven reports but eight screens, since one more screen is noted after the
    // end.
    EXPECT_EQ(reports->steps, (std::vector<std::string>{"MODULE_DEPLOY_1_0", "MODULE_DEPLOY_1_1", "MODULE_DEPLOY_1_2",
                                                        "MODULE_DEPLOY_1_3", "MODULE_DEPLOY_1_4", "MODULE_DEPLOY_1_5",
                                                        "MODULE_DEPLOY_1_6"}));
    // The fields are lobby locked, window locked, shaded, holes and hand. So {true, false, true,
    // 1, true} is a locked lobby with no locked window, under a shade with one hole and a drawn
    // hand.
    const Screen open, lobbyLocked{true, false, false, 0, false};
    EXPECT_EQ(seen, (std::vector<Screen>{
                        open,                            // 0: the lobby alone
                        {false, false, true, 0, false},  // 1: the presentation over the shade
                        {true, false, true, 1, true},    // 2: the Modules button alone, in a hole
                        lobbyLocked,
                        lobbyLocked,                    // 3-4: the window opening
                        {true, true, true, 1, true},    // 5: the first card alone, in a hole
                        {false, true, false, 0, true},  // 6: the equip button alone
                        open,                           // after
                    }));
}

TEST_F(ModuleTutorials, MergeIsSavedBeforeItsWaitAndEndsWithItsDialogueOverTheShade) {
    Launch(Merge());
    ToTheMergeStep();
    if (HasFatalFailure()) return;
    // Completion is already stored while the tutorial still runs, so IsCompleted alone does not
    // show that it has ended.
    EXPECT_TRUE(profile->TutorialsData().IsCompleted("MODULE_MERGE_1")) << "saved before the merge step";
    EXPECT_TRUE(runner->InProgress("MODULE_MERGE_1"));
    EXPECT_TRUE(ModulesView()->mergeModulesButton->Interactable()) << "the merge tab stays";

    // The merge panel and the inventory show through the shade; the player merges there,
    // the three cards into the merge slots and then the merge button.
    for (int i = 0; i < 3; ++i) {
        // Fetched again on each pass, as a tap may change the inventory. The count stays at three
        // because a card placed in a merge slot is still listed.
        const auto cards = Cards();
        ASSERT_EQ(cards.size(), 3u);
        auto* card = cards[static_cast<size_t>(i)];
        const auto p = CenterOf(card);
        ASSERT_TRUE(Reaches(p, card)) << "card " << i;
        Tap(p);
    }
    auto* merge = ModulesView()->mergeModulesPanel->tryMergeButton.Get();
    ASSERT_TRUE(Reaches(CenterOf(merge), merge)) << "the merge button shows through the shade";
    Tap(CenterOf(merge));
    ASSERT_TRUE(FramesUntil([&] { return Done(); }, 10)) << "a merge ends the tutorial";
    EXPECT_TRUE(Playing()) << "the end dialogue plays on";
    // The three equal modules were used up and one came out: 3 - 3 + 1 = 1.
    EXPECT_EQ(Modules()->GetAllModules(false).size(), 1u);

    EXPECT_EQ(reports->steps, (std::vector<std::string>{"MODULE_MERGE_1_0", "MODULE_MERGE_1_1", "MODULE_MERGE_1_2",
                                                        "MODULE_MERGE_1_3", "MODULE_MERGE_1_4", "MODULE_MERGE_1_5",
                                                        "MODULE_MERGE_1_6", "MODULE_MERGE_1_7"}));
    // In `merging` the window counts as unlocked because its exit button is active, so the player
    // may leave during these steps.
    const Screen lobbyLocked{true, false, false, 0, false}, merging{false, false, true, 1, false};
    EXPECT_EQ(seen, (std::vector<Screen>{
                        {},                            // 0: the lobby alone
                        {true, false, true, 1, true},  // 1: the Modules button alone, in a hole
                        lobbyLocked,
                        lobbyLocked,                  // 2-3: the window opening
                        {true, true, true, 1, true},  // 4: the merge tab alone, in a hole
                        merging,                      // 5: the merge slots in a hole while the robot talks
                        merging,
                        merging,                         // 6-7: the merge panel and the inventory in a hole
                        {false, false, true, 0, false},  // after: the shade holds while the robot talks
                    }));
    // The tutorial has ended, so these frames add nothing to `seen`; the last state is read with
    // Now() instead.
    ASSERT_TRUE(FramesUntil(
        [&] {
            SkipDialogue();
            return !Playing();
        },
        1200));
    Frames(2);
    // This test never closes the modules window, yet the default Screen still matches, because an
    // open window with an active exit button counts as unlocked.
    EXPECT_EQ(Now(), Screen{}) << "the shade goes with the dialogue";
}

TEST_F(ModuleTutorials, MergeStartedOverTheOpenModulesWindowSkipsTheLobbyButton) {
    auto config = Merge();
    OpenModules();
    // The window is already up when the runner first sees the config, so the steps that lead to it
    // have nothing to wait for.
    Launch(config);
    ASSERT_TRUE(UntilStep(4, 10)) << "steps 0 to 3 pass at once";
    // At most one screen is noted per frame, so four reports alone do not prove that seen[4]
    // exists. The check guards the indexing below.
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[1], Screen{}) << "no hand, hole or shade at the Modules button";
    EXPECT_EQ(seen[2], Screen{});
    EXPECT_EQ(seen[4], (Screen{true, true, true, 1, true})) << "the merge tab";
}

TEST_F(ModuleTutorials, ClosingTheWindowDuringTheMergeEndsTheTutorialWithoutItsDialogue) {
    Launch(Merge());
    ToTheMergeStep();
    if (HasFatalFailure()) return;
    // Pressed directly and not by a tap, so the result does not depend on what the raycast meets
    // over the button.
    ModulesView()->exitButton->closeButton->Press();
    // Completion was saved before the merge step, so leaving without a merge still counts as done.
    ASSERT_TRUE(FramesUntil([&] { return Done(); }, 10));
    EXPECT_FALSE(Playing()) << "no end dialogue";
    // The tutorial ends before the window has finished closing, so the presenter's removal is
    // waited for separately.
    ASSERT_TRUE(FramesUntil(
        [&] { return !keeper->IsPresenterAvailable<Meta::Modules::Presenters::ModulesWindowPresenter>(); }, 120));
    Frames(2);
    EXPECT_EQ(Now(), Screen{}) << "the lobby is back, without shade or hole";
    // All three modules are still owned, so closing the window merged nothing.
    EXPECT_EQ(Modules()->GetAllModules(false).size(), 3u);
}

}  // namespace
