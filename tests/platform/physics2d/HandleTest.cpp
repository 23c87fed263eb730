/*
 * Checks what handles do once their body or collider is gone, and which definitions the world
 * refuses. A handle names a slot by index, and slots are re-used, so the tests destroy an object,
 * create another in the same slot and confirm that the old handle neither reads nor changes the
 * newcomer. Misused handles are mostly ignored quietly, while creating something from bad input
 * throws std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsTestWorld.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {
namespace {

TEST(Physics2DHandles, StaleHandlesStayDeadAfterTheSlotIsReused) {
    Physics2D world;
    Collider2D old = test::MakeBall(world, {1.f, 1.f});
    Rigidbody2D oldBody = old.Body();
    old.SetUserId(5);
    world.DestroyBody(oldBody);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FALSE(oldBody.IsAlive());

    Collider2D fresh = test::MakeBall(world, {2.f, 2.f});
    Rigidbody2D freshBody = fresh.Body();
    // These asserts guard the premise: without a shared index, the checks below would pass without
    // testing re-use.
    ASSERT_EQ(fresh.Id().index, old.Id().index);  // the slot was re-used...
    ASSERT_EQ(freshBody.Id().index, oldBody.Id().index);
    EXPECT_FALSE(old.IsAlive());  // ...but the old handles still report dead
    EXPECT_FALSE(oldBody.IsAlive());
    EXPECT_FALSE(old == fresh);

    // Writes through dead handles never reach the new occupant; reads give defaults.
    oldBody.SetPosition({9.f, 9.f});
    old.SetUserId(99);
    old.SetEnabled(false);
    world.DestroyCollider(old);
    world.DestroyBody(oldBody);
    // The newcomer keeps its own position, user id and enabled flag, and both counts stay at 1, so
    // neither the writes nor the destroy calls got through.
    EXPECT_EQ(freshBody.Position(), Vector2(2.f, 2.f));
    EXPECT_EQ(fresh.UserId(), 0u);
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_EQ(old.UserId(), 0u);
    EXPECT_EQ(oldBody.Position(), Vector2());
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_EQ(world.ColliderCount(), 1u);
    // A default-constructed handle refers to nothing and reports dead as well.
    EXPECT_FALSE(Collider2D().IsAlive());
    EXPECT_FALSE(Rigidbody2D().IsAlive());
}

TEST(Physics2DHandles, SubscribersOfADestroyedColliderNeverHearItsSuccessor) {
    Physics2D world({0.f, 0.f});
    test::MakeGround(world);
    Rigidbody2D body = world.CreateBody({});
    Collider2D old = world.CreateCollider(body, Collider2DDef::Circle(0.5f));
    int oldCalls = 0;
    // The subscription object stays in scope past the destruction, so its handler falls silent
    // because the collider is gone, not because it was unsubscribed.
    auto s = old.OnContactBegin([&](const Collision2D&) { ++oldCalls; });
    world.DestroyCollider(old);
    // At y = 0.4 a radius of 0.5 reaches 0.1 into the ground, so the new collider begins a contact
    // on the first step.
    body.SetPosition({0.f, 0.4f});
    Collider2D fresh = world.CreateCollider(body, Collider2DDef::Circle(0.5f));
    ASSERT_EQ(fresh.Id().index, old.Id().index);
    int freshCalls = 0;
    auto s2 = fresh.OnContactBegin([&](const Collision2D&) { ++freshCalls; });
    // Subscribing through a dead handle yields an inactive subscription instead of attaching to
    // the collider now in the slot.
    EXPECT_FALSE(old.OnContactBegin([](const Collision2D&) {}).Active());
    world.Step();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(freshCalls, 1);
}

TEST(Physics2DHandles, DestroyingABodyKillsItsColliders) {
    Physics2D world;
    Rigidbody2D body = world.CreateBody({});
    Collider2D a = world.CreateCollider(body, Collider2DDef::Circle(0.5f));
    Collider2D b = world.CreateCollider(body, Collider2DDef::Box({1.f, 1.f}, {1.f, 0.f}));
    EXPECT_TRUE(a.Body() == body);
    // Destroying one collider leaves its sibling on the same body alive; destroying the body then
    // takes the remaining one with it.
    world.DestroyCollider(a);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_TRUE(b.IsAlive());
    world.DestroyBody(body);
    EXPECT_FALSE(b.IsAlive());
    EXPECT_EQ(world.ColliderCount(), 0u);
}

TEST(Physics2DHandles, HandlesOfAnotherWorldAreRefused) {
    Physics2D one, two;
    Collider2D c = test::MakeBall(one, {});
    // Destroying through the wrong world does nothing, but creating on a foreign body throws,
    // since there is no collider to return.
    two.DestroyBody(c.Body());
    two.DestroyCollider(c);
    EXPECT_TRUE(c.IsAlive());
    EXPECT_THROW(two.CreateCollider(c.Body(), Collider2DDef::Circle(1.f)), std::invalid_argument);
}

TEST(Physics2DHandles, BadDefinitionsAreRefusedWithAReason) {
    Collider2DDef badLayer = Collider2DDef::Circle(1.f);
    // Layers run from 0 to 31, one for each bit of a 32-bit mask, so 32 is the first value out of
    // range.
    badLayer.layer = 32;
    Collider2DDef negativeFriction = Collider2DDef::Box({1.f, 1.f});
    negativeFriction.friction = -1.f;
    // Covers sizes that are zero or not a number, polygons without area or with more points than
    // Box2D's limit of eight, and chains or edges with too few or repeated points.
    const Collider2DDef cases[] = {
        Collider2DDef::Circle(0.f),
        Collider2DDef::Circle(NAN),
        Collider2DDef::Box({0.f, 1.f}),
        Collider2DDef::Polygon({{0.f, 0.f}, {1.f, 0.f}}),
        Collider2DDef::Polygon({{0.f, 0.f}, {1.f, 0.f}, {2.f, 0.f}}),  // collinear
        Collider2DDef::Polygon({{0.f, 0.f},
                                {1.f, 0.f},
                                {1.f, 1.f},
                                {0.f, 1.f},
                                {0.5f, 2.f},
                                {0.5f, -1.f},
                                {0.2f, 1.5f},
                                {0.8f, -0.5f},
                                {0.4f, 0.4f}}),  // nine points
        Collider2DDef::Chain({{0.f, 0.f}}),
        Collider2DDef::Chain({{0.f, 0.f}, {1.f, 0.f}}, true),
        Collider2DDef::Chain({{0.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}}),
        Collider2DDef::Edge({1.f, 1.f}, {1.f, 1.f}),
        badLayer,
        negativeFriction,
    };
    Physics2D world;
    Rigidbody2D body = world.CreateBody({});
    for (const Collider2DDef& def : cases) {
        EXPECT_FALSE(def.Validate().empty());
        EXPECT_THROW(world.CreateCollider(body, def), std::invalid_argument);
        EXPECT_THROW(world.CreateSceneryCollider(def), std::invalid_argument);
    }
    // A refused definition must leave nothing behind, so the count is still zero after all the
    // throws.
    EXPECT_EQ(world.ColliderCount(), 0u);
    Rigidbody2DDef badBody;
    badBody.position = {INFINITY, 0.f};
    EXPECT_THROW(world.CreateBody(badBody), std::invalid_argument);

    // The good shapes build.
    EXPECT_TRUE(world.CreateCollider(body, Collider2DDef::Polygon({{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}})).IsAlive());
    // The closed flag that is refused with two points is accepted with three.
    EXPECT_TRUE(world.CreateCollider(body, Collider2DDef::Chain({{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}}, true)).IsAlive());
    EXPECT_TRUE(world.CreateCollider(body, Collider2DDef::Edge({0.f, 0.f}, {1.f, 0.f})).IsAlive());
}

}  // namespace
}  // namespace engine
