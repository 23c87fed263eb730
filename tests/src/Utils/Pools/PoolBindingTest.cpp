/*
 * Takes a pool through its life in a dependency container: bound by instance, found through its
 * cancellation interface, warmed up, and disposed when the container goes out of scope. The test's
 * own shared_ptr keeps the pool alive so it can be inspected afterwards.
 */
#include "PoolTestViews.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/di/Container.h"

namespace {

using TestSupport::PooledView;
using Pool = TestSupport::ViewPool<PooledView>;

TEST(PoolBinding, BoundPoolGetsTheSourceAndIsDisposedWithItsContainer) {
    Tests::FrameLoop loop;
    auto pool = std::make_shared<Pool>();
    auto* root = engine::GameObject::Create("PooledViewPool_ROOT");
    pool->SetParent(root->GetTransform());
    tasks::CancellationSource cts;
    {
        di::Container container;
        container.BindInterfacesAndSelfTo<Pool>().FromInstance(pool);
        container.Start();
        auto pools = container.ResolveAll<Utils::Pools::ICancellationTokenPool>();
        ASSERT_EQ(pools.size(), 1u);
        // Must precede PreloadAsync, which throws on a pool without a source.
        for (auto& p : pools) p->SetCancellationToken(cts);  // what the cancellation service does
        EXPECT_EQ(container.Resolve<Pool>(), pool);

        auto warmUp = pool->PreloadAsync(2, 1);
        // Two views by 1: the second is rented in the first step, and both are returned in the
        // second.
        loop.Step(2);
        EXPECT_TRUE(warmUp.IsCompletedSuccessfully());
        EXPECT_EQ(pool->Count(), 2);
    }
    EXPECT_EQ(pool->Count(), 0) << "the container disposed it";
    EXPECT_THROW(pool->Rent(), Utils::Pools::ObjectDisposedError);
}

}  // namespace
