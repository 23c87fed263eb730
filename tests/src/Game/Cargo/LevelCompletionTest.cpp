/*
 * Follows a run's ending from a CompleteLevelRequest through the saved result, the payout of
 * buffers and the write to disk to the result screen. CompletionWorld runs the four completion
 * systems through Frame(), and an ending spans two frames: the first records the result, the
 * second pays and saves. EndingChecksWorld adds the three systems that raise the requests, run by
 * Checks() before Frame(). Checks and completion share one controller, through which a started
 * core explosion silences the fuel and cargo endings.
 */
#include <gtest/gtest.h>

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/ResultScreen/Commands/ShowResultScreenWindowCommand.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyCoinsLevelBufferOnLevelCompleteSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyFinishLevelActionsSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyResourceLevelBufferOnLevelCompleteSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/CheckCoreDestroyedSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/CheckEmptyFuelSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/CheckMaxCapacitySystem.h"
#include "Game/LevelCompletion/Ecs/Systems/SaveProgressOnLevelCompleteSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/StartLevelInitSystem.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/Player/View/PlayerView.h"
#include "packages/savesystem/DataIntegration.h"
#include "packages/savesystem/Json.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TextFile.h"
#include "tests/src/Game/Cargo/CargoTestWorld.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::LevelCompletion::LevelResult;
using Game::LevelCompletion::Controllers::CompleteLevelController;
namespace Systems = Game::LevelCompletion::Ecs::Systems;

// A database with the planet that the profile is set to load. The two experience values differ, so
// a total shows which of them was added.
std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> Planets() {
    auto planet = std::make_shared<Game::Planet::Configs::PlanetConfig>();
    planet->id = "planet_1";
    planet->experienceForFirstCoreDestroy = 30;
    planet->experienceForRepeatedCoreDestroy = 70;
    planet->walletRewards = {{Meta::Currency::Data::GameResourceType::Hard, 5}};
    return std::make_shared<Game::Planet::Configs::PlanetsDataBase>(
        std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>>{planet});
}

// The main loop the result delay waits on.
struct WithLoop {
    // A base of its own, listed first by CompletionWorld, so the loop is built before the cargo
    // world and destroyed after it.
    Tests::FrameLoop loop;
};

// The late group's completion steps in their order, on a level in progress.
struct CompletionWorld : WithLoop, CargoTests::CargoTestWorld {
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> recorded =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    // Uses the profile's own save container, so SaveCount and the files read by Stored describe
    // the same records.
    std::shared_ptr<SaveSystem::DataIntegration> saving =
        std::make_shared<SaveSystem::DataIntegration>(profileWorld.container);
    // Shares profile, wallet, trophies and commands with the cargo world, so what it does can be
    // read from there. The list of modules services is empty.
    std::shared_ptr<CompleteLevelController> controller = std::make_shared<CompleteLevelController>(
        profile, std::vector<std::shared_ptr<Meta::Modules::Services::IModulesService>>{}, Planets(), wallet, trophies,
        commands, std::make_shared<Analytics::Services::GameAnalytics>(profile, recorded), saving);
    // The systems take references to the controller and the services, so they must stay declared
    // below them.
    Systems::ApplyResourceLevelBufferOnLevelCompleteSystem applyResources{Aspect(), *resources};
    Systems::ApplyCoinsLevelBufferOnLevelCompleteSystem applyCoins{Aspect(), *wallet};
    Systems::SaveProgressOnLevelCompleteSystem saveProgress{Aspect(), *controller};
    Systems::ApplyFinishLevelActionsSystem finish{Aspect(), *controller, *resources, *wallet};

    CompletionWorld() {
        // A temporary is enough, since Init alone is needed to put the level in progress.
        Systems::StartLevelInitSystem{Aspect()}.Init();
        // Planted before finish.Init() so that there is an old result to clear. With the order
        // reversed, a run would begin with OutOfFuel instead of None.
        profile->LevelResultData().UpdateCompleteLevelResult(LevelResult::OutOfFuel);  // the last run's
        finish.Init();
    }
    // Cancels a result delay that is still waiting. The destructor body runs before members and
    // bases are destroyed, so the loop is still there.
    ~CompletionWorld() { controller->Dispose(); }
    // Each call creates its own entity, so several endings can be pending in one frame.
    void Request(LevelResult result) {
        ecs::Entity e;
        Aspect().CompleteLevelRequest.NewEntity(e).result = result;
    }
    // The order carries the timing. Payout and save run ahead of finish, so in the ending's frame
    // they still see a level in progress and do nothing; they act one frame later. The save
    // follows both payouts, or the files would lack the run's resources and coins.
    void Frame() {
        applyResources.Run();
        applyCoins.Run();
        saveProgress.Run();
        finish.Run();
    }
    // The records as the disk holds them.
    SaveSystem::Json Stored(const std::string& file) {
        // Writing may still be under way when a save call returns; without the wait the file could
        // be read too early.
        profileWorld.container->WaitForSaves();
        return SaveSystem::Json::parse(Tests::ReadText(profileWorld.SaveFolder() / file));
    }
    LevelResult Saved() { return profile->LevelResultData().LevelResult(); }
    int Sessions() { return profile->GetPlanetSessionCount("planet_1"); }
};

TEST(LevelCompletion, EachEndingSavesItsResultAndCountsItsEnding) {
    struct Case {
        LevelResult result;
        int outOfFuel;
        int maxCapacity;
        bool completed;
    };
    for (const Case& c :
         {Case{LevelResult::CoreDestroyed, 0, 0, true}, Case{LevelResult::OutOfFuel, 1, 0, false},
          Case{LevelResult::ReachMaxCapacity, 0, 1, false}, Case{LevelResult::ExitFromUI, 0, 0, false}}) {
        // A fresh world per case, because the counters and the completed planet stay in the
        // profile.
        CompletionWorld w;
        EXPECT_EQ(w.Saved(), LevelResult::None) << "every run starts with None";
        w.Request(c.result);
        w.Frame();
        const int r = static_cast<int>(c.result);
        EXPECT_EQ(w.Saved(), c.result) << r;
        // The level leaves the in-progress set and enters the completed set within the same frame.
        EXPECT_TRUE(w.Aspect().LevelInProgressIt.Empty()) << r;
        EXPECT_FALSE(w.Aspect().LevelCompletedIt.Empty()) << r;
        EXPECT_EQ(w.profile->MetaData().OutOfFuelCount(), c.outOfFuel) << r;
        EXPECT_EQ(w.profile->MetaData().ReachMaxCapacityCount(), c.maxCapacity) << r;
        EXPECT_EQ(w.profile->IsPlanetCompleted("planet_1"), c.completed) << r;
        EXPECT_EQ(w.Sessions(), 1) << r;
    }
}

TEST(LevelCompletion, TwoEndingsInOneFrameCountOneSessionAndTheFirstDecides) {
    CompletionWorld w;
    w.Request(LevelResult::OutOfFuel);
    w.Request(LevelResult::ReachMaxCapacity);
    w.Frame();
    EXPECT_EQ(w.Saved(), LevelResult::OutOfFuel);
    EXPECT_EQ(w.Sessions(), 1);
    EXPECT_EQ(w.profile->MetaData().ReachMaxCapacityCount(), 0);
    // The losing request is removed along with the deciding one, so none is left over for the next
    // frame.
    EXPECT_TRUE(w.Aspect().CompleteLevelRequestIt.Empty());
}

TEST(LevelCompletion, BuffersAreAppliedInTheNextFrame) {
    CompletionWorld w;
    w.resources->AddResourceToBuffer("ore", 4);
    // 2.5 lies midway between two whole amounts: rounding half to even pays 2, where rounding half
    // up would pay 3.
    w.wallet->AddCoinsToBuffer(2.5);
    w.Request(LevelResult::ExitFromUI);
    w.Frame();
    EXPECT_DOUBLE_EQ(w.resources->GetResourceCount("ore"), 0) << "not in the ending's frame";
    EXPECT_DOUBLE_EQ(w.wallet->GetCoinsCount(), 0);
    w.Frame();
    EXPECT_DOUBLE_EQ(w.resources->GetResourceCount("ore"), 4);
    EXPECT_DOUBLE_EQ(w.wallet->GetCoinsCount(), 2) << "half to even";
    EXPECT_EQ(w.profile->TrophiesData().ExperienceBuffer, 0);
}

TEST(LevelCompletion, TheRunIsWrittenOnceInTheFrameItsBuffersArePaid) {
    CompletionWorld w;
    w.resources->AddResourceToBuffer("ore", 4);
    w.wallet->AddCoinsToBuffer(2.5);
    // A frame without a request. It must neither pay nor save, which the zero save count below
    // covers as well.
    w.Frame();
    w.Request(LevelResult::OutOfFuel);
    w.Frame();
    EXPECT_EQ(w.saving->SaveCount(), 0) << "the ending's frame pays nothing yet";
    w.Frame();
    ASSERT_EQ(w.saving->SaveCount(), 1);
    // Read back from the files and not from the live profile: finding 4 ore and 2 coins there
    // proves that the payout came before the write.
    const auto items = w.Stored("UserInventory.sav")["inventoryItems"];
    EXPECT_EQ(items["PlayerResources"]["ore"], 4.0);
    EXPECT_EQ(items["wallet"]["Coins"], 2.0);
    EXPECT_EQ(w.Stored("MetaData.sav")["outOfFuelCount"], 1);
    // The level stays completed in these frames, so the save needs its own guard against
    // repeating.
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.saving->SaveCount(), 1) << "once per run";
}

TEST(LevelCompletion, LeavingBeforeTheNextFrameStillSavesPaysAndCounts) {
    CompletionWorld w;
    w.wallet->AddCoinsToBuffer(3);  // flight coins, no resources: nothing to show
    // Completing a planet spends this buffer, but leaving through the UI must not touch it.
    w.profile->TrophiesData().ExperienceBuffer = 9;
    w.Request(LevelResult::ExitFromUI);
    // Destroy does the work that was still due: it handles the pending request and pays the coins
    // at once, since no second frame will come.
    w.finish.Destroy();  // the run's world goes before any further frame
    EXPECT_EQ(w.Saved(), LevelResult::ExitFromUI);
    EXPECT_DOUBLE_EQ(w.wallet->GetCoinsCount(), 3);
    EXPECT_EQ(w.Sessions(), 1);
    EXPECT_EQ(w.profile->TrophiesData().ExperienceBuffer, 9) << "waits for a later ending";
}

TEST(LevelCompletion, CoreDestructionRewardsEveryTimeAndReportsFirstThenDestroyed) {
    CompletionWorld w;
    w.controller->CompleteCurrentPlanet();
    w.controller->CompleteCurrentPlanet();
    // Two destructions at 5 hard currency each make 10, so the reward does not depend on the
    // planet being new.
    EXPECT_DOUBLE_EQ(w.wallet->GetHardCount(), 10) << "rewards at every destruction";
    // One event per call: the first completion is reported as planet_complete, the repeat as
    // planet_destroyed.
    EXPECT_EQ(w.recorded->Names(), (std::vector<std::string>{"planet_complete", "planet_destroyed"}));
}

TEST(LevelCompletion, FirstCompletionTakesTheRepeatedFieldAndLaterOnesTheFirstField) {
    using Meta::Trophies::Configs::TrophiesConfig;
    CompletionWorld w;
    // A track of one long level, so the experience stays visible.
    auto config = std::make_shared<TrophiesConfig>(TrophiesConfig{{{"t1", 1, 1000}, {"t2", 2, 1000}}});
    // The world's controller already holds the service without a config, so replacing the member
    // does not reach it. Hence the second controller below, made with the new service.
    w.trophies = std::make_shared<Meta::Trophies::Services::TrophyService>(w.profile, config);
    CompleteLevelController controller{w.profile,
                                       {},
                                       Planets(),
                                       w.wallet,
                                       w.trophies,
                                       w.commands,
                                       std::make_shared<Analytics::Services::GameAnalytics>(w.profile, w.recorded)};
    // The buffered 5 enters the total once, with the first completion: 5 + 70 = 75, and the second
    // call adds 30 for 105. Both stay below the 1000 of the first level.
    w.profile->TrophiesData().ExperienceBuffer = 5;
    controller.CompleteCurrentPlanet();
    EXPECT_EQ(w.profile->TrophiesData().Experience, 5 + 70) << "first: experienceForRepeatedCoreDestroy";
    controller.CompleteCurrentPlanet();
    EXPECT_EQ(w.profile->TrophiesData().Experience, 5 + 70 + 30) << "later: experienceForFirstCoreDestroy";
}

// The three checks of the late group with an empty tank and a full cargo.
struct EndingChecksWorld : CompletionWorld {
    // Declared before the checks, which dereference it when they are constructed.
    std::shared_ptr<Game::FX::VfxFactory> vfx = std::make_shared<Game::FX::VfxFactory>();
    Systems::CheckCoreDestroyedSystem coreCheck{Aspect()};
    Systems::CheckEmptyFuelSystem fuelCheck{Aspect(), *vfx, *controller};
    Systems::CheckMaxCapacitySystem cargoCheck{Aspect(), *vfx, *controller};
    Game::Planet::View::PlanetView* planet = nullptr;

    // Tank and hold are both at their limit from the start, 0 of 100 fuel and 0 of 100 room. If a
    // check stays silent, the cause is therefore the state of the run and not of the ship.
    EndingChecksWorld() {
        Aspect().Player.Get(ship).View =
            engine::GameObject::Create("ship")->AddComponent<Game::Player::View::PlayerView>();
        Aspect().Fuel.Ensure(ship) = {0.f, 100.f};
        Cargo(0, 100);
        planet = engine::GameObject::Create("planet")->AddComponent<Game::Planet::View::PlanetView>();
        ecs::Entity e;
        Aspect().Planet.NewEntity(e).View = planet;
    }
    // Reads the requests without removing them, so they remain for the next Frame() and add up
    // over repeated Checks().
    std::vector<LevelResult> Requests() {
        std::vector<LevelResult> results;
        for (const ecs::Entity e : Aspect().CompleteLevelRequestIt)
            results.push_back(Aspect().CompleteLevelRequest.Get(e).result);
        return results;
    }
    // The core check goes first because the first request decides the result when several arrive
    // in one frame.
    void Checks() {
        coreCheck.Run();
        fuelCheck.Run();
        cargoCheck.Run();
    }
};

TEST(LevelCompletion, OnceTheCoreExplodesOnlyItsDestructionEndsTheRun) {
    // The pass with false is the control: it shows that both endings really are due when no
    // explosion has begun.
    for (const bool exploding : {false, true}) {
        EndingChecksWorld w;
        if (exploding) w.controller->SetCoreStartExplosion();
        w.Checks();
        EXPECT_EQ(w.Requests(), exploding
                                    ? std::vector<LevelResult>{}
                                    : (std::vector<LevelResult>{LevelResult::OutOfFuel, LevelResult::ReachMaxCapacity}))
            << exploding;
    }
    EndingChecksWorld w;
    w.controller->SetCoreStartExplosion();
    w.Checks();
    auto* core = engine::GameObject::Create("core")->AddComponent<Game::Blocks::View::BlockPart>();
    w.planet->CoreDestroyedListener(*core);  // the flow's end: the core is killed
    // Fuel and cargo are still at their limits here, yet the core's destruction is the single
    // request.
    w.Checks();
    EXPECT_EQ(w.Requests(), std::vector<LevelResult>{LevelResult::CoreDestroyed});
    w.Frame();
    EXPECT_EQ(w.Saved(), LevelResult::CoreDestroyed);
    EXPECT_TRUE(w.profile->IsPlanetCompleted("planet_1"));
    EXPECT_EQ(w.profile->MetaData().OutOfFuelCount(), 0);
    EXPECT_EQ(w.profile->MetaData().ReachMaxCapacityCount(), 0);
    // The ship has not changed since, so the silence now comes from the level being completed.
    w.Checks();
    EXPECT_TRUE(w.Requests().empty()) << "a completed level asks for no further ending";
}

class CountingCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    int runs = 0;
    // Finishes without waiting, so runs goes up in the same step in which the controller starts
    // the command.
    tasks::Task<> AsyncExecute() override {
        ++runs;
        co_return;
    }
};

TEST(LevelCompletion, TheRunEndsAfterTheDelayUnlessTheSceneEndsFirst) {
    for (const bool sceneEnds : {false, true}) {
        CompletionWorld w;
        auto next = std::make_shared<CountingCommand>();
        // The fake returns null for asynchronous commands until one is set, so this comes before
        // the flow is started.
        w.commands->asyncCommand = next;
        // The task is kept to ask afterwards whether it was canceled. The two blocks of 60 steps
        // put the delay between one and two seconds: nothing has run after the first, and the
        // command has run after the second.
        auto flow = w.controller->ShowResultScreenWindow(Systems::ApplyFinishLevelActionsSystem::LevelCompletionDelay);
        w.loop.Step(60);  // 1 s
        EXPECT_EQ(next->runs, 0);
        // Disposed in the middle of the delay, as when the scene closes. The second block of steps
        // would otherwise start the command.
        if (sceneEnds) w.controller->Dispose();
        w.loop.Step(60);
        EXPECT_EQ(next->runs, sceneEnds ? 0 : 1) << sceneEnds;
        // The log is read only in the branch where a command was requested; back() on an empty
        // vector is undefined.
        if (!sceneEnds)
            EXPECT_EQ(w.commands->asked.back(),
                      typeid(Game::ResultScreen::Commands::ShowResultScreenWindowCommand).name())
                << "the run ends on the result screen";
        EXPECT_EQ(flow.IsCanceled(), sceneEnds);
    }
}

}  // namespace
