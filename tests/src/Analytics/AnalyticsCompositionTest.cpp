#include "Analytics/Configs/SessionsConfig.h"
#include "Analytics/Data/AnalyticsData.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/GamePlayTimeUpdater.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Analytics/Services/SessionCountController.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/PreSaveHooksManager.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"
#include "platform/di/Container.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"
#include "tests/support/SceneTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace AnalyticsTests {
namespace {

using namespace Analytics::Services;
using Analytics::Configs::SessionsConfig;

TEST(AnalyticsComposition, TheContainerBuildsTheSessionCounterAndStartsItAtOnce) {
    auto profile = std::make_shared<FakeAnalyticsProfile>();
    auto saves = Tests::FreshData();
    auto events = std::make_shared<RecordingAnalyticsService>();

    di::Container container;
    container.Bind<userprofile::PlaytimeMonoTracker>().FromInstance(
        std::make_shared<userprofile::PlaytimeMonoTracker>());
    container.Bind<IAnalyticsProfile>().FromInstance(profile);
    container.Bind<SaveSystem::DataContainer>().FromInstance(saves);
    container.Bind<SaveSystem::PreSaveHooksManager>().FromFactory([](di::Container& c) {
        return std::make_shared<SaveSystem::PreSaveHooksManager>(c.Resolve<SaveSystem::DataContainer>());
    });
    container.Bind<IAnalyticsService>().FromInstance(events);
    container.Bind<SessionsConfig>().FromInstance(std::make_shared<SessionsConfig>());
    container.BindInterfacesAndSelfTo<GameAnalytics>().AsSingle();
    container.Bind<GamePlayTimeUpdater>().AsSingle();
    container.BindInterfacesAndSelfTo<SessionCountController>().AsSingle().NonLazy();
    container.Start();

    EXPECT_EQ(profile->sessionCount, 1) << "initialised when the container starts";
    EXPECT_EQ(events->Names(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(saves->HookCount(), 1u);
    EXPECT_EQ(container.Resolve<SaveSystem::IPreSaveHook>(), container.Resolve<SessionCountController>());

    auto updater = container.Resolve<GamePlayTimeUpdater>();
    updater->SetStartLevelTime();
    updater->UpdatePlaytime();
    const auto data = saves->Get<Analytics::Data::AnalyticsData>();
    EXPECT_GT(data->StartLevelTime(), 0) << "the updater writes the container's one AnalyticsData";
    EXPECT_GE(data->EndLevelTime(), data->StartLevelTime());
    container.Dispose();
}

}  // namespace
}  // namespace AnalyticsTests
