#include <gtest/gtest.h>

#include <string>

#include "platform/physics2d/Physics2D.h"

namespace engine {
namespace {

// Every shape kind placed with a collider offset on a turned body must end up in the same
// world spot: the body at (1, 1) turned 90 degrees moves local (1, 0) to world (1, 2).
TEST(Physics2DShapes, OffsetAndAngleFollowTheBody) {
    struct Case {
        std::string name;
        Collider2DDef def;
        Vector2 inside;   // OverlapPoint must find it (solid shapes only)
        Vector2 outside;  // and not this
    };
    Collider2DDef box = Collider2DDef::Box({2.f, 0.2f}, {1.f, 0.f});  // long side along local x
    Collider2DDef turnedBox = Collider2DDef::Box({2.f, 0.2f}, {1.f, 0.f}, 90.f);
    const Case solid[] = {
        {"circle", Collider2DDef::Circle(0.3f, {1.f, 0.f}), {1.2f, 2.f}, {1.f, 1.5f}},
        {"box", box, {1.f, 2.8f}, {1.8f, 2.f}},
        {"turned box", turnedBox, {1.8f, 2.f}, {1.f, 2.8f}},
        {"polygon", Collider2DDef::Polygon({{0.5f, -0.2f}, {1.5f, -0.2f}, {1.f, 0.6f}}), {0.6f, 2.f}, {1.4f, 2.f}},
    };
    for (const Case& c : solid) {
        SCOPED_TRACE(c.name);
        Physics2D world({0.f, 0.f});
        Rigidbody2DDef def;
        def.type = BodyType2D::Static;
        def.position = {1.f, 1.f};
        def.rotation = 90.f;
        Collider2D collider = world.CreateCollider(world.CreateBody(def), c.def);
        EXPECT_TRUE(world.OverlapPoint(c.inside) == collider);
        EXPECT_FALSE(world.OverlapPoint(c.outside).IsAlive());
        if (c.def.shape != ColliderShape2D::Polygon) {  // polygon points carry their own place
            EXPECT_NEAR(collider.WorldPosition().x, 1.f, 1e-5f);
            EXPECT_NEAR(collider.WorldPosition().y, 2.f, 1e-5f);
        }
    }
    const Case thin[] = {
        {"edge", Collider2DDef::Edge({0.5f, 0.f}, {1.5f, 0.f}), {}, {}},
        {"chain", Collider2DDef::Chain({{0.5f, 0.f}, {1.f, 0.f}, {1.5f, 0.f}}), {}, {}},
    };
    for (const Case& c : thin) {
        SCOPED_TRACE(c.name);
        Physics2D world({0.f, 0.f});
        Rigidbody2DDef def;
        def.type = BodyType2D::Static;
        def.position = {1.f, 1.f};
        def.rotation = 90.f;
        Collider2D collider = world.CreateCollider(world.CreateBody(def), c.def);
        // Turned upright: a horizontal ray at y = 2 meets it at x = 1, one at y = 2.7 misses.
        auto hit = world.Raycast({-5.f, 2.f}, {1.f, 0.f}, 20.f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_TRUE(hit->collider == collider);
        EXPECT_NEAR(hit->point.x, 1.f, 1e-4f);
        EXPECT_FALSE(world.Raycast({-5.f, 2.7f}, {1.f, 0.f}, 20.f).has_value());
    }
}

TEST(Physics2DShapes, ColliderSettingsReachTheSimulation) {
    Physics2D world;
    Rigidbody2DDef groundDef;
    groundDef.type = BodyType2D::Static;
    Collider2D ground =
        world.CreateCollider(world.CreateBody(groundDef), Collider2DDef::Box({20.f, 1.f}, {0.f, -0.5f}));
    Rigidbody2DDef ballDef;
    ballDef.position = {0.f, 2.f};
    Rigidbody2D ball = world.CreateBody(ballDef);
    Collider2D c = world.CreateCollider(ball, Collider2DDef::Circle(0.5f));
    const float massAtDensity1 = ball.Mass();
    c.SetDensity(4.f);
    EXPECT_NEAR(ball.Mass(), massAtDensity1 * 4.f, 1e-4f);
    c.SetRestitution(1.f);
    ground.SetRestitution(1.f);
    // A perfectly bouncy ball comes back up after the first touch.
    bool touched = false;
    float topAfterTouch = 0.f;
    auto s = c.OnContactBegin([&](const Collision2D&) { touched = true; });
    for (int i = 0; i < 150; ++i) {
        world.Step();
        if (touched) topAfterTouch = std::max(topAfterTouch, ball.Position().y);
    }
    ASSERT_TRUE(touched);
    EXPECT_GT(topAfterTouch, 1.5f);
    // As a trigger it no longer holds the ball up.
    c.SetTrigger(true);
    EXPECT_TRUE(c.IsTrigger());
    for (int i = 0; i < 100; ++i) world.Step();
    EXPECT_LT(ball.Position().y, 0.f);
}

// A collider's definition, read back after changes, makes the same collider in another world.
TEST(Physics2DShapes, DefReadBackRebuildsTheColliderElsewhere) {
    Physics2D world;
    Collider2D block = world.CreateSceneryCollider(Collider2DDef::Box({0.3f, 0.3f}, {1.f, 2.f}, 10.f));
    block.SetPose({1.5f, 2.5f}, 45.f);
    block.SetBoxSize({0.4f, 0.2f});
    block.SetLayer(8);
    block.SetRole(2);
    block.SetFriction(0.7f);
    Rigidbody2DDef shipDef;
    shipDef.position = {3.f, 0.f};
    Collider2D drill = world.CreateCollider(world.CreateBody(shipDef), Collider2DDef::Circle(0.2f, {0.f, 0.3f}));
    drill.SetRadius(0.25f);
    drill.SetTrigger(true);

    const Collider2DDef b = block.Def();
    EXPECT_EQ(b.shape, ColliderShape2D::Box);
    EXPECT_EQ(b.size, (Vector2{0.4f, 0.2f}));
    EXPECT_EQ(b.offset, (Vector2{1.5f, 2.5f}));
    EXPECT_EQ(b.angle, 45.f);
    EXPECT_EQ(b.layer, 8);
    EXPECT_EQ(b.role, 2);
    EXPECT_EQ(b.friction, 0.7f);
    const Collider2DDef d = drill.Def();
    EXPECT_EQ(d.shape, ColliderShape2D::Circle);
    EXPECT_EQ(d.radius, 0.25f);
    EXPECT_EQ(d.offset, (Vector2{0.f, 0.3f}));
    EXPECT_TRUE(d.isTrigger);

    Physics2D copy;
    Collider2D again = copy.CreateSceneryCollider(b);
    EXPECT_EQ(copy.OverlapPoint({1.5f, 2.5f}), again) << "same place";
    EXPECT_EQ(copy.OverlapPoint({1.62f, 2.62f}), again) << "along its long side, turned by 45 degrees";
    EXPECT_FALSE(copy.OverlapPoint({1.5f + 0.25f, 2.5f})) << "across its short side";

    world.DestroyCollider(block);
    const Collider2DDef dead = block.Def();
    EXPECT_EQ(dead.shape, Collider2DDef{}.shape);
    EXPECT_EQ(dead.layer, 0) << "a dead handle reads defaults";
}

}  // namespace
}  // namespace engine
