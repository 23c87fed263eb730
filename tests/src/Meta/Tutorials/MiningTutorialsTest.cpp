/*
 * Runs three mining tutorials in the open lobby and checks their step reports, their saved flag
 * and their effect on quests. Configs are built in code, handed to Start and then moved on by
 * frames, by taps or by quest progress. That progress is fed straight into the quest wrapper, so
 * no mining takes place. A mission that should already be running or done has to be put in place
 * before Start.
 */
#include "tests/src/Meta/Tutorials/PlanetTutorialLobby.h"

#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Quests/Data/QuestData.h"
#include "Meta/Quests/QuestType.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepTwoTutorialConfig.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace PlanetTutorialTests {
namespace {

using Meta::Quests::QuestType;
using ::testing::ElementsAre;

// Sets the least these tests need: an id for the reports and the saved flag, the lobby as the
// scene, and the quest. Everything else keeps its default; a test adds what it needs, as the first
// one does with its dialogue.
template <class TConfig>
std::shared_ptr<TConfig> Config(const std::string& id, const std::string& questId) {
    auto config = std::make_shared<TConfig>();
    config->Id = id;
    config->Condition.SceneId = Meta::Tutorials::TutorialSceneId::Lobby;
    config->QuestId = questId;
    return config;
}

class MiningTutorialRun : public PlanetTutorialLobby {
protected:
    // OpenLobby has to come first, since both services are resolved from the lobby's container.
    MiningTutorialRun() {
        OpenLobby();
        missions = lobby->Resolve<Meta::Missions::Services::BaseMissionsService>();
        quests = lobby->Resolve<Meta::Quests::Services::QuestsWrapper>();
    }

    std::shared_ptr<Meta::Missions::Services::BaseMissionsService> missions;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests;
};

TEST_F(MiningTutorialRun, TheFirstIronMiningStartsTheQuestSavesItselfTalksAndPointsAtPlay) {
    auto config = Config<Meta::Tutorials::Configs::IronMiningStepOneTutorialConfig>("IRON", "q_mine_iron");
    // The phrases come from the config reader, so their number is not fixed here, and the tap loop
    // below does not count on one.
    config->NewExperienceDialogue =
        Meta::Dialogues::Configs::DialogueConfigReader::TutorialDialogues("IRON_MINING_1")["NewExperienceDialogue"];
    auto dialogues = lobby->Resolve<Meta::Dialogues::Services::IDialogueService>();
    Start(config);
    ASSERT_TRUE(Running("IRON"));
    Frames();
    EXPECT_THAT(Reports(), ElementsAre("IRON_0"));
    EXPECT_TRUE(missions->IsMissionInProgress("q_mine_iron"));
    EXPECT_FALSE(Completed("IRON"));

    // Step 2 is the save point: from here a restart shows nothing again.
    Frames();
    EXPECT_THAT(Reports(), ElementsAre("IRON_0", "IRON_1"));
    EXPECT_TRUE(Completed("IRON"));
    EXPECT_TRUE(Running("IRON"));
    // Completed and Running are both true at this point: the flag is saved while later steps still
    // have to play, and the validator already refuses another launch.
    EXPECT_FALSE(lobby->Resolve<Meta::Tutorials::Services::TutorialLaunchValidator>()->CanLaunch(*config));

    // Step 3: the dialogue over the shaded, locked lobby; its box takes the taps above the shade.
    Frames();
    EXPECT_THAT(Reports(), ElementsAre("IRON_0", "IRON_1", "IRON_2"));
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(ShadeHoles(), 0u);
    auto* window = dialogues->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTransform()->Parent(), shade->ShadeIgnore()->GetTransform());
    EXPECT_TRUE(Hands().empty());
    // Tapped through, phrase by phrase, as a player does.
    for (int taps = 0; taps < 20 && dialogues->GetWindow(); ++taps) {
        // Each round gives the phrase 40 frames before the tap. Twenty rounds are the limit, so a
        // dialogue that never closes fails the check below instead of looping for ever.
        Frames(40);
        if (auto* view = window->Dialogue())
            Tap(engine::ui::RectTransform::Of(view->skipDialogueStepButton->GetGameObject())->ScreenRect().Center());
    }
    ASSERT_TRUE(FramesUntil([&] { return Reports().size() == 4u; }, 5)) << "the dialogue has played";

    // Step 4: Play shines under the hand; no shade and no lock.
    EXPECT_FALSE(Shaded());
    EXPECT_FALSE(LobbyLocked());
    auto* view = LobbyView();
    EXPECT_TRUE(view->tutorialElements.PlayButtonShine->GetGameObject()->ActiveSelf());
    auto* hand = Hand();
    ASSERT_TRUE(Drawn(hand));
    EXPECT_TRUE(hand->IsRunning());
    EXPECT_TRUE(hand->GetTransform()->IsChildOf(view->tutorialElements.PlayAnchor));
    // The tap goes where the drawn pointer points, and the topmost hit there must belong to Play.
    // If the hand itself caught the ray, the button under it would not get the tap.
    const engine::Vector2 tip = ScreenOfPointer(*hand);
    const auto hits = engine::ui::EventSystem::RaycastAll(tip);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject->GetTransform()->IsChildOf(view->playButton->GetTransform()))
        << hits.front().gameObject->Name();
    Tap(tip);
    // No frame is run after the tap: the last report, the end of the tutorial and the removal of
    // shine and hand all happen within the click itself.
    EXPECT_THAT(Reports(), ElementsAre("IRON_0", "IRON_1", "IRON_2", "IRON_3", "IRON_4"));
    EXPECT_FALSE(Running("IRON"));
    EXPECT_FALSE(view->tutorialElements.PlayButtonShine->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Hands().empty());
}

TEST_F(MiningTutorialRun, TheSecondIronMiningEndsAtTheFirstTickAfterTheQuestsGoal) {
    // The quest is launched by hand here, so the tutorial starts with it already running and has
    // its goal to wait for.
    missions->LaunchMission("q_mine_iron");
    Start(Config<Meta::Tutorials::Configs::IronMiningStepTwoTutorialConfig>("IRON_2", "q_mine_iron"));
    Frames(30);
    EXPECT_TRUE(Running("IRON_2"));
    // The goal is 20 of iron_ore. The stone and the core count for nothing, 19 ore leave it one
    // short, and the later 1 makes 19 + 1 = 20.
    quests->CheckProgress(QuestType::ResourceMining, 20.f, "stone");
    quests->CheckProgress(QuestType::CoreResourceMining, 1.f, "p_1");
    quests->CheckProgress(QuestType::ResourceMining, 19.f, "iron_ore");
    Frames(2);
    EXPECT_TRUE(Running("IRON_2")) << "other goods and other goals do not count, nor a goal not yet reached";
    EXPECT_FALSE(Completed("IRON_2"));
    quests->CheckProgress(QuestType::ResourceMining, 1.f, "iron_ore");
    EXPECT_TRUE(missions->IsMissionGoalReached("q_mine_iron"));
    // The goal is reached inside CheckProgress, but the step notices it only when ticked, so one
    // frame lies between the two.
    EXPECT_TRUE(Running("IRON_2")) << "until the next tick";
    Frames();
    EXPECT_TRUE(Completed("IRON_2"));
    EXPECT_THAT(Reports(), ElementsAre("IRON_2_0"));
}

TEST_F(MiningTutorialRun, TheCoreDestructionStartsItsQuestOrLeavesItRunningAndEndsAtItsGoal) {
    for (const bool startedBefore : {false, true}) {
        SCOPED_TRACE(startedBefore ? "quest running before" : "quest not started");
        // Each round needs its own id, because the first round leaves its id saved as completed.
        const std::string id = startedBefore ? "CORE_B" : "CORE_A";
        const std::string quest = "q_core_crystal";
        std::shared_ptr<Meta::Quests::Data::QuestData> before;
        if (startedBefore) {
            missions->LaunchMission(quest);
            // Kept to compare pointers later: the same object after Start shows that the running
            // quest was not replaced by a new one.
            before = missions->GetQuestData(quest);
        }
        Start(Config<Meta::Tutorials::Configs::CoreDestructionTutorialConfig>(id, quest));
        Frames();
        EXPECT_THAT(Reports(), ElementsAre(id + "_0"));
        ASSERT_TRUE(missions->IsMissionInProgress(quest));
        if (before) EXPECT_EQ(missions->GetQuestData(quest), before) << "not started again";
        Frames(10);
        EXPECT_TRUE(Running(id)) << "step 1 waits for the goal";
        // A single p_1 is the whole goal of this quest, so one call is enough to end the wait.
        quests->CheckProgress(QuestType::CoreResourceMining, 1.f, "p_1");
        Frames();
        EXPECT_TRUE(Completed(id));
        EXPECT_THAT(Reports(), ElementsAre(id + "_0", id + "_1"));
        // The next round starts from a quest that is not there.
        events->Clear();
        // Without this the second round would begin with the first round's quest still in the
        // profile. The test of q skips null entries in the list.
        std::erase_if(profile->BaseMissions(), [&](const auto& q) { return q && q->QuestConfigId() == quest; });
        ASSERT_FALSE(missions->IsMissionInProgress(quest));
    }
}

TEST_F(MiningTutorialRun, TheCoreDestructionWithItsQuestDoneCompletesAtOnceWithoutTheLastReport) {
    // The quest has to be marked as done before Start, so that the tutorial already finds it so
    // when its first step runs.
    profile->BaseCompletedMissionIds().push_back("q_core_crystal");
    Start(Config<Meta::Tutorials::Configs::CoreDestructionTutorialConfig>("CORE", "q_core_crystal"));
    EXPECT_FALSE(Completed("CORE"));
    Frames();
    EXPECT_FALSE(missions->IsMissionInProgress("q_core_crystal")) << "a done quest is not started again";
    EXPECT_TRUE(Completed("CORE")) << "step 1 completed inside its own run";
    EXPECT_FALSE(Running("CORE"));
    // Step 1 finds its quest done during its own Run and the tutorial ends there, so CORE_1 is not
    // sent. The five frames that follow show that the report is not merely late.
    EXPECT_THAT(Reports(), ElementsAre("CORE_0"));
    Frames(5);
    EXPECT_THAT(Reports(), ElementsAre("CORE_0"));
}

}  // namespace
}  // namespace PlanetTutorialTests
