/*
 * Plays the fuel upgrade tutorial from a new player's locked Talents button to the exit from the
 * talents window, and checks what is left when it is refused a purchase, closed early or dropped.
 * Steps() lists the finished steps, so its size is also the number of the running one. Tests of
 * the later steps reach them through PlayToThePurchase(), which stops with the buy button under
 * the hand. The drop tests call service->Dispose() at different steps and expect shade, hands and
 * locks to be gone one frame later. The last test runs the resource top-up step alone, without the
 * tutorial service.
 */
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Hud/Services/LobbyTutorialDropGuard.h"
#include "Meta/Tutorials/Steps/AddResourceForCapacityUpgrade.h"
#include "platform/engine/Transform.h"
#include "tests/src/Meta/Tutorials/TalentTutorialRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace TalentTutorialTests {
namespace {

using Meta::LockButton::FeatureType;

constexpr const char* kId = "UPGRADE_FUEL_1";

// The quests go into the JSON as they are, so the argument has to be a complete JSON array,
// brackets and quotes included. The default starts the one quest the main path expects.
std::string Database(const std::string& quests = R"(["q_first_fuel"])") {
    return R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1",
        "Condition": {"SceneId": "Lobby"}, "TalentToOpenId": "fuel_talent", "RequiredResourceId": "stone",
        "RequiredResourceAmount": 20, "Quests": )" +
           quests + "}]}";
}

class UpgradeFuelTutorialRun : public TalentTutorialRun {
protected:
    // Counts the running entries of one quest instead of asking whether it runs, so a quest
    // started twice would show as 2.
    size_t Running(const std::string& questId) const {
        const auto& list = profile->BaseMissions();
        return static_cast<size_t>(std::count_if(list.begin(), list.end(),
                                                 [&](const auto& quest) { return quest->QuestConfigId() == questId; }));
    }
    // Needs the talents window to be open, because TalentsWindow() is null once it is closed. The
    // x scale alone stands for the zoom: 1 at rest and about 0.4 when zoomed out.
    float TreeScale() const { return TalentsWindow()->treeContainer->GetTransform()->LocalScale().x; }

    // From a new player's lobby to the purchase step, tapping where the hands point.
    void PlayToThePurchase() {
        // The ASSERT macros return from the function they stand in, which is why this helper has
        // to be void. It leaves steps 0 to 6 finished and step 7 waiting for the buy button.
        Start(Database());
        ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 2; }, 600)) << "the presentation ends by itself";
        Seconds(0.8f);
        TapTheHand(TalentsButton());
        ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 6; }, 120));
        // The hand on the node comes later than the one on the Talents button, so this wait is 2.8
        // s where the first was 0.8 s.
        Seconds(2.8f);
        TapTheHand(Node("fuel_talent"));
        ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 7; }, 10));
    }
};

TEST_F(UpgradeFuelTutorialRun, LeadsANewPlayerFromTheLockedTalentsButtonThroughThePurchaseAndOutOfTheWindow) {
    // Both flags have to be off at the start, otherwise the checks that steps 0 and 1 switch them
    // on would prove nothing.
    ASSERT_FALSE(profile->IsUnlockButtonFeature(FeatureType::Talents));
    ASSERT_FALSE(profile->IsBaseMissionsEnabled());
    Start(Database());
    ASSERT_TRUE(service->InProgress(kId));

    // 0 switched the missions on and started the quest; 1 presents the Talents button.
    EXPECT_TRUE(profile->IsBaseMissionsEnabled());
    EXPECT_TRUE(missions->IsMissionInProgress("q_first_fuel"));
    Frames();
    EXPECT_EQ(Steps(), Upto(0));
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 0u);
    // The presentation shades the lobby without locking it. The lock comes with step 2, together
    // with the hole around the button.
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(Hands().empty());

    // 2: the Talents button alone, in a hole of the shade and of the robot's dialogue.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 2; }, 600)) << "the presentation ends by itself";
    EXPECT_EQ(Steps(), Upto(1));
    EXPECT_TRUE(profile->IsUnlockButtonFeature(FeatureType::Talents));
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 1u);
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(TalentsButton()->IsInteractable());
    // The hand exists as soon as the step begins but is not drawn yet, so Hands() and DrawnHand()
    // differ here.
    EXPECT_EQ(Hands().size(), 1u);
    EXPECT_EQ(DrawnHand(), nullptr) << "the hand waits for its delay";
    Seconds(0.8f);
    TapTheHand(TalentsButton());

    // 3 topped the stone up, 4 and 5 waited for the window; 6 holds the tree on the node.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 6; }, 120));
    EXPECT_EQ(Steps(), Upto(5));
    // The top-up fills the stone up to the configured 20 and does not add 20 on top, so the count
    // is exactly 20 for a player who had less.
    EXPECT_DOUBLE_EQ(resources->GetResourceCount("stone"), 20.0);
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(TreeLocked("fuel_talent"));
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 1u) << "the node";
    EXPECT_EQ(DrawnHand(), nullptr);
    Seconds(2.8f);
    EXPECT_TRUE(Node("fuel_talent")->IsPulsating());
    EXPECT_FALSE(Completed(kId));
    TapTheHand(Node("fuel_talent"));

    // 7: the buy button under the hand, the info panel in the hole.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 7; }, 10));
    EXPECT_EQ(Steps(), Upto(6));
    // The pulse belongs to step 6 and has to stop when the node is tapped, while the tree stays
    // locked on that node for step 7.
    EXPECT_FALSE(Node("fuel_talent")->IsPulsating());
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 1u) << "the info panel, the node's hole gone";
    EXPECT_TRUE(BuyButton()->IsInteractable());
    EXPECT_TRUE(TreeLocked("fuel_talent"));
    // Unlike the drone's tutorial, this one has the buy button usable and the hand ready at once,
    // so no wait comes before the tap.
    TapTheHand(BuyButton());

    // 8 saved the completion; 9 zooms the still locked tree out and back.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 9; }, 10));
    EXPECT_EQ(Steps(), Upto(8));
    EXPECT_TRUE(talents->HasTalent("fuel_talent"));
    EXPECT_TRUE(Completed(kId)) << "saved before the last steps";
    EXPECT_FALSE(Shaded());
    EXPECT_EQ(Holes(), 0u);
    EXPECT_TRUE(Hands().empty());
    // Shade and hands go with the purchase, but both locks have to last through step 9, or the
    // player could move the tree during the zoom.
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(TreeLocked("fuel_talent"));
    // At 3.5 s the tree is still zoomed out. The 70 frames below cover what remains of the 4.5 s,
    // by which time the scale is back at 1.
    Seconds(3.5f);
    EXPECT_NEAR(TreeScale(), 0.4f, 0.02f) << "zoomed out";
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 10; }, 70)) << "4.5 s in all";
    EXPECT_NEAR(TreeScale(), 1.f, 0.001f);

    // 10: the player is free; a hand points at the exit after its timer.
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(TreeFree());
    // The two waits bracket the exit timer: no hand after 2.4 s, a hand after 2.6 s.
    Seconds(2.4f);
    EXPECT_EQ(DrawnHand(), nullptr);
    Seconds(0.2f);
    TapTheHand(ExitButton());
    ASSERT_TRUE(FramesUntil([&] { return !service->InProgress(kId); }, 60));
    EXPECT_EQ(Steps(), Upto(10));
    EXPECT_EQ(TalentsWindow(), nullptr);
    Frames();
    EXPECT_FALSE(Shaded());
    EXPECT_EQ(Holes(), 0u);
    EXPECT_EQ(Highlights(), 0u) << "no highlight of the tutorial is left";
    EXPECT_TRUE(Hands().empty());
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(Completed(kId));
}

TEST_F(UpgradeFuelTutorialRun, ABuyClickThatThePurchaseRefusesLeavesTheStepAndTheButtonWaiting) {
    PlayToThePurchase();
    // Takes away the stone that step 3 had topped up, which is what makes the purchase fail
    // although the button can be pressed.
    ASSERT_TRUE(resources->TryRemoveResource("stone", resources->GetResourceCount("stone")));
    TapTheHand(BuyButton());
    Frames(10);
    EXPECT_FALSE(talents->HasTalent("fuel_talent"));
    EXPECT_EQ(Steps(), Upto(6)) << "nothing was bought";
    EXPECT_FALSE(Completed(kId));
    EXPECT_TRUE(BuyButton()->IsInteractable()) << "the player can try again";
    EXPECT_EQ(Holes(), 1u);

    // With the price back in hand, the same button on the same step completes the purchase.
    // Nothing has to be reopened.
    resources->AddResource("stone", 20);
    TapTheHand(BuyButton());
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 9; }, 10));
    EXPECT_TRUE(talents->HasTalent("fuel_talent"));
    EXPECT_TRUE(Completed(kId));
}

TEST_F(UpgradeFuelTutorialRun, ClosingTheWindowBeforeTheExitTimerEndsTheTutorialWithoutAnExitHand) {
    PlayToThePurchase();
    TapTheHand(BuyButton());
    // The bound of 300 frames has to cover the 4.5 s zoom of step 9 as well as the purchase.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 10; }, 300));
    Seconds(1.f);
    ASSERT_EQ(DrawnHand(), nullptr);
    // One second is less than the exit timer, so there is no hand to follow and the exit button is
    // tapped directly.
    Tap(engine::ui::RectTransform::Of(ExitButton()->GetGameObject())->ScreenRect().Center());
    ASSERT_TRUE(FramesUntil([&] { return !service->InProgress(kId); }, 60));
    EXPECT_EQ(Steps(), Upto(10));
    // Waits well past the moment the hand was due, so a timer that outlived its tutorial would be
    // noticed.
    Frames(180);
    EXPECT_TRUE(Hands().empty()) << "no exit hand, ever";
    EXPECT_EQ(Highlights(), 0u);
}

// The scene's end, or a step's failure, drops the tutorial wherever it is.
TEST_F(UpgradeFuelTutorialRun, ATutorialDroppedMidwayTakesItsShadeHandsAndLocksAway) {
    // Step 7 is a good place to drop the tutorial, since shade, hole, hand, lobby lock and tree
    // lock are all present at once.
    PlayToThePurchase();
    ASSERT_TRUE(LobbyLocked());
    ASSERT_NE(DrawnHand(), nullptr);
    service->Dispose();
    // One frame is run after Dispose() before anything is checked, so the clean-up has to be
    // finished within it.
    loop.Step();
    EXPECT_FALSE(Shaded());
    EXPECT_EQ(Holes(), 0u);
    EXPECT_EQ(Highlights(), 0u);
    EXPECT_TRUE(Hands().empty());
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(TreeFree());
}

// The Talents button's step ends with the lobby locked for the window it opens, and a later
// step unlocks it: a tutorial dropped in between (the top-up, the window's load) gives the
// lobby back through the lobby's drop guard.
TEST_F(UpgradeFuelTutorialRun, ATutorialDroppedWhileTheLobbyWaitsForTheWindowGivesTheLobbyBack) {
    using Meta::Tutorials::Hud::Services::LobbyTutorialDropGuard;
    EXPECT_NE(lobby->TryResolve<LobbyTutorialDropGuard>(), nullptr) << "the lobby's own service has one";
    Start(Database());
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 2; }, 600));
    Seconds(0.8f);
    TapTheHand(TalentsButton());
    // Accepts a range instead of one exact size, because steps can finish close together. Sizes 4
    // and 5 mean that the top-up is done and the tutorial is waiting for the window.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() >= 4; }, 60));
    ASSERT_LE(Steps().size(), 5u) << "still before the node's step";
    // Without this check the test could pass on a lobby that had not been locked in the first
    // place.
    ASSERT_TRUE(LobbyLocked());
    service->Dispose();
    loop.Step();
    EXPECT_FALSE(LobbyLocked());
    EXPECT_FALSE(Shaded());
}

TEST_F(UpgradeFuelTutorialRun, ATutorialDroppedWhileTheExitHandShowsTakesTheHandAway) {
    PlayToThePurchase();
    TapTheHand(BuyButton());
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 10; }, 300));
    // 2.6 s is just past the exit timer, so the hand is drawn. The player is already free at this
    // step, which leaves the hand as the thing to clear.
    Seconds(2.6f);
    ASSERT_NE(DrawnHand(), nullptr);
    service->Dispose();
    loop.Step();
    EXPECT_TRUE(Hands().empty());
}

TEST_F(UpgradeFuelTutorialRun, TheFirstStepStartsOnlyTheQuestsThatAreNeitherRunningNorDone) {
    // The three quests cover the three cases: q_mine_iron is running, q_core_crystal is done, and
    // q_open_planetology is neither, so it is the one to be started.
    missions->LaunchMission("q_mine_iron");
    const auto running = missions->GetQuestData("q_mine_iron");
    profile->BaseCompletedMissionIds().push_back("q_core_crystal");
    ASSERT_FALSE(profile->IsBaseMissionsEnabled());

    Start(Database(R"(["q_mine_iron", "q_core_crystal", "q_open_planetology"])"));
    EXPECT_TRUE(profile->IsBaseMissionsEnabled()) << "enabled all the same";
    EXPECT_EQ(Running("q_mine_iron"), 1u);
    // A count of 1 would also fit a quest that was removed and launched anew. Comparing the data
    // rules that out.
    EXPECT_EQ(missions->GetQuestData("q_mine_iron"), running) << "the running quest was not started again";
    EXPECT_EQ(Running("q_core_crystal"), 0u) << "a done quest is not started again";
    EXPECT_EQ(Running("q_open_planetology"), 1u);
    Frames();
    EXPECT_EQ(Steps(), Upto(0));
}

TEST_F(UpgradeFuelTutorialRun, TheTopUpGivesOnlyWhatIsMissingOfTheConfiguredResource) {
    auto config = std::make_shared<Meta::Tutorials::Configs::UpgradeFuelTutorialConfig>();
    config->Id = kId;
    config->RequiredResourceId = "stone";
    config->RequiredResourceAmount = 20;
    auto factory = lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>();
    // The counts lie below, at and above the required 20. With 7 the step adds 13 and ends at 20,
    // while 25.5 is already enough and stays, because the top-up takes nothing away.
    for (const double had : {0.0, 7.0, 20.0, 25.5}) {
        SCOPED_TRACE(had);
        // Empties the stone left by the round before, so that each round starts from exactly the
        // listed count.
        resources->TryRemoveResource("stone", resources->GetResourceCount("stone"));
        if (had > 0) resources->AddResource("stone", had);
        auto step = factory->CreateStep<Meta::Tutorials::Steps::AddResourceForCapacityUpgrade>(3, config);
        step->Run();
        EXPECT_TRUE(step->Completed());
        EXPECT_DOUBLE_EQ(resources->GetResourceCount("stone"), std::max(had, 20.0));
        // Another resource is checked too, to show that the step touches the configured one and
        // nothing else.
        EXPECT_DOUBLE_EQ(resources->GetResourceCount("iron_ore"), 0.0);
    }
}

}  // namespace
}  // namespace TalentTutorialTests
