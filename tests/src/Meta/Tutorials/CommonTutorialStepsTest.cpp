/*
 * Exercises the reusable tutorial steps one at a time, outside any scenario, against the services
 * of the composed lobby. Small subclasses supply the values a scenario would give, and the
 * fixture's Make builds each step through the lobby's factory with one shared config. A test plays
 * the part of the scenario: it calls Run, then Tick or End as needed, and reads Completed. The
 * steps differ in what completes them, be it Run itself, a quest report, a polled Tick, the next
 * frame or a dialogue callback, and several tests check that an ended or destroyed step is not
 * called back.
 */
#include "Game/LevelCompletion/Data/LevelResultSaveData.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Quests/Data/QuestData.h"
#include "Meta/Quests/QuestType.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Steps/AddRequiredResourceStep.h"
#include "Meta/Tutorials/Steps/AwaitCompletionOfQuestStep.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "Meta/Tutorials/Steps/SaveTutorialCompletionStep.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"
#include "Meta/Tutorials/Steps/WaitEndGameSessionStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitModuleWindowLoadStep.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;
using Meta::Quests::QuestType;
using Meta::Tutorials::Configs::UpgradeFuelTutorialConfig;
namespace Steps = Meta::Tutorials::Steps;

// Scenario members as a scenario writes them, over fixed values.
class StartMineIronQuestStep final : public Steps::StartQuestStep<UpgradeFuelTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    // The start and await steps name the same quest. Its goal is 20 units of mined iron_ore, which
    // is why the tests below report 19 and then 1.
    std::string QuestId() const override { return "q_mine_iron"; }
};

class AwaitMineIronQuestStep final : public Steps::AwaitCompletionOfQuestStep<UpgradeFuelTutorialConfig> {
public:
    using AwaitCompletionOfQuestStep::AwaitCompletionOfQuestStep;

protected:
    std::string QuestId() const override { return "q_mine_iron"; }
};

class AddFiveStoneStep final : public Steps::AddRequiredResourceStep<UpgradeFuelTutorialConfig> {
public:
    using AddRequiredResourceStep::AddRequiredResourceStep;

protected:
    std::string ResourceId() const override { return "stone"; }
    // Compared with the player's stock in whole units, so a stock of 5.9 already satisfies it.
    int32_t Required() const override { return 5; }
};

// Says one line and counts the callbacks that reach it.
class SayOneLineStep final : public Steps::DialogableStep<UpgradeFuelTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<UpgradeFuelTutorialConfig>,
                            std::shared_ptr<Meta::Dialogues::Services::IDialogueService>>;
    using DialogableStep::DialogableStep;

    // The base Run goes first, then the line is handed to Say rather than to the dialogue service,
    // so that the base class stands between the service and the callback and can hold it back once
    // the step has ended.
    void Run() override {
        DialogableStep::Run();
        auto line = std::make_shared<Meta::Dialogues::Configs::DialogueConfig>();
        Meta::Dialogues::Configs::DialogueStep phrase;
        phrase.Character = {Meta::Dialogues::CharacterId::Robot, Meta::Dialogues::CharacterPose::Neutral,
                            Meta::Dialogues::CharacterEmotion::Regular};
        phrase.Phrase = "Hello, captain.";
        // The phrase finishes by itself after a quarter of a second, so the tests need only step
        // frames and never simulate a tap.
        phrase.AutoComplete = true;
        phrase.AutoCompleteDuration = 0.25f;
        line->Steps.push_back(phrase);
        // The callback captures a bare this, so it must not run once the step is destroyed. The
        // dialogue callback test drops a step in the middle of its line to cover that.
        Say(line, [this] {
            ++heard;
            SetCompleted();
        });
    }
    int heard = 0;
};

// The composed game in its lobby on a save folder of the test's own; steps are built by
// the lobby's tutorial factory, as a scenario builds them.
class CommonTutorialSteps : public ::testing::Test {
protected:
    CommonTutorialSteps() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        // The completion step records the tutorial under this id, and the save test looks it up by
        // the same string.
        config->Id = "UPGRADE_FUEL_1";
        project.Compose();
        EXPECT_TRUE(project.LoadScene(Scenes::Lobby));
        lobby = project.SceneContainer(Scenes::Lobby);
        profile = lobby->Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        missions = lobby->Resolve<Meta::Missions::Services::BaseMissionsService>();
        quests = lobby->Resolve<Meta::Quests::Services::QuestsWrapper>();
    }
    // The lobby is unloaded and the project disposed before the save path goes back, so the
    // teardown still runs against the temporary folder.
    ~CommonTutorialSteps() override {
        project.UnloadScene(Scenes::Lobby);
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    template <class TStep>
    std::shared_ptr<TStep> Make(int32_t id = 0) {
        // All steps of a test share the same config object and differ only in type and id. The id
        // defaults to 0 because no scenario orders them here.
        return lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>()->CreateStep<TStep>(id, config);
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    std::shared_ptr<UpgradeFuelTutorialConfig> config = std::make_shared<UpgradeFuelTutorialConfig>();
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    di::Container* lobby = nullptr;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Meta::Missions::Services::BaseMissionsService> missions;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests;
};

TEST_F(CommonTutorialSteps, AQuestStartLaunchesOnlyAQuestThatNeitherRunsNorIsDone) {
    ASSERT_FALSE(missions->IsMissionInProgress("q_mine_iron"));
    auto first = Make<StartMineIronQuestStep>();
    first->Run();
    EXPECT_TRUE(first->Completed());
    ASSERT_TRUE(missions->IsMissionInProgress("q_mine_iron"));

    // The 7 units are a marker: they are short of the goal, so the quest keeps running, and a
    // restart by the second step would lose them.
    quests->CheckProgress(QuestType::ResourceMining, 7.f, "iron_ore");
    auto again = Make<StartMineIronQuestStep>();
    again->Run();
    EXPECT_TRUE(again->Completed());
    EXPECT_FLOAT_EQ(missions->GetQuestData("q_mine_iron")->DoneGoalAmount(), 7.f) << "a running quest is not restarted";

    // 7 + 50 passes the goal of 20, but the quest counts as complete only once its reward has been
    // taken, so both happen before the third step runs.
    quests->CheckProgress(QuestType::ResourceMining, 50.f, "iron_ore");
    ASSERT_TRUE(missions->TryGetReward("q_mine_iron"));
    ASSERT_TRUE(missions->IsMissionComplete("q_mine_iron"));
    auto afterDone = Make<StartMineIronQuestStep>();
    afterDone->Run();
    EXPECT_TRUE(afterDone->Completed());
    EXPECT_FALSE(missions->IsMissionInProgress("q_mine_iron")) << "a done quest is not started again";
}

TEST_F(CommonTutorialSteps, AQuestWaitCompletesOnTheReportThatReachesTheGoalAndHearsNothingAfterItsEnd) {
    missions->LaunchMission("q_mine_iron");
    auto wait = Make<AwaitMineIronQuestStep>();
    wait->Run();
    EXPECT_FALSE(wait->Completed());
    // 19 of 20 leaves the quest one unit short. The sale that follows has the right resource but
    // the wrong quest type, so even 100 units add nothing.
    quests->CheckProgress(QuestType::ResourceMining, 19.f, "iron_ore");
    quests->CheckProgress(QuestType::SellResource, 100.f, "iron_ore");
    EXPECT_FALSE(wait->Completed());
    // Brings the total to exactly 20. The mission and the step both react to this report, and the
    // step can complete on it only if the mission has counted it first.
    quests->CheckProgress(QuestType::ResourceMining, 1.f, "iron_ore");
    EXPECT_TRUE(wait->Completed()) << "the mission heard the report before the step checked";
    wait->End();
    wait.reset();
    quests->CheckProgress(QuestType::ResourceMining, 1.f, "iron_ore");  // no listener left to call

    // The goal is reached but the reward has not been taken, and that is enough for this step.
    // Without the check in Run it would wait for a report that may never come.
    auto reachedBefore = Make<AwaitMineIronQuestStep>();
    reachedBefore->Run();
    EXPECT_TRUE(reachedBefore->Completed()) << "checked once at Run";
}

TEST_F(CommonTutorialSteps, ATopUpGivesExactlyWhatIsMissingInWholeUnits) {
    auto resources = lobby->Resolve<Game::Resources::Providers::PlayerResourcesProvider>();
    struct Case {
        double had;
        double after;
    };
    // A top-up is a whole number: 3.0 gets 2, and 4.5 gets 1 and ends at 5.5 rather than 5.0. 5.9
    // and 12.0 already hold five whole units and stay as they are.
    const Case cases[] = {{5.9, 5.9}, {5.0, 5.0}, {3.0, 5.0}, {4.5, 5.5}, {0.0, 5.0}, {12.0, 12.0}};
    for (const Case& c : cases) {
        const double now = resources->GetResourceCount("stone");
        // Moves the stock from wherever the previous case left it to the wanted start. The
        // difference may be negative: after 5.5 the next case adds -5.5 to reach 0.
        resources->AddResource("stone", c.had - now);
        auto step = Make<AddFiveStoneStep>();
        step->Run();
        EXPECT_TRUE(step->Completed());
        EXPECT_DOUBLE_EQ(resources->GetResourceCount("stone"), c.after) << c.had;
    }
}

TEST_F(CommonTutorialSteps, AWindowWaitCompletesOnlyWhileItsWindowIsOpen) {
    auto lobbyService = lobby->Resolve<Meta::Lobby::Services::LobbyService>();
    auto wait = Make<Steps::WaitModuleWindowLoadStep>();
    wait->Run();
    loop.Step(3);
    // The step belongs to no running scenario, so stepping frames does not tick it and the test
    // does so by hand.
    wait->Tick();
    EXPECT_FALSE(wait->Completed());

    // Opening takes several frames, so the task is stepped to its end before the step is ticked
    // again.
    auto open = lobbyService->ShowFeatureWindow(Meta::LockButton::FeatureType::Modules);
    loop.StepUntil([&] { return open.IsCompleted(); });
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    wait->Tick();
    EXPECT_TRUE(wait->Completed());
    auto already = Make<Steps::WaitModuleWindowLoadStep>();
    already->Run();
    EXPECT_TRUE(already->Completed()) << "checked at Run too";

    auto hide = lobbyService->TryHidePreviousWindow();
    loop.StepUntil([&] { return hide.IsCompleted(); });
    // A fresh step is needed, because the earlier ones have completed and would say nothing about
    // the closed window.
    auto closed = Make<Steps::WaitModuleWindowLoadStep>();
    closed->Run();
    closed->Tick();
    EXPECT_FALSE(closed->Completed());
}

TEST_F(CommonTutorialSteps, ANextFrameWaitCompletesAFrameLaterAndNeverOnceEndedOrDisposed) {
    auto wait = Make<Steps::WaitForNextFrameStep>();
    wait->Run();
    EXPECT_FALSE(wait->Completed());
    loop.Step();
    EXPECT_TRUE(wait->Completed());

    auto disposed = Make<Steps::WaitForNextFrameStep>();
    disposed->Run();
    // Disposed before the awaited frame arrives. Two frames then pass, one more than the step
    // needs, so a wait that was still alive would have shown itself.
    disposed->Dispose();
    loop.Step(2);
    EXPECT_FALSE(disposed->Completed());

    auto dropped = Make<Steps::WaitForNextFrameStep>();
    dropped->Run();
    dropped.reset();
    loop.Step(2);  // the wait ended with the step: nothing resumes into it
}

TEST_F(CommonTutorialSteps, TheCompletionIsSavedOnceAtRun) {
    auto save = Make<Steps::SaveTutorialCompletionStep>();
    save->Run();
    EXPECT_TRUE(save->Completed());
    // A second step with the same config id stands for a tutorial finished twice. The count of 1
    // below shows that the id is not added again.
    Make<Steps::SaveTutorialCompletionStep>()->Run();
    const auto& record = profile->TutorialsData();
    EXPECT_TRUE(record.IsCompleted("UPGRADE_FUEL_1"));
    EXPECT_EQ(std::count(record.Completed.begin(), record.Completed.end(), "UPGRADE_FUEL_1"), 1);
}

TEST_F(CommonTutorialSteps, TheEndOfSessionWaitCompletesAtTheFirstTickWithARunResult) {
    // Clears the result first, so that the tick below finds none and the step has something to
    // wait for.
    profile->LevelResultData().UpdateCompleteLevelResult(Game::LevelCompletion::LevelResult::None);
    auto wait = Make<Steps::WaitEndGameSessionStep>();
    wait->Run();
    wait->Tick();
    EXPECT_FALSE(wait->Completed());
    profile->LevelResultData().UpdateCompleteLevelResult(Game::LevelCompletion::LevelResult::OutOfFuel);
    EXPECT_FALSE(wait->Completed()) << "tested at Tick";
    wait->Tick();
    EXPECT_TRUE(wait->Completed());
}

}  // namespace

namespace {

TEST_F(CommonTutorialSteps, ADialogueCallbackReachesOnlyAStepThatHasNotEnded) {
    auto dialogues = lobby->Resolve<Meta::Dialogues::Services::IDialogueService>();
    auto says = Make<SayOneLineStep>();
    says->Run();
    // The window exists as soon as Run returns, before a single frame is stepped.
    EXPECT_NE(dialogues->GetWindow(), nullptr) << "shown, not awaited";
    loop.StepUntil([&] { return says->Completed(); });
    EXPECT_EQ(says->heard, 1);

    auto ended = Make<SayOneLineStep>();
    ended->Run();
    // End comes while the line is still on screen. It does not close the dialogue, so the test
    // waits for the window to go and gives a late callback two more frames to arrive.
    ended->End();
    loop.StepUntil([&] { return dialogues->GetWindow() == nullptr; });
    loop.Step(2);
    EXPECT_EQ(ended->heard, 0);

    auto dropped = Make<SayOneLineStep>();
    dropped->Run();
    dropped.reset();
    loop.StepUntil([&] { return dialogues->GetWindow() == nullptr; });
    loop.Step(2);  // the dialogue plays to its end with nobody to call back
}

}  // namespace
