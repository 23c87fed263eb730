/*
 * Checks colliders made with CreateSceneryCollider, which own no body the caller can reach but are
 * packed by the world onto shared static ones. The tests create blocks through Block, change or
 * destroy them through their handles, then look at the result through overlap queries, body and
 * collider counts and contact events. A handle has to stay good while its block is disabled, moved
 * and resized.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestWorld.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {
namespace {

// Neighbours in the tests stand 0.34 apart, so squares of side 0.306 leave a gap of 0.034 and
// never overlap.
Collider2DDef Block(Vector2 at, int layer = 8) {
    Collider2DDef def = Collider2DDef::Box({0.306f, 0.306f}, at);
    def.layer = layer;
    return def;
}

TEST(Physics2DScenery, BlocksShareAFewStaticBodies) {
    Physics2D world;
    std::vector<Collider2D> blocks;
    for (int i = 0; i < 300; ++i) blocks.push_back(world.CreateSceneryCollider(Block({0.34f * i, 0.f})));
    // 300 blocks fill 128 + 128 + 44 places, hence three bodies.
    EXPECT_EQ(world.SceneryBodyCount(), 3u);  // 128 per body
    EXPECT_EQ(world.BodyCount(), 0u);         // none of them is a body of its own
    EXPECT_TRUE(blocks[0].IsScenery());
    EXPECT_FALSE(blocks[0].Body().IsAlive());
    EXPECT_EQ(blocks[5].WorldPosition().x, 0.34f * 5);

    // Removing and adding again re-uses room instead of making more bodies.
    for (int i = 0; i < 150; ++i) world.DestroyCollider(blocks[i]);
    // Without re-use the 450 blocks made in total would need a fourth body, since three hold only
    // 384.
    for (int i = 0; i < 150; ++i) world.CreateSceneryCollider(Block({0.f, 5.f + 0.34f * i}));
    EXPECT_EQ(world.SceneryBodyCount(), 3u);
    EXPECT_EQ(world.ColliderCount(), 300u);
    // blocks[0] stood here and is gone; the nearest one left in the row is blocks[150] at x = 51.
    EXPECT_EQ(world.OverlapCircleAll({0.f, 0.f}, 0.1f, 1u << 8).size(), 0u);
    EXPECT_EQ(world.OverlapCircleAll({0.f, 5.f}, 0.1f, 1u << 8).size(), 1u);
}

TEST(Physics2DScenery, PooledBlockIsDisabledMovedAndEnabledAgain) {
    Physics2D world;
    Collider2D block = world.CreateSceneryCollider(Block({1.f, 1.f}));
    block.SetRole(3);
    block.SetUserId(42);

    block.SetEnabled(false);
    EXPECT_FALSE(block.Enabled());
    EXPECT_TRUE(block.IsAlive());
    EXPECT_TRUE(world.OverlapCircleAll({1.f, 1.f}, 0.1f).empty());

    block.SetPose({-4.f, 2.f}, 45.f);
    EXPECT_TRUE(world.OverlapCircleAll({-4.f, 2.f}, 0.1f).empty());  // still disabled
    block.SetEnabled(true);
    auto found = world.OverlapCircleAll({-4.f, 2.f}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0] == block);
    EXPECT_TRUE(world.OverlapCircleAll({1.f, 1.f}, 0.1f).empty());
    // Everything the game set on it survives the re-created fixture.
    EXPECT_EQ(block.Role(), 3);
    EXPECT_EQ(block.UserId(), 42u);
    EXPECT_EQ(block.Layer(), 8);
    EXPECT_EQ(block.Angle(), 45.f);
    // Rotated 45 degrees the corner now points up: 0.306 / sqrt(2) ~ 0.216 above the centre.
    EXPECT_TRUE(world.OverlapPoint({-4.f, 2.2f}).IsAlive());

    // The corner now reaches only 0.1 / sqrt(2) ~ 0.071 above the centre, short of the point 0.2
    // above it.
    block.SetBoxSize({0.1f, 0.1f});
    EXPECT_FALSE(world.OverlapPoint({-4.f, 2.2f}).IsAlive());
}

TEST(Physics2DScenery, ShipLandsOnBlocksAndTheBlockHearsIt) {
    Physics2D world;
    std::vector<Collider2D> row;
    for (int i = -5; i <= 5; ++i) row.push_back(world.CreateSceneryCollider(Block({0.34f * i, 0.f})));
    std::vector<Collision2D> hits;
    // row[5] is the block for i = 0, right under the ball.
    auto s = row[5].OnContactBegin([&](const Collision2D& c) { hits.push_back(c); });
    Collider2D ship = test::MakeBall(world, {0.f, 1.f}, 0.1f, 0);
    test::StepUntil(world, [&] { return !hits.empty(); });
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].other == ship);
    EXPECT_NEAR(hits[0].point.y, 0.153f, 0.02f);
    for (int i = 0; i < 50; ++i) world.Step();
    // The ball's centre settles near 0.153 + 0.1 = 0.253, half a block plus the ball's radius.
    EXPECT_GT(ship.Body().Position().y, 0.2f);  // rests on top

    // Destroying the block under it lets the ship fall.
    for (auto& b : row) world.DestroyCollider(b);
    for (int i = 0; i < 50; ++i) world.Step();
    EXPECT_LT(ship.Body().Position().y, 0.f);
}

}  // namespace
}  // namespace engine
