/*
 * Runs the tutorial service in a composed lobby and checks which tutorial it launches, how it
 * moves between steps, what it saves and what it reports. The fixture loads the lobby scene and
 * takes the factory and launch validator from its container. A typical test fills the script with
 * step modes by tutorial id, calls Start, then drives the service with Tick. Results are read from
 * the profile's tutorial record, the recorded analytics events and the script's journal. The
 * script must be filled before Start, because building a tutorial reads it.
 */
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Scenarios/Crafting/CraftingTutorial.h"
#include "Meta/Tutorials/Scenarios/Melting/MeltingTutorial.h"
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"
#include "tests/src/Meta/Tutorials/TutorialTestScenario.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TutorialTests {
namespace {

using Infrastructure::Scenes;
using Meta::Tutorials::TutorialSceneId;
using Meta::Tutorials::Configs::TriggerCondition;
using Meta::Tutorials::Configs::TutorialConfig;
using Meta::Tutorials::Configs::TutorialDatabase;
using Meta::Tutorials::Configs::UpgradeFuelTutorialConfig;
using Meta::Tutorials::Services::TutorialLaunchValidator;
using Meta::Tutorials::Services::TutorialService;
using ::testing::ElementsAre;

class NoLevel : public Ads::ILevelAnalyticsDataProvider {
public:
    int LoadedLevelNumber() override { return 0; }
    bool RandomLevel() override { return false; }
};

// Sets the scene and leaves the other rules at their defaults, which must stay switched off for
// the plain scene rows of the table to launch.
TriggerCondition In(TutorialSceneId scene) {
    TriggerCondition condition;
    condition.SceneId = scene;
    return condition;
}

// The config class matters: the fixture registers ScriptedTutorial for this type, so the id picks
// the script entry to run. With the default condition the scene is no obstacle.
std::shared_ptr<TutorialConfig> Config(const std::string& id, TriggerCondition condition = In(TutorialSceneId::Any)) {
    auto config = std::make_shared<UpgradeFuelTutorialConfig>();
    config->Id = id;
    config->Condition = std::move(condition);
    return config;
}

// The composed game in its lobby, on a save folder of the test's own; the service under
// test runs on the lobby's launch rules and factory, with its own database.
class TutorialServiceTest : public ::testing::Test {
protected:
    // The initializer list saves the old data path before the body replaces it, and the temporary
    // one is in place before Compose and the profile that is resolved after it.
    TutorialServiceTest() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        Script::Current() = &script;
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        // Through the engine, as the game loads it: the lobby is then the active scene.
        scenes = std::make_unique<Infrastructure::Composition::EngineScenes>(project);
        engine::SceneManager::LoadScene(Scenes::Lobby);
        lobby = project.SceneContainer(Scenes::Lobby);
        EXPECT_NE(lobby, nullptr);
        factory = lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>();
        // From here the lobby's factory answers this config type with a ScriptedTutorial; Start
        // hands the same factory to the service under test.
        factory->Register<UpgradeFuelTutorialConfig, ScriptedTutorial>();
        validator = lobby->Resolve<TutorialLaunchValidator>();
    }
    // Disposing a service with a running step makes that step write to the journal through
    // Script::Current(), so the pointer is cleared after the service and the project are done. The
    // service is null in tests that did not call Start.
    ~TutorialServiceTest() override {
        if (service) service->Dispose();
        scenes.reset();
        project.Dispose();
        engine::SceneManager::Reset();
        Script::Current() = nullptr;
        engine::Application::SetPersistentDataPath(_previous);
    }

    // Initialize already launches a tutorial, before the first Tick. The returned reference is to
    // the object held in the service member; Restart replaces that object, so don't use an earlier
    // reference after it.
    TutorialService& Start(std::vector<std::shared_ptr<TutorialConfig>> tutorials) {
        database->Tutorials = std::move(tutorials);
        service = std::make_shared<TutorialService>(profile, database, factory, validator, analytics);
        service->Initialize();
        return *service;
    }
    // The scene ends; the next one gets a service of its own.
    TutorialService& Restart() {
        // Disposing first puts the old step's dispose note ahead of the new run in the journal.
        // Start takes the list by value, so it gets a copy to move back into the database.
        service->Dispose();
        return Start(database->Tutorials);
    }
    // Live data shared with the service through the profile: a value written here, such as Step,
    // is what the next service starts from.
    Meta::Tutorials::Data::TutorialSaveData& Record() { return profile->TutorialsData(); }
    // Step names in the order they were recorded, such as "A_0" for step 0 of tutorial A; events
    // with other names are skipped.
    std::vector<std::string> Reports() const {
        std::vector<std::string> steps;
        for (const auto& e : events->Events())
            if (e.Name == "tutorial") steps.push_back(e.Parameters["sequence_step"].get<std::string>());
        return steps;
    }

    // Members are destroyed in reverse order, so the script and the temporary folder outlive the
    // project, scenes and service declared below them.
    Script script;
    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::unique_ptr<Infrastructure::Composition::EngineScenes> scenes;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    di::Container* lobby = nullptr;
    std::shared_ptr<Meta::Tutorials::Factories::TutorialFactory> factory;
    std::shared_ptr<TutorialLaunchValidator> validator;
    // Must stand before analytics, whose initializer passes it on.
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> events =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Analytics::Services::GameAnalytics> analytics =
        std::make_shared<Analytics::Services::GameAnalytics>(std::make_shared<AnalyticsTests::FakeAnalyticsProfile>(),
                                                             events, std::make_shared<NoLevel>());
    std::shared_ptr<TutorialDatabase> database = std::make_shared<TutorialDatabase>();
    std::shared_ptr<TutorialService> service;
};

// Asks the validator directly, without starting a service. The rows share the uncompleted id "T",
// so they differ in their condition alone.
TEST_F(TutorialServiceTest, CanLaunchFollowsEachRuleInTheLobby) {
    Record().MarkAsCompleted("DONE");
    auto wallet = lobby->Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    const double coins = wallet->GetCoinsCount();
    const double hard = wallet->GetHardCount();
    struct Row {
        const char* name;
        TriggerCondition condition;
        bool expected;
    };
    // Builds on the lobby condition, which passes by itself as the first row shows, so a refusal
    // comes from the rule the row switches on.
    auto with = [](auto change) {
        TriggerCondition c = In(TutorialSceneId::Lobby);
        change(c);
        return c;
    };
    const std::vector<Row> rows{
        {"lobby scene", In(TutorialSceneId::Lobby), true},
        {"any scene", In(TutorialSceneId::Any), true},
        {"game scene only", In(TutorialSceneId::Gameplay), false},
        {"unknown scene", In(TutorialSceneId::Unknown), false},
        {"tutorial to complete is done", with([](auto& c) {
             c.CompleteTutorial = true;
             c.TutorialsToComplete = {"DONE"};
         }),
         true},
        {"tutorial to complete is not done", with([](auto& c) {
             c.CompleteTutorial = true;
             c.TutorialsToComplete = {"DONE", "OTHER"};
         }),
         false},
        {"flag set, empty list", with([](auto& c) { c.CompleteTutorial = true; }), true},
        {"flag cleared ignores its list", with([](auto& c) { c.TutorialsToComplete = {"OTHER"}; }), true},
        {"quest goal not reached", with([](auto& c) {
             c.CompleteQuest = true;
             c.QuestsToComplete = {"q_first_fuel"};
         }),
         false},
        {"coins enough", with([&](auto& c) {
             c.EnoughSoftCurrency = true;
             // The cast drops any fraction, so the amount asked is not above the balance: 250.5
             // coins would ask for 250 here and for 251 in the short row.
             c.SoftCurrencyAmount = static_cast<int>(coins);
         }),
         true},
        {"coins short", with([&](auto& c) {
             c.EnoughSoftCurrency = true;
             c.SoftCurrencyAmount = static_cast<int>(coins) + 1;
         }),
         false},
        {"hard enough", with([&](auto& c) {
             c.EnoughHardCurrency = true;
             c.HardCurrencyAmount = static_cast<int>(hard);
         }),
         true},
        {"hard short", with([&](auto& c) {
             c.EnoughHardCurrency = true;
             c.HardCurrencyAmount = static_cast<int>(hard) + 1;
         }),
         false},
        {"resource short", with([](auto& c) {
             c.EnoughResources = true;
             c.ResourceToHave = {{"iron", 1}};
         }),
         false},
        {"resource of none", with([](auto& c) {
             c.EnoughResources = true;
             c.ResourceToHave = {{"iron", 0}};
         }),
         true},
        {"talent owned", with([](auto& c) {
             c.TalentUnlocked = true;
             c.TalentsToUnlock = {"base_talent"};  // the one a new player owns
         }),
         true},
        {"talent missing", with([](auto& c) {
             c.TalentUnlocked = true;
             c.TalentsToUnlock = {"fuel_talent"};
         }),
         false},
        {"no run on the planet yet", with([](auto& c) {
             c.PlanetSession = true;
             c.PlanetId = "p_1";
             c.PlanetSessionCount = 1;
         }),
         false},
        {"zero runs asked", with([](auto& c) {
             c.PlanetSession = true;
             // PlanetSessionCount keeps its default, which a planet without runs already meets;
             // the row above asks for 1 and is refused.
             c.PlanetId = "p_1";
         }),
         true},
        {"no duplicate modules", with([](auto& c) {
             c.ModuleDuplicated = true;
             c.DuplicatedModuleCount = 2;
         }),
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(validator->CanLaunch(*Config("T", row.condition)), row.expected);
    }
    // The default condition accepts any scene, so the refusal comes from the completion recorded
    // at the top.
    EXPECT_FALSE(validator->CanLaunch(*Config("DONE"))) << "a completed tutorial never launches again";
}

TEST_F(TutorialServiceTest, TheFirstQualifyingLaunchesAndTheNextFollowsOnTheFrameItCompletes) {
    script.steps = {{"A", {StepMode::CompleteOnTick}}, {"B", {StepMode::Wait}}, {"C", {StepMode::Wait}}};
    // NEVER has no script entry, and building it would make at() throw in ScriptedTutorial, so its
    // condition has to rule it out first.
    auto& tutorials = Start({Config("NEVER", In(TutorialSceneId::Unknown)), Config("A"), Config("B"), Config("C")});
    EXPECT_TRUE(tutorials.InProgress("A"));
    EXPECT_FALSE(tutorials.InProgress("B"));
    EXPECT_EQ(Record().Tutorial, "A");

    // One Tick does the whole hand-over: A's single step completes, A is recorded as completed,
    // and the record's current tutorial moves on to B.
    tutorials.Tick();
    EXPECT_TRUE(tutorials.IsCompleted("A"));
    EXPECT_TRUE(tutorials.InProgress("B")) << "launched on the frame A completed";
    EXPECT_EQ(Record().Tutorial, "B");
    EXPECT_EQ(Record().LastCompleted, "A");
    EXPECT_THAT(Record().Completed, ElementsAre("A"));
    EXPECT_EQ(Record().Step, 0);
}

TEST_F(TutorialServiceTest, AnEarlyCompletionIsRecordedOnceAndKeepsTheTutorialFromLaunchingAgain) {
    script.steps = {{"A", {StepMode::CompleteOnTick, StepMode::CompleteOnTick}}};
    auto& tutorials = Start({Config("A")});
    // The service reaches A's end with the id already in Completed; the ElementsAre check below
    // would fail on a second "A".
    Record().MarkAsCompleted("A");  // as a completion step does before the last steps
    tutorials.Tick();
    EXPECT_TRUE(tutorials.InProgress("A")) << "it runs to its end";
    tutorials.Tick();
    EXPECT_FALSE(tutorials.InProgress("A"));
    EXPECT_THAT(Record().Completed, ElementsAre("A"));
    EXPECT_EQ(Record().LastCompleted, "A");
    EXPECT_FALSE(Restart().InProgress("A"));
}

TEST_F(TutorialServiceTest, AnInterruptedTutorialStartsAgainFromItsFirstStep) {
    script.steps = {{"A", {StepMode::CompleteOnTick, StepMode::CompleteOnTick, StepMode::Wait}}};
    auto& first = Start({Config("A")});
    // Two ticks finish steps 0 and 1 and leave step 2 waiting, so the restart below interrupts the
    // tutorial at index 2.
    first.Tick();
    first.Tick();
    script.journal.clear();
    Restart();  // the scene ended at the third step
    EXPECT_EQ(Record().Tutorial, "A");
    EXPECT_EQ(Record().Step, 0);
    EXPECT_THAT(script.journal, ElementsAre("A 2 dispose running", "A 0 run"));

    // A step index beyond the steps (an edited or older save) starts over too.
    for (int saved : {3, 7, -1}) {
        SCOPED_TRACE(saved);
        // Three steps have the indexes 0 to 2, so 3 is the first value past the end, while -1 lies
        // below the range.
        Record().Step = saved;
        script.journal.clear();
        Restart();
        EXPECT_THAT(script.journal, ElementsAre("A 0 dispose running", "A 0 run"));
    }
    // Written while the old service is still on step 0. Its Dispose leaves the saved step alone,
    // so the new service reads 1 and runs that step first.
    Record().Step = 1;
    script.journal.clear();
    Restart();
    EXPECT_THAT(script.journal, ElementsAre("A 0 dispose running", "A 1 run")) << "a saved step in range skips ahead";
}

TEST_F(TutorialServiceTest, EveryStepIsReportedButALastOneCompletingInItsRun) {
    // A's last step finishes inside Run and B's on a Tick; that difference decides whether the
    // last report is sent.
    script.steps = {{"A", {StepMode::CompleteOnTick, StepMode::CompleteOnTick, StepMode::CompleteInRun}},
                    {"B", {StepMode::CompleteOnTick}}};
    auto& tutorials = Start({Config("A"), Config("B")});
    tutorials.Tick();
    EXPECT_THAT(Reports(), ElementsAre("A_0"));
    tutorials.Tick();  // step 1 ends, step 2 completes in its run: A is done at once
    EXPECT_THAT(Reports(), ElementsAre("A_0", "A_1"));
    EXPECT_TRUE(tutorials.IsCompleted("A"));
    EXPECT_TRUE(tutorials.InProgress("B"));
    tutorials.Tick();
    EXPECT_THAT(Reports(), ElementsAre("A_0", "A_1", "B_0"))
        << "the last step of A never reports; B's, ending normally, does";
    EXPECT_TRUE(tutorials.IsCompleted("B"));
}

TEST_F(TutorialServiceTest, ATutorialCompletedInsideAStepsRunIsDisposedWithItsSubscriptions) {
    script.steps = {{"A", {StepMode::CompleteOnTick, StepMode::CompleteInRun}}};
    auto& tutorials = Start({Config("A")});
    tutorials.Tick();
    tutorials.Tick();
    EXPECT_TRUE(tutorials.IsCompleted("A"));
    // Step 1 has no "end" entry: completing the last step inside Run finishes the tutorial without
    // End, and disposal then finds the step completed. Step 0 took the normal way, with "end" and
    // no dispose entry.
    EXPECT_THAT(script.journal, ElementsAre("A 0 run", "A 0 end", "A 1 run", "A 1 dispose completed"));
    script.journal.clear();
    // A subscription still alive would add an entry such as "A 1 ping".
    script.ping.Raise();
    EXPECT_TRUE(script.journal.empty()) << "no step listens once its tutorial is gone";
}

TEST_F(TutorialServiceTest, AStepThatThrowsIsLoggedAndTheGameGoesOn) {
    script.steps = {{"A", {StepMode::ThrowOnTick}}, {"B", {StepMode::Wait}}};
    auto& tutorials = Start({Config("A"), Config("B")});
    EXPECT_NO_THROW(tutorials.Tick());
    EXPECT_FALSE(tutorials.InProgress("A"));
    EXPECT_FALSE(tutorials.IsCompleted("A"));
    // B has not run yet: after a failure the next tutorial waits for the following Tick, while
    // after a normal completion it starts within the same one.
    EXPECT_THAT(script.journal, ElementsAre("A 0 run", "A 0 dispose running"));
    tutorials.Tick();
    EXPECT_TRUE(tutorials.InProgress("B")) << "the broken one is not launched again in this scene";
    EXPECT_EQ(Record().Tutorial, "B");
}

// A config class of no tutorial kind.
class StrayTutorialConfig final : public TutorialConfig {};

TEST_F(TutorialServiceTest, AConfigWithoutATutorialFailsWithItsId) {
    auto config = std::make_shared<StrayTutorialConfig>();
    config->Id = "STRAY_1";
    // The message is compared too, so a check of the exception type alone would not do; FAIL
    // covers a call that returns normally.
    try {
        factory->CreateTutorial(config);
        FAIL() << "no tutorial is registered for the stray config";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[TUTORIAL]: Фабрике не удалось создать туториал STRAY_1");
    }
}

TEST_F(TutorialServiceTest, TheCraftingAndMeltingConfigsBuildTheirScenarios) {
    auto melting = std::make_shared<Meta::Tutorials::Configs::MeltingTutorialConfig>();
    melting->Id = "MELTING_1";
    // dynamic_cast gives null for a tutorial of another class, so this checks which scenario the
    // factory picked for the config type.
    EXPECT_NE(
        dynamic_cast<Meta::Tutorials::Scenarios::Melting::MeltingTutorial*>(factory->CreateTutorial(melting).get()),
        nullptr);
    auto crafting = std::make_shared<Meta::Tutorials::Configs::CraftingTutorialConfig>();
    crafting->Id = "CRAFTING_1";
    EXPECT_NE(
        dynamic_cast<Meta::Tutorials::Scenarios::Crafting::CraftingTutorial*>(factory->CreateTutorial(crafting).get()),
        nullptr);
}

TEST_F(TutorialServiceTest, EachSceneHasARunnerOfItsOwnAndTheGameStartsWithTheShippedDatabase) {
    // Held across the scene change, so the lobby's service stays alive and the later comparison
    // cannot meet a reused address.
    auto inLobby = lobby->Resolve<TutorialService>();
    EXPECT_FALSE(inLobby->InProgress("CORE_GAMEPLAY_1"));
    EXPECT_EQ(project.Application().TryResolve<TutorialService>(), nullptr);
    engine::SceneManager::LoadScene(Scenes::Game);
    ASSERT_EQ(engine::SceneManager::ActiveSceneIndex(), Scenes::GameIndex);
    ASSERT_NE(project.SceneContainer(Scenes::Game), nullptr);
    auto inGame = project.SceneContainer(Scenes::Game)->Resolve<TutorialService>();
    EXPECT_NE(inGame, inLobby);
    // The game's service is driven through the project's tick here, not by a direct call to its
    // own Tick.
    project.Tick();
    EXPECT_TRUE(inGame->InProgress("CORE_GAMEPLAY_1")) << "a new player's run is guided";
    // Hides the fixture's member of the same name, which came from the lobby. In the game scene
    // the answers turn round: Gameplay passes and Lobby is refused.
    auto validator = project.SceneContainer(Scenes::Game)->Resolve<TutorialLaunchValidator>();
    EXPECT_TRUE(validator->CanLaunch(*Config("T", In(TutorialSceneId::Gameplay))));
    EXPECT_FALSE(validator->CanLaunch(*Config("T", In(TutorialSceneId::Lobby))));
}

}  // namespace
}  // namespace TutorialTests
