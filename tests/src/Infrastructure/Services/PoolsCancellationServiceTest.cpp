/*
 * Tests that pool warm-ups end with the container that owns the pools. Starting a container with
 * GlobalCancellationTokenInstaller hands the pools bound in it one cancellation source, and
 * disposing the container cancels and disposes that source. The fake pools keep their copy of the
 * source, so the tests can still inspect it after the service has dropped its own.
 */
#include "Infrastructure/Installers/GlobalCancellationTokenInstaller.h"
#include "Utils/Pools/ICancellationTokenPool.h"
#include "Infrastructure/Services/PoolsCancellationService.h"
#include "platform/di/Container.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Infrastructure::Installers::GlobalCancellationTokenInstaller;
using Infrastructure::Services::PoolsCancellationService;
using Utils::Pools::ICancellationTokenPool;

// Records the source it is handed and can run a warm-up that waits on its token.
class FakePool : public ICancellationTokenPool {
public:
    using Interfaces = di::Interfaces<ICancellationTokenPool>;
    void SetCancellationToken(tasks::CancellationSource cts) override {
        ++handed;
        source = cts;
    }
    // Has no exit of its own: each pass waits one frame on the token, so cancellation is what ends
    // it. It reads `source` unchecked, so a source must have been handed over first.
    tasks::Task<> WarmUp() {
        for (;;) co_await tasks::NextFrame(source->Token());
    }

    // Counts hand-overs, so a pool served twice, or by two containers, shows as 2.
    int handed = 0;
    std::optional<tasks::CancellationSource> source;
};
// Adds nothing but a distinct type, which lets the container bind a second pool beside FakePool.
class OtherPool : public FakePool {};

TEST(PoolsCancellationService, HandsOneSourceToEveryPoolAndCancelsBeforeReleasing) {
    tasks::Scheduler scheduler;
    di::Container c;
    c.BindInterfacesAndSelfTo<FakePool>();
    c.BindInterfacesAndSelfTo<OtherPool>();
    c.Install<GlobalCancellationTokenInstaller>();
    c.Start();

    auto first = c.Resolve<FakePool>();
    auto second = c.Resolve<OtherPool>();
    ASSERT_EQ(first->handed, 1);
    ASSERT_EQ(second->handed, 1);
    const auto token = first->source->Token();
    auto warmUp = first->WarmUp();
    // One frame passes without cancellation, so the warm-up is provably still pending when the
    // container is disposed.
    scheduler.Tick(tasks::FramePhase::Update, 0.016, 0.016);
    EXPECT_FALSE(warmUp.IsCompleted());
    EXPECT_FALSE(token.IsCancellationRequested());

    c.Dispose();
    // A warm-up still running ends with cancellation instead of waiting on a dead source.
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(warmUp.IsCanceled());
    EXPECT_TRUE(first->source->IsDisposed());
    EXPECT_TRUE(second->source->IsCancellationRequested()) << "one source for every pool";
}

TEST(PoolsCancellationService, WithoutPoolsStillCreatesAndDisposesItsSource) {
    di::Container c;
    c.Install<GlobalCancellationTokenInstaller>();
    c.Start();
    auto service = c.Resolve<PoolsCancellationService>();
    ASSERT_TRUE(service->Source().has_value());
    // Copied out before Dispose, because the service's own optional is empty afterwards.
    auto source = *service->Source();
    c.Dispose();
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(source.IsDisposed());
    EXPECT_FALSE(service->Source().has_value());
    EXPECT_NO_THROW(service->Dispose()) << "a second dispose does nothing";
}

TEST(PoolsCancellationService, ASceneEndsOnlyItsOwnPools) {
    di::Container app;
    app.BindInterfacesAndSelfTo<FakePool>();
    app.Install<GlobalCancellationTokenInstaller>();
    app.Start();
    {
        // A child container with its own installer: its service must serve the scene's pool and
        // leave the parent's alone.
        di::Container scene(&app);
        scene.BindInterfacesAndSelfTo<OtherPool>();
        scene.Install<GlobalCancellationTokenInstaller>();
        scene.Start();
        auto scenePool = scene.Resolve<OtherPool>();
        auto appPool = app.Resolve<FakePool>();
        EXPECT_EQ(appPool->handed, 1) << "the application's pool keeps the application's source";
        EXPECT_EQ(scenePool->handed, 1);
        scene.Dispose();
        EXPECT_TRUE(scenePool->source->IsCancellationRequested());
        EXPECT_FALSE(appPool->source->IsCancellationRequested()) << "the block pools warm up across scenes";
    }
    app.Dispose();
}

}  // namespace
