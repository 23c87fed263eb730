#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestWorld.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {
namespace {

using test::MakeBall;
using test::MakeGround;
using test::StepUntil;

TEST(Physics2DContacts, BeginIsDeliveredAfterTheStepWithTheFirstWorldPoint) {
    Physics2D world;
    Collider2D ground = MakeGround(world);
    Collider2D ball = MakeBall(world, {2.f, 1.f});

    std::vector<Contact2D> seen;
    uint64_t stepAtCall = 0;
    Vector2 ballAtCall;
    auto sub = world.OnContactBegin([&](const Contact2D& c) {
        seen.push_back(c);
        stepAtCall = world.StepCount();
        ballAtCall = ball.Body().Position();
        // Box2D refuses world changes inside its step; here they must work.
        EXPECT_NO_THROW({
            Rigidbody2D extra = world.CreateBody({});
            world.DestroyBody(extra);
        });
    });

    const int steps = StepUntil(world, [&] { return !seen.empty(); });
    ASSERT_GT(steps, 0);
    ASSERT_EQ(seen.size(), 1u);
    // Box2D finds contacts before it integrates: a handler run inside the step would
    // have seen the ball where it was before this step moved it.
    EXPECT_EQ(stepAtCall, world.StepCount());
    EXPECT_EQ(ballAtCall, ball.Body().Position());
    const Contact2D& c = seen.front();
    EXPECT_FALSE(c.isTrigger);
    EXPECT_TRUE((c.a == ground && c.b == ball) || (c.a == ball && c.b == ground));
    // The ball touches the ground's top face right under its centre.
    EXPECT_NEAR(c.point.x, 2.f, 0.05f);
    EXPECT_NEAR(c.point.y, 0.f, 0.05f);
    const float sign = c.a == ground ? 1.f : -1.f;
    EXPECT_NEAR(c.normal.y * sign, 1.f, 1e-3f);
}

TEST(Physics2DContacts, TriggerGetsTheClosestPointBetweenTheShapes) {
    Physics2D world({0.f, 0.f});
    Collider2DDef box = Collider2DDef::Box({2.f, 2.f});
    box.isTrigger = true;
    Collider2D sensor = world.CreateSceneryCollider(box);
    // Circle reaching 0.2 into the right side of the box.
    Collider2D ball = MakeBall(world, {1.3f, 0.f});

    std::vector<Collision2D> seen;
    auto sub = sensor.OnContactBegin([&](const Collision2D& c) { seen.push_back(c); });
    world.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].isTrigger);
    EXPECT_TRUE(seen[0].collider == sensor);
    EXPECT_TRUE(seen[0].other == ball);
    // Overlapping: the point is midway between the box face (1.0 plus Box2D's 0.01 skin) and
    // the circle's near side (0.8).
    EXPECT_NEAR(seen[0].point.y, 0.f, 1e-3f);
    EXPECT_NEAR(seen[0].point.x, 0.905f, 0.005f);
}

TEST(Physics2DContacts, EachColliderSeesItselfFirstAndTheNormalTowardTheOther) {
    Physics2D world;
    Collider2D ground = MakeGround(world);
    Collider2D ball = MakeBall(world, {0.f, 0.6f});
    std::vector<Collision2D> groundSide, ballSide;
    auto s1 = ground.OnContactBegin([&](const Collision2D& c) { groundSide.push_back(c); });
    auto s2 = ball.OnContactBegin([&](const Collision2D& c) { ballSide.push_back(c); });
    StepUntil(world, [&] { return !ballSide.empty(); });
    ASSERT_EQ(groundSide.size(), 1u);
    ASSERT_EQ(ballSide.size(), 1u);
    EXPECT_TRUE(groundSide[0].collider == ground && groundSide[0].other == ball);
    EXPECT_TRUE(ballSide[0].collider == ball && ballSide[0].other == ground);
    EXPECT_GT(groundSide[0].normal.y, 0.9f);  // ground -> ball is up
    EXPECT_LT(ballSide[0].normal.y, -0.9f);
}

TEST(Physics2DContacts, EndIsReportedWhenTheBodiesPart) {
    Physics2D world({0.f, 0.f});
    Collider2D ground = MakeGround(world);
    Collider2D ball = MakeBall(world, {0.f, 0.45f});
    int begins = 0, ends = 0;
    auto s1 = ball.OnContactBegin([&](const Collision2D&) { ++begins; });
    auto s2 = ball.OnContactEnd([&](const Collision2D& c) {
        ++ends;
        EXPECT_TRUE(c.other == ground);
    });
    world.Step();
    EXPECT_EQ(begins, 1);
    ball.Body().SetPosition({0.f, 5.f});
    world.Step();
    EXPECT_EQ(ends, 1);
}

TEST(Physics2DContacts, DestroyingDuringDispatchSkipsContactsOfDeadColliders) {
    Physics2D world({0.f, 0.f});
    Collider2D ground = MakeGround(world);
    // Three balls already overlapping the ground: three begins in the same step.
    std::vector<Collider2D> balls = {MakeBall(world, {-3.f, 0.4f}), MakeBall(world, {0.f, 0.4f}),
                                     MakeBall(world, {3.f, 0.4f})};
    int worldEvents = 0, groundEvents = 0;
    auto s1 = world.OnContactBegin([&](const Contact2D&) {
        ++worldEvents;
        // The first handler destroys the ground: the other two contacts must not arrive.
        world.DestroyBody(ground.Body());
    });
    auto s2 = ground.OnContactBegin([&](const Collision2D&) { ++groundEvents; });
    world.Step();
    EXPECT_EQ(worldEvents, 1);
    EXPECT_EQ(groundEvents, 0);
    EXPECT_FALSE(ground.IsAlive());
    // The end contacts Box2D raised while destroying are dropped too.
    int ends = 0;
    auto s3 = world.OnContactEnd([&](const Contact2D&) { ++ends; });
    world.Step();
    EXPECT_EQ(ends, 0);
}

TEST(Physics2DContacts, ColliderHandlerMayDestroyItsOwnBodyAndOthersStillGetTheirs) {
    Physics2D world({0.f, 0.f});
    Collider2D ground = MakeGround(world);
    Collider2D a = MakeBall(world, {-2.f, 0.4f});
    Collider2D b = MakeBall(world, {2.f, 0.4f});
    int aCalls = 0, bCalls = 0;
    auto sa = a.OnContactBegin([&](const Collision2D& c) {
        ++aCalls;
        world.DestroyBody(c.collider.Body());
    });
    auto sb = b.OnContactBegin([&](const Collision2D& c) {
        ++bCalls;
        EXPECT_TRUE(c.other == ground);
    });
    world.Step();
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 1);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_TRUE(b.IsAlive());
}

TEST(Physics2DContacts, StepFromAHandlerIsIgnored) {
    Physics2D world({0.f, 0.f});
    MakeGround(world);
    MakeBall(world, {0.f, 0.4f});
    auto s = world.OnContactBegin([&](const Contact2D&) { world.Step(); });
    world.Step();
    EXPECT_EQ(world.StepCount(), 1u);
}

TEST(Physics2DContacts, UnsubscribedHandlerIsNotCalled) {
    Physics2D world({0.f, 0.f});
    MakeGround(world);
    Collider2D ball = MakeBall(world, {0.f, 0.4f});
    int calls = 0;
    {
        auto s = ball.OnContactBegin([&](const Collision2D&) { ++calls; });
    }
    world.Step();
    EXPECT_EQ(calls, 0);
}

TEST(Physics2DContacts, AReportOnlyShapeHasAContactPointWithSceneryButIsNeverPushed) {
    // A weapon's body: dynamic without gravity, placed by its transform, overlapping a
    // block of scenery by 0.2 on the block's right side.
    for (const bool reportOnly : {true, false}) {
        SCOPED_TRACE(reportOnly ? "report only" : "solid");
        Physics2D world({0.f, 0.f});
        Collider2D block = world.CreateSceneryCollider(Collider2DDef::Box({2.f, 2.f}));
        Rigidbody2DDef def;
        def.type = BodyType2D::Dynamic;
        def.gravityScale = 0.f;
        def.position = {1.3f, 0.f};
        Rigidbody2D body = world.CreateBody(def);
        Collider2DDef circle = Collider2DDef::Circle(0.5f);
        circle.reportOnly = reportOnly;
        Collider2D weapon = world.CreateCollider(body, circle);
        EXPECT_EQ(weapon.Def().reportOnly, reportOnly);

        std::vector<Collision2D> seen;
        auto sub = block.OnContactBegin([&](const Collision2D& c) { seen.push_back(c); });
        for (int i = 0; i < 5; ++i) world.Step();

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(seen.front().isTrigger);
        EXPECT_TRUE(seen.front().other == weapon);
        // A manifold point inside the overlap, which runs from 0.8 to the face at 1.
        EXPECT_GT(seen.front().point.x, 0.8f);
        EXPECT_LT(seen.front().point.x, 1.02f);
        EXPECT_NEAR(seen.front().point.y, 0.f, 0.05f);
        if (reportOnly) {
            EXPECT_FLOAT_EQ(body.Position().x, 1.3f);
            EXPECT_FLOAT_EQ(body.LinearVelocity().x, 0.f);
        } else {
            EXPECT_GT(body.Position().x, 1.3f);
        }
    }
}

}  // namespace
}  // namespace engine
