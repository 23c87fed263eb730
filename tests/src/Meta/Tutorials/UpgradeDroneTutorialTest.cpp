/*
 * Plays the drone upgrade tutorial in a real lobby, tapping where its hands point and checking
 * after each tap which steps have finished and what is shaded, locked or pulsating. Steps() holds
 * the finished steps: a size of 2 means that 0 and 1 are done and 2 is running, and it then equals
 * Upto(1). The fixture prepares the player first, and Start() then runs the tutorial from the JSON
 * config. One test plays the whole path with a refused purchase on the way, the other checks that
 * quests already running or done are left alone.
 */
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "tests/src/Meta/Tutorials/TalentTutorialRun.h"

#include <gtest/gtest.h>

#include <string>

namespace TalentTutorialTests {
namespace {

using Meta::LockButton::FeatureType;

constexpr const char* kId = "UPGRADE_DRONE_1";
// The Id here has to equal kId, since the tests ask for progress and completion by kId.
constexpr const char* kDatabase = R"({"Tutorials": [{"Type": "UpgradeDroneTutorialConfig", "Id": "UPGRADE_DRONE_1",
    "Condition": {"SceneId": "Lobby"}, "TalentToOpenId": "drone_talent", "DroneQuestId": "q_open_drone",
    "PlanetologyQuestId": "q_open_planetology"}]})";

// A player back from the core with the Talents button open and the fuel talent bought,
// but without the core's resource the drone asks for.
class UpgradeDroneTutorialRun : public TalentTutorialRun {
protected:
    UpgradeDroneTutorialRun() {
        profile->SetUnlockButtonFeature(FeatureType::Talents);
        lobby->Resolve<Meta::LockButton::Services::LockButtonPresentationService>()->LockButtonPresentationFinished();
        // The 20 stone pay for the fuel talent on the next line, so they have to be added before
        // the purchase.
        resources->AddResource("stone", 20);
        EXPECT_TRUE(talents->TryPurchaseTalent("fuel_talent", "default"));
        // Coins and iron ore are given in advance, which leaves core_crystal as the one thing the
        // drone's purchase lacks.
        lobby->Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->AddCoins(150);
        resources->AddResource("iron_ore", 50);
    }
};

TEST_F(UpgradeDroneTutorialRun, WaitsForTheLobbyThenLeadsToTheDroneWhosePurchaseMustSucceed) {
    auto lobbyService = lobby->Resolve<Meta::Lobby::Services::LobbyService>();
    // The window is opened before the tutorial starts, so that step 0 has something to wait for.
    auto opening = lobbyService->ShowFeatureWindow(FeatureType::Talents);
    loop.StepUntil([&] { return opening.IsCompleted(); }, 300);
    ASSERT_NE(TalentsWindow(), nullptr);
    Start(kDatabase);
    ASSERT_TRUE(service->InProgress(kId));

    // 0 waits while the talents window is up.
    Seconds(2.f);
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(missions->IsMissionInProgress("q_open_drone"));
    EXPECT_FALSE(Shaded());
    // No hand is shown during step 0, so the tap goes straight to the centre of the exit button
    // instead of through TapTheHand.
    Tap(engine::ui::RectTransform::Of(ExitButton()->GetGameObject())->ScreenRect().Center());
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 2; }, 120));

    // 1 started the drone's quest; 2 points at the Talents button, with no dialogue.
    EXPECT_EQ(Steps(), Upto(1));
    EXPECT_TRUE(missions->IsMissionInProgress("q_open_drone"));
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 1u);
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(TalentsButton()->IsInteractable());
    EXPECT_EQ(DrawnHand(), nullptr);
    // The hand is drawn only after a delay. It is absent just above and can be tapped once 0.8 s
    // have passed.
    Seconds(0.8f);
    TapTheHand(TalentsButton());

    // 3 and 4 waited for the window; 5 holds the tree on the drone's node.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 5; }, 120));
    EXPECT_EQ(Steps(), Upto(4));
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(TreeLocked("drone_talent"));
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 1u) << "the node";
    EXPECT_EQ(DrawnHand(), nullptr);
    Seconds(0.8f);
    EXPECT_TRUE(Node("drone_talent")->IsPulsating());
    TapTheHand(Node("drone_talent"));

    // 6: the info panel shows through; the buy button waits for the hand.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 6; }, 10));
    EXPECT_EQ(Steps(), Upto(5));
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 1u) << "the info panel";
    EXPECT_FALSE(BuyButton()->IsInteractable()) << "usable only once the hand shows";
    EXPECT_EQ(DrawnHand(), nullptr);
    Seconds(0.8f);
    EXPECT_TRUE(BuyButton()->IsInteractable());

    // Without the core's resource the purchase is refused: nothing is unlocked and the step waits.
    TapTheHand(BuyButton());
    // Ten frames are the same span in which the accepted purchase below moves on, so a step that
    // wrongly advanced would show here.
    Frames(10);
    EXPECT_FALSE(talents->HasTalent("drone_talent"));
    EXPECT_EQ(Steps(), Upto(5));
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(BuyButton()->IsInteractable());
    ASSERT_NE(DrawnHand(), nullptr);

    // The button stayed usable after the refusal, so adding the crystals and tapping again is
    // enough, with no restart of the step.
    resources->AddResource("core_crystal", 5);
    EXPECT_FALSE(Completed(kId));
    TapTheHand(BuyButton());

    // 7 started the planetology quest, 8 saved the completion; 9 waits for the exit.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 9; }, 10));
    EXPECT_EQ(Steps(), Upto(8));
    EXPECT_TRUE(talents->HasTalent("drone_talent"));
    EXPECT_TRUE(missions->IsMissionInProgress("q_open_planetology"));
    EXPECT_TRUE(Completed(kId));
    EXPECT_FALSE(Shaded());
    EXPECT_EQ(Holes(), 0u);
    EXPECT_EQ(Highlights(), 0u) << "the info panel's highlight went with its step";
    EXPECT_TRUE(Hands().empty());
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(TreeFree());
    // The exit hand has a longer timer than the hands before it, hence 2.6 s instead of 0.8 s.
    Seconds(2.6f);
    TapTheHand(ExitButton());
    ASSERT_TRUE(FramesUntil([&] { return !service->InProgress(kId); }, 60));
    EXPECT_EQ(Steps(), Upto(9));
    Frames();
    EXPECT_TRUE(Hands().empty());
    EXPECT_EQ(Highlights(), 0u);
    EXPECT_FALSE(Shaded());
}

TEST_F(UpgradeDroneTutorialRun, QuestsAlreadyRunningOrReachedAreNotStartedAgain) {
    missions->LaunchMission("q_open_drone");
    // The quest's data is kept to compare later: the same data after step 1 shows that the quest
    // was not launched a second time.
    const auto drone = missions->GetQuestData("q_open_drone");
    profile->BaseCompletedMissionIds().push_back("q_open_planetology");
    Start(kDatabase);
    // With no talents window open, step 0 has nothing to wait for and 30 frames are enough for
    // steps 0 and 1.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 2; }, 30));
    EXPECT_EQ(missions->GetQuestData("q_open_drone"), drone);
    Seconds(0.8f);
    TapTheHand(TalentsButton());
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 5; }, 120));
    Seconds(0.8f);
    TapTheHand(Node("drone_talent"));
    // The crystals arrive before the buy button is tapped, so this purchase goes through at the
    // first try.
    resources->AddResource("core_crystal", 5);
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 6; }, 10));
    Seconds(0.8f);
    TapTheHand(BuyButton());
    // Nine finished steps include step 7, so a quest that is already done does not hold the
    // tutorial up.
    ASSERT_TRUE(FramesUntil([&] { return Steps().size() == 9; }, 10));
    EXPECT_FALSE(missions->IsMissionInProgress("q_open_planetology")) << "done already";
}

}  // namespace
}  // namespace TalentTutorialTests
