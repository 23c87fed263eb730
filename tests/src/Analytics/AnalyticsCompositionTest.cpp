/*
 * Builds the analytics object graph through the dependency container and checks that its parts
 * reach one another. The first test binds the session counter by hand over fakes; the other two
 * bind a profile, a level provider and a first-launch provider, then run GameAnalyticsInstaller.
 * Events go from IGameAnalytics or a command object to the analytics service and on to its
 * networks, where they wait until the service is initialised. The tests read the outcome from
 * recorded events, a file in a temporary folder or the statistics network's buffer. Each container
 * is bound, started, used and then disposed.
 */
#include "Analytics/Commands/ChestOpenEvent.h"
#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/QuestStartEvent.h"
#include "Analytics/Commands/SendFinishLevelEventCommand.h"
#include "Analytics/Commands/SendStartLevelEventCommand.h"
#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Configs/SessionsConfig.h"
#include "Analytics/Data/AnalyticsData.h"
#include "Analytics/Installers/GameAnalyticsInstaller.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/GamePlayTimeUpdater.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Analytics/Services/SessionCountController.h"
#include "packages/analytics/Services/AnalyticsService.h"
#include "packages/analytics/Services/SocialAnalyticsNetworks.h"
#include "packages/analytics/Services/StatisticsAnalyticsNetwork.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/PreSaveHooksManager.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"
#include "platform/di/Container.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/SceneTestDoubles.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace AnalyticsTests {
namespace {

using namespace Analytics::Services;
using Analytics::Configs::SessionsConfig;

// Reports the zero-based level 0, which the level events in the last test show as level_number 1.
class FirstLevel : public Ads::ILevelAnalyticsDataProvider {
public:
    int LoadedLevelNumber() override { return 0; }
    bool RandomLevel() override { return false; }
};

// Answers true on every call and keeps no state, so the number of reads cannot change a test's
// result.
class FirstLaunch : public IAnalyticsDataProvider {
public:
    bool IsFirstLaunch() override { return true; }
};

TEST(AnalyticsComposition, TheContainerBuildsTheSessionCounterAndStartsItAtOnce) {
    auto profile = std::make_shared<FakeAnalyticsProfile>();
    auto saves = Tests::FreshData();
    auto events = std::make_shared<RecordingAnalyticsService>();

    di::Container container;
    container.Bind<userprofile::PlaytimeMonoTracker>().FromInstance(
        std::make_shared<userprofile::PlaytimeMonoTracker>());
    container.Bind<IAnalyticsProfile>().FromInstance(profile);
    container.Bind<SaveSystem::DataContainer>().FromInstance(saves);
    // Takes the DataContainer from the container instead of making one, so the manager works on
    // the same object as `saves`. The HookCount check below depends on that sharing.
    container.Bind<SaveSystem::PreSaveHooksManager>().FromFactory([](di::Container& c) {
        return std::make_shared<SaveSystem::PreSaveHooksManager>(c.Resolve<SaveSystem::DataContainer>());
    });
    container.Bind<SessionsConfig>().FromInstance(std::make_shared<SessionsConfig>());
    // Built without a level provider, which is enough here because session_start carries only the
    // session number. It shares `profile` and `events` with the test, so their fields show what it
    // read and sent.
    container.Bind<IGameAnalytics>().FromInstance(std::make_shared<GameAnalytics>(profile, events));
    container.Bind<GamePlayTimeUpdater>().AsSingle();
    // Nothing resolves the controller before the first expectation, so Start alone has to create
    // and initialise it. The class and its interfaces share one instance, which the pointer
    // comparison below confirms.
    container.BindInterfacesAndSelfTo<SessionCountController>().AsSingle().NonLazy();
    container.Start();

    EXPECT_EQ(profile->sessionCount, 1) << "initialised when the container starts";
    EXPECT_EQ(events->Names(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(saves->HookCount(), 1u);
    EXPECT_EQ(container.Resolve<SaveSystem::IPreSaveHook>(), container.Resolve<SessionCountController>());

    auto updater = container.Resolve<GamePlayTimeUpdater>();
    updater->SetStartLevelTime();
    // The clock moves between the two updater calls: the start is stored at 1767000000 and the end
    // at 1767000007, which gives the difference of 7.
    profile->now += 7;
    updater->UpdatePlaytime();
    EXPECT_EQ(profile->endLevelTime - profile->startLevelTime, 7) << "through the profile's clock";
    container.Dispose();
}

TEST(AnalyticsComposition, TheGameBindsTheStatisticsServiceOverBothNetworksWhichWaitForItsStart) {
    // Declared before the container, so it is destroyed after it and frames can still be stepped
    // while the networks exist.
    Tests::FrameLoop loop;
    Tests::TempDir dir;
    const auto previous = engine::Application::PersistentDataPath();
    // The path is process-wide, so the old value is kept for later. It is redirected before
    // anything is built because events.jsonl is expected in the temporary folder.
    engine::Application::SetPersistentDataPath(dir.Path().string());
    {
        // The inner block ends the container's life before the earlier data path is put back.
        di::Container container;
        container.Bind<IAnalyticsProfile>().FromInstance(std::make_shared<FakeAnalyticsProfile>());
        container.Bind<Ads::ILevelAnalyticsDataProvider>().FromInstance(std::make_shared<FirstLevel>());
        container.Bind<IAnalyticsDataProvider>().FromInstance(std::make_shared<FirstLaunch>());
        container.Install<Analytics::Installers::GameAnalyticsInstaller>();
        container.Start();

        auto service = std::dynamic_pointer_cast<AnalyticsService>(container.Resolve<IAnalyticsService>());
        ASSERT_NE(service, nullptr) << "no recording stand-in in the game";
        EXPECT_EQ(service, container.Resolve<AnalyticsService>());
        // The order is part of the contract: the next test takes index 0 as the statistics network
        // when it reads the buffer.
        const auto networks = container.ResolveAll<IAnalyticsNetwork>();
        ASSERT_EQ(networks.size(), 2u);
        EXPECT_NE(std::dynamic_pointer_cast<StatisticsAnalyticsNetwork>(networks[0]), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<SocialAnalyticsNetworks>(networks[1]), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<GameAnalytics>(container.Resolve<IGameAnalytics>()), nullptr);

        // Sent before Init on purpose, to show that an early event is kept and not lost. Its
        // number is 0 because this call only reads the profile's count, and no session counter has
        // raised it here.
        container.Resolve<IGameAnalytics>()->SendNewSessionEvent();
        EXPECT_FALSE(service->IsInitialized());
        // As the start-up flow does once consent is settled.
        service->Init(std::string());
        EXPECT_TRUE(service->IsInitialized());
        // Frames have to pass between Init and the read. The comparison covers the whole file with
        // its closing newline, so an event written twice would fail as well.
        loop.Step(2);
        EXPECT_EQ(Tests::ReadText(dir.Path() / "events.jsonl"),
                  "{\"network\":\"statistics\",\"event\":\"session_start\",\"parameters\":{\"session_number\":0}}\n");
        container.Dispose();
    }
    engine::Application::SetPersistentDataPath(previous);
}

// Looks up the installer's objects from a child container, then sends four events by different
// routes and compares what the statistics network holds.
TEST(AnalyticsComposition, TheApplicationHoldsOneOfEachEventCommandWithItsOwnPayload) {
    Tests::FrameLoop loop;
    auto profile = std::make_shared<FakeAnalyticsProfile>();
    // These two values come back in the payloads below: 42 as the talent's playtime and 3 as
    // level_count.
    profile->playtime = 42;
    profile->gameSessionCount = 3;
    di::Container app;
    app.Bind<IAnalyticsProfile>().FromInstance(profile);
    app.Bind<Ads::ILevelAnalyticsDataProvider>().FromInstance(std::make_shared<FirstLevel>());
    app.Bind<IAnalyticsDataProvider>().FromInstance(std::make_shared<FirstLaunch>());
    app.Install<Analytics::Installers::GameAnalyticsInstaller>();
    app.Start();
    // The child has no bindings of its own, so its lookups have to be answered by `app`.
    di::Container scene(&app);
    scene.Start();

    using namespace Analytics::Commands;
    // Pointers are compared, so equality means one instance for the whole application and not one
    // for each scene.
    EXPECT_EQ(scene.Resolve<TalentUnlockedEvent>(), app.Resolve<TalentUnlockedEvent>());
    EXPECT_EQ(scene.Resolve<ModuleGetEvent>(), app.Resolve<ModuleGetEvent>());
    EXPECT_EQ(scene.Resolve<CraftEvent>(), app.Resolve<CraftEvent>());
    EXPECT_EQ(scene.Resolve<ChestOpenEvent>(), app.Resolve<ChestOpenEvent>());
    EXPECT_EQ(scene.Resolve<QuestStartEvent>(), app.Resolve<QuestStartEvent>());
    EXPECT_EQ(scene.Resolve<GamePlayTimeUpdater>(), app.Resolve<GamePlayTimeUpdater>());
    EXPECT_EQ(app.Resolve<GameAnalytics>(), app.Resolve<IGameAnalytics>());

    scene.Resolve<TalentUnlockedEvent>()->Execute("laser_talent", 2, "coins");
    // The fake's finishSent is true at first, so this start puts no game_closed finish before
    // itself and the buffer ends up with exactly four events.
    app.Resolve<SendStartLevelEventCommand>()->Execute("play", "normal");
    // No result or progress was stored beforehand: the expected progress of -1.0 equals the fake's
    // initial lastProgress, and time 0 equals its levelPlaytime.
    app.Resolve<SendFinishLevelEventCommand>()->Execute(false, false, true);
    app.Resolve<IGameAnalytics>()->SendRateUsEvent(4);
    // Not started: everything waits in the statistics network's buffer.
    const auto network = std::dynamic_pointer_cast<StatisticsAnalyticsNetwork>(app.ResolveAll<IAnalyticsNetwork>()[0]);
    ASSERT_NE(network, nullptr);
    // Name and JSON are joined into one string per event, so a single comparison covers event
    // order, key order and values, and a failure prints them readably.
    std::vector<std::string> buffered;
    for (const auto& item : network->Buffer().Buffer())
        buffered.push_back(item.EventName + " " + item.Parameters.dump());
    EXPECT_EQ(buffered,
              (std::vector<std::string>{
                  R"(talent_unlocked {"playtime":42,"id":"laser_talent","level":2,"method":"coins"})",
                  R"(level_start {"level_number":1,"level_count":3,"level_random":false,"start_point":"play",)"
                  R"("level_type":"normal"})",
                  R"(level_finish {"level_number":1,"level_count":3,"level_random":false,"result":"","time":0,)"
                  R"("progress":-1.0,"resources":"","multiply":0})",
                  R"(rate_us {"rate_result":4})",
              }));
    // The child goes first because it was built with a pointer to `app`.
    scene.Dispose();
    app.Dispose();
}

}  // namespace
}  // namespace AnalyticsTests
