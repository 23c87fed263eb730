/*
 * Exercises the prefab-based pool, above all its warm-up spread over frames. PreloadAsync rents
 * one batch inside the call and another on each later frame, holds them all, and returns them
 * together one frame after the last batch. The fixture supplies the frame loop, the cancellation
 * source and the root under which views are parented, so a test can follow progress through the
 * root's child count and the pool's idle count. A pool needs its cancellation source before a
 * warm-up can start.
 */
#include "PoolTestViews.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/tasks/CancellationSource.h"

#include <memory>
#include <stdexcept>

namespace {

using TestSupport::PooledView;
using Pool = TestSupport::ViewPool<PooledView>;

class BaseObjectPoolTest : public ::testing::Test {
protected:
    /// A pool wired as an installer does: a root object and the cancellation source.
    std::unique_ptr<Pool> MakePool() {
        auto pool = std::make_unique<Pool>();
        // Each call replaces root, so it belongs to the newest pool. The table test below relies
        // on this when it counts children for one case at a time.
        root = engine::GameObject::Create("PooledViewPool_ROOT")->GetTransform();
        pool->SetParent(root);
        pool->SetCancellationToken(cts);
        return pool;
    }

    Tests::FrameLoop loop;
    tasks::CancellationSource cts;
    engine::Transform* root = nullptr;
};

struct WarmUpCase {
    int idleBefore;
    int preloadCount;
    int threshold;
    int frames;  // frames until the warm-up has completed
    int idleAfter;
};

TEST_F(BaseObjectPoolTest, WarmUpRentsInBatchesOverFramesThenReturnsEverything) {
    // With 10 views by 4, the call rents 4 and the next two frames 4 each, making 12; the third
    // frame returns them. With 3 idle and 5 wanted by 4, the result is 6: the three idle views
    // plus three new ones.
    const WarmUpCase cases[] = {
        {0, 10, 4, 3, 12},  // rounded up to whole batches
        {0, 6, 1, 6, 6},    // one a frame, exactly the count
        {0, 3, 5, 1, 3},    // one batch of the count
        {0, 0, 4, 0, 0},    // nothing to do: done at once
        {3, 5, 4, 2, 6},    // idle ones count against the missing, and are rented first
        {5, 5, 2, 0, 5},    // already warm
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "idle " << c.idleBefore << ", preload " << c.preloadCount << " by " << c.threshold);
        auto pool = MakePool();
        std::vector<PooledView*> before;
        for (int i = 0; i < c.idleBefore; ++i) before.push_back(pool->Rent());
        // Returned in a second loop on purpose. A return right after each rent would hand the same
        // view out again and leave just one idle.
        for (auto* v : before) pool->Return(v);

        auto warmUp = pool->PreloadAsync(c.preloadCount, c.threshold);
        // Checking before each step proves that the warm-up does not finish early. With zero
        // frames the body is skipped, so the task must already be complete when PreloadAsync
        // returns.
        for (int frame = 0; frame < c.frames; ++frame) {
            EXPECT_FALSE(warmUp.IsCompleted()) << "frame " << frame;
            loop.Step();
        }
        ASSERT_TRUE(warmUp.IsCompletedSuccessfully());
        EXPECT_EQ(pool->Count(), c.idleAfter);
        EXPECT_EQ(root->ChildCount(), c.idleAfter);
        for (engine::Transform* child : root->Children()) EXPECT_FALSE(child->GetGameObject()->ActiveSelf());
        pool->Dispose();
        // Lets the destruction of the disposed views take effect before the next case starts.
        loop.Step();
    }
}

TEST_F(BaseObjectPoolTest, WarmUpReturnsInRentOrderAndOneBatchPerFrame) {
    auto pool = MakePool();
    // Five views by 2 take three batches: 2 in the call, 2 after the first step, 2 after the
    // second. The third step returns all six.
    auto warmUp = pool->PreloadAsync(5, 2);
    EXPECT_EQ(root->ChildCount(), 2) << "the first batch is rented inside the call";
    for (engine::Transform* child : root->Children()) EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
    loop.Step();
    EXPECT_EQ(root->ChildCount(), 4);
    EXPECT_EQ(pool->Count(), 0) << "nothing is idle while the warm-up holds them";
    loop.Step(2);
    ASSERT_TRUE(warmUp.IsCompletedSuccessfully());
    // The children stand in the order they were created, which is the order they were rented, so
    // renting again must yield the same sequence.
    const std::vector<engine::Transform*> rentOrder = root->Children();
    ASSERT_EQ(rentOrder.size(), 6u);
    for (engine::Transform* expected : rentOrder) EXPECT_EQ(pool->Rent()->GetTransform(), expected);
}

TEST_F(BaseObjectPoolTest, CancelledWarmUpLeavesItsInstancesActiveOutsideThePool) {
    auto pool = MakePool();
    auto warmUp = pool->PreloadAsync(10, 3);
    loop.Step();
    cts.Cancel();
    // Cancel ends the task at once, with no frame step between. By then two batches of 3 are out,
    // and those six views are neither returned nor destroyed.
    EXPECT_TRUE(warmUp.IsCanceled());
    EXPECT_EQ(pool->Count(), 0);
    ASSERT_EQ(root->ChildCount(), 6);
    for (engine::Transform* child : root->Children()) EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
    loop.Step(3);
    EXPECT_EQ(root->ChildCount(), 6) << "nothing more is rented";

    auto again = pool->PreloadAsync(2, 1);
    EXPECT_TRUE(again.IsCanceled()) << "an ended source ends every later warm-up";
}

TEST_F(BaseObjectPoolTest, WarmUpOfAPoolThatIsFreedMeanwhileStopsWithoutTouchingIt) {
    auto pool = MakePool();
    auto warmUp = pool->PreloadAsync(10, 2);
    // The task outlives the pool here with most of its batches still to come, so the next frame
    // must notice that the pool is gone before using it.
    pool.reset();
    loop.Step(2);
    EXPECT_TRUE(warmUp.IsCanceled());
}

TEST_F(BaseObjectPoolTest, WarmUpRefusesMissingSourceAndEndlessBatches) {
    Pool noSource;
    EXPECT_THROW((void)noSource.PreloadAsync(3, 1), std::logic_error);
    EXPECT_EQ(noSource.Count(), 0);
    auto pool = MakePool();
    // A batch size of zero or less would never reach the requested count. The exception comes
    // straight from the call instead of being stored in the task, and before anything is rented.
    for (int threshold : {0, -1}) EXPECT_THROW((void)pool->PreloadAsync(3, threshold), std::invalid_argument);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(BaseObjectPoolTest, InstancesAreKeptUnderTheRootWithTheirWorldPosition) {
    Pool pool;
    PooledView* a = pool.Rent();
    PooledView* b = pool.Rent();
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr) << "copies are made at the top level";
    a->GetTransform()->SetPosition({1, 2, 3});
    pool.Return(a);
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr) << "no root yet";

    auto* first = engine::GameObject::Create("root A")->GetTransform();
    first->SetPosition({10, 0, 0});
    pool.SetParent(first);
    EXPECT_EQ(a->GetTransform()->Parent(), first) << "idle instances move under a new root";
    // Re-parenting keeps the world position: under a root at x = 10 the view still reports x = 1.
    EXPECT_EQ(a->GetTransform()->Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(b->GetTransform()->Parent(), nullptr) << "rented ones stay where they are";

    b->GetTransform()->SetPosition({-4, 5, 0});
    pool.Return(b);
    EXPECT_EQ(b->GetTransform()->Parent(), first);
    EXPECT_EQ(b->GetTransform()->Position(), (engine::Vector3{-4, 5, 0}));

    // View a was returned before b, so it is the first to come out again.
    EXPECT_EQ(pool.Rent(), a);
    EXPECT_EQ(a->GetTransform()->Parent(), first) << "renting does not re-parent";
}

TEST_F(BaseObjectPoolTest, TemplateWithoutThePooledComponentFailsClearly) {
    // The prefab adds a PooledView while the pool looks for an OtherView, so the copy it makes is
    // of no use to it.
    class OtherView : public Utils::Pools::PoolableObject {};
    Utils::Pools::BaseObjectPool<OtherView> pool(TestSupport::ViewTemplate<PooledView>("views/wrong"));
    try {
        pool.Rent();
        ADD_FAILURE() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"views/wrong\""), std::string::npos) << e.what();
    }
    // Destruction takes effect with the step, so the lookup has to wait for it.
    loop.Step();
    EXPECT_EQ(engine::GameObject::Find("wrong"), nullptr) << "the useless copy is destroyed";
    EXPECT_THROW(Utils::Pools::BaseObjectPool<PooledView>(nullptr), std::invalid_argument);
}

}  // namespace
