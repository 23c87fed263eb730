/*
 * Tests the block pool from its resize arithmetic up to full runs with a frame loop. The first
 * test calls only the static planning functions. The fixture tests start fills and resizes as
 * tasks and step the loop until those finish, since the work can spread over frames. Counts, log
 * lines and task results are then compared. The last test follows one block from GetBlock through
 * damage to ReleaseBlock and checks that it returns to its parked state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../BlockTestWorld.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Blocks/Pools/BlockPoolsInitializer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::Blocks::Pools::BlockPool;
using Game::Blocks::View::BlockPart;
using Step = BlockPool::ResizeStep;

// Looks for a fragment, because some lines hold a measured time that differs from run to run.
bool Logged(const Tests::LogCapture& log, const std::string& text) {
    const auto& lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// A step is a block count and whether a frame wait goes with it. In these cases the wait falls
// where the running total is even: 12 blocks in batches of 5 give totals 5, 10 and 12, so the
// first step has no wait and the other two do.
TEST(BlockPoolResize, StepsAndFrameWaitsFollowTheRunningTotal) {
    struct Case {
        int target;
        int idle;
        int batch;
        bool grow;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {900, 200, 300, true, {{300, true}, {300, true}, {100, true}}},
        {212, 200, 5, true, {{5, false}, {5, true}, {2, true}}},
        {150, 200, 300, true, {}},  // grow-only: a negative shortfall moves nothing
        {6000, 7000, 600, false, {{600, true}, {400, true}}},
        {7000, 6000, 600, false, {}},                          // shrink-only
        {3, 0, 0, true, {{1, false}, {1, true}, {1, false}}},  // a batch below 1 still makes progress
        {3, 0, -7, true, {{1, false}, {1, true}, {1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " over " + std::to_string(c.idle));
        const int shortfall = BlockPool::Shortfall(c.target, c.idle);
        EXPECT_EQ(shortfall, c.target - c.idle);
        // The shortfall is signed. Growing uses it when positive and shrinking uses its negation,
        // so 6000 wanted over 7000 idle gives -1000, which is 0 blocks for a grow and 1000 for a
        // shrink.
        const int amount = c.grow ? std::max(0, shortfall) : std::max(0, -shortfall);
        EXPECT_EQ(BlockPool::PlanResize(amount, c.batch), c.steps);
    }
}

class BlockPoolTest : public ::testing::Test {
protected:
    Tests::FrameLoop loop;
    BlockTests::BlockTestWorld run;
    Tests::LogCapture log;

    // The frame limit turns a task that never finishes into a test failure instead of an endless
    // loop. EXPECT is used because ASSERT does not compile in a function that returns a value.
    template <class T>
    T Await(tasks::Task<T>& task, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) loop.Step();
        EXPECT_TRUE(task.IsCompleted()) << "still waiting after " << maxFrames << " frames";
        return task.GetResult();
    }
};

TEST_F(BlockPoolTest, LaunchFillParksBlocksAndASecondFillOnlyKeepsItsTemplate) {
    auto pool = std::make_shared<BlockPool>(200, 500, 6000, nullptr);
    Game::Blocks::Pools::BlockPoolsInitializer initializer({BlockTests::BlockTemplate()}, 200, pool);
    auto fill = initializer.InitializeAsync();
    Await(fill);

    ASSERT_TRUE(pool->IsInitialized());
    EXPECT_EQ(pool->Pool()->CountInactive(), 200);
    // Prewarmed blocks are parked without being counted as created, so the total stays 0 and the
    // active count, total minus idle, is 0 - 200. The idle limit is twice the third constructor
    // argument, 6000.
    EXPECT_EQ(pool->Pool()->CountAll(), 0);
    EXPECT_EQ(pool->Pool()->CountActive(), -200);
    EXPECT_EQ(pool->Pool()->MaxIdle(), 12000);
    EXPECT_TRUE(Logged(log, "Empty pool is created! prewarmCount 200"));
    EXPECT_TRUE(Logged(log, "Pool Initialized in "));
    EXPECT_TRUE(Logged(log, " ms with 200 objects."));
    EXPECT_EQ(pool->Container()->ChildCount(), 200);
    EXPECT_EQ(pool->Container()->GetGameObject()->Name(), "BlockPoolContainer");

    auto again = pool->InitializePoolAsync(BlockTests::BlockTemplate("blocks/other"), 200);
    // The second call is done at once, with no frame stepped.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(Logged(log, "Pool is already initialized. Inactive count: 200"));
    EXPECT_EQ(pool->Pool()->CountInactive(), 200);
}

TEST_F(BlockPoolTest, GrowsForAPlanetAndShrinksToTheLobbyMaximum) {
    auto pool = std::make_shared<BlockPool>(10, 500, 10, nullptr);
    auto fill = pool->InitializePoolAsync(BlockTests::BlockTemplate(), 8);
    Await(fill);

    // 30 wanted over 8 idle is a shortfall of 22. The limit of 20 lets 12 of them in and the other
    // 10 are dropped, which is where the later total of -10 comes from.
    auto grow = pool->TryResizePoolAsync(30, 0);  // a batch of 0 is taken as 1
    EXPECT_TRUE(Await(grow));
    EXPECT_EQ(pool->Pool()->CountInactive(), 20);  // the idle cap is twice the lobby maximum
    EXPECT_TRUE(Logged(log, "Pool resized to 30 objects in "));

    // A target below the idle count is a success that removes nothing; shrinking has its own
    // method.
    auto smaller = pool->TryResizePoolAsync(5, 3);
    EXPECT_TRUE(Await(smaller));
    EXPECT_EQ(pool->Pool()->CountInactive(), 20);

    // Releases past the idle cap took the created count below zero; the shrink still
    // aims at the idle blocks.
    EXPECT_EQ(pool->Pool()->CountAll(), -10);
    auto shrink = pool->ResizePoolToLobbyMaxAsync(4);
    EXPECT_TRUE(Await(shrink));
    EXPECT_EQ(pool->Pool()->CountInactive(), 10);
}

TEST_F(BlockPoolTest, AFailedOrCancelledFillIsReportedInsteadOfStallingTheRun) {
    {
        auto pool = std::make_shared<BlockPool>(10, 500, 100, nullptr);
        auto broken = std::make_shared<engine::Prefab>("blocks/broken", [](engine::GameObject&) {});
        Game::Blocks::Pools::BlockPoolsInitializer initializer({broken}, 5, pool);
        auto fill = initializer.InitializeAsync();
        // Requested before the fill has been awaited; it has to finish with false when the fill
        // fails, not wait forever.
        auto resize = pool->TryResizePoolAsync(50, 10);
        Await(fill);
        EXPECT_FALSE(Await(resize));
        EXPECT_EQ(pool->State(), BlockPool::FillState::Failed);
        EXPECT_TRUE(Logged(log, "has no BlockPart"));
        EXPECT_TRUE(Logged(log, "Pool is not initialized yet. Call InitializePoolAsync first."));
    }
    {
        auto pool = std::make_shared<BlockPool>(10, 500, 100, nullptr);
        auto fill = pool->InitializePoolAsync(BlockTests::BlockTemplate(), 50);
        auto resize = pool->TryResizePoolAsync(60, 10);
        // Disposing with both tasks outstanding must still let both of them complete.
        pool->Dispose();
        EXPECT_FALSE(Await(resize));
        Await(fill);
        EXPECT_FALSE(pool->IsInitialized());
    }
}

TEST_F(BlockPoolTest, ReleaseResetsEverythingABlockCarriedInItsRun) {
    auto physics = std::make_shared<engine::Physics2D>(engine::Vector2{0.f, 0.f});
    auto pool = std::make_shared<BlockPool>(10, 500, 100, physics);
    auto fill = pool->InitializePoolAsync(BlockTests::BlockTemplate(), 3);
    Await(fill);

    BlockPart* block = pool->GetBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->Collider().Enabled());
    EXPECT_TRUE(block->DamageView()->Enabled());
    Game::Blocks::Configs::BlockConfig config;
    auto effects = std::make_shared<Game::Blocks::Configs::BlockDamageEffectsConfig>();
    // Written directly, without ShakeActiveChange, so that shake and bounce are both on and the
    // release has both to stop.
    effects->activeBounce = true;
    block->SetMaterial(engine::Material::Create("Custom/NewMaskShader"), config);
    block->Initialize(run.aspect, nullptr);
    block->SetDamageEffectConfig(effects);
    const ecs::Entity entity = run.world->NewEntity();
    run.aspect->Block.Add(entity).Reference = block;
    block->SetEntity(entity);
    BlockPart* neighbour = pool->GetBlock();
    block->LeftNeighbor = neighbour;
    block->UpperNeighbors = {neighbour};
    block->IsAnimating = block->WasAnimated = true;
    // A glowing layer moved the whole view, sprite included, to a glow render layer.
    block->DamageView()->MainSprite()->GetGameObject()->SetLayer(13);
    block->PartTransform()->SetPosition({2.f, 3.f, 0.f});
    block->SyncCollider();
    block->Damage(0.5f, 2);
    // Without a running shake, the check after the release that it has stopped would prove
    // nothing.
    ASSERT_TRUE(block->DamageView()->IsShaking());

    pool->ReleaseBlock(block);

    const engine::Vector3 at = block->PartTransform()->Position();
    EXPECT_EQ(at.x, -9999.f);
    EXPECT_EQ(at.y, -9999.f);
    EXPECT_EQ(at.z, -9999.f);
    // The collider has a position of its own that SyncCollider updates, so release must move it as
    // well as the transform.
    EXPECT_EQ(block->Collider().WorldPosition().x, -9999.f);
    EXPECT_FALSE(block->Collider().Enabled());
    EXPECT_FALSE(block->DamageView()->Enabled());
    EXPECT_FALSE(block->LeftNeighbor);
    EXPECT_TRUE(block->UpperNeighbors.empty());
    EXPECT_FALSE(block->IsAnimating);
    EXPECT_FALSE(block->WasAnimated);
    EXPECT_FALSE(block->DamageView()->IsShaking());
    EXPECT_FALSE(block->DamageView()->IsBouncing());
    EXPECT_FALSE(block->DamageView()->IsFlashing());
    EXPECT_EQ(block->DamageView()->MainSprite()->SharedMaterial(), engine::Material::DefaultSprite());
    EXPECT_EQ(block->DamageView()->SpriteTransform()->LocalPosition().x, 0.f);
    EXPECT_EQ(block->DamageView()->ViewGo()->Layer(), BlockPart::ColliderLayer);
    EXPECT_EQ(block->DamageView()->MainSprite()->GetGameObject()->Layer(), BlockPart::ColliderLayer)
        << "the next run's mask camera must not see it";
    EXPECT_EQ(block->Entity(), ecs::NullEntity);
    loop.Step(30);  // nothing of its last run moves it any more
    EXPECT_EQ(block->DamageView()->SpriteTransform()->LocalPosition().x, 0.f);

    pool->Dispose();
    // The step lets the destruction take effect before the colliders are counted.
    loop.Step();
    EXPECT_EQ(physics->ColliderCount(), 0u);
}

}  // namespace
