// A step in which a body could move more than half its thinnest shape's inner radius is
// solved as shorter sub-steps instead of by continuous collision: nothing passes through
// a thin wall, whatever its speed, and the step still looks like one step from outside.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestWorld.h"

namespace {

using engine::BodyType2D;
using engine::Collider2D;
using engine::Collider2DDef;
using engine::Contact2D;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Rigidbody2DDef;
using engine::Vector2;

// Without gravity, rotation or sleep, the velocity a test sets is the only thing that moves the
// body, so its position after a step can be worked out by hand.
Rigidbody2D Body(Physics2D& world, Vector2 at, Collider2DDef shape) {
    Rigidbody2DDef def;
    def.position = at;
    def.gravityScale = 0.f;
    def.fixedRotation = true;
    def.sleepingAllowed = false;
    Rigidbody2D body = world.CreateBody(def);
    world.CreateCollider(body, shape);
    return body;
}

TEST(Physics2DSubSteps, NothingPassesThroughAThinWallAtAnySpeed) {
    struct Shape {
        std::string name;
        Collider2DDef def;
    };
    const std::vector<Shape> shapes = {{"small circle", Collider2DDef::Circle(0.2f)},
                                       {"large circle", Collider2DDef::Circle(0.45f)},
                                       {"box", Collider2DDef::Box({0.3f, 0.3f})}};
    // 100 is as far as Box2D lets anything move in a step of 0.02 s; faster is capped.
    for (const float speed : {5.f, 20.f, 60.f, 100.f, 500.f})
        for (const float thickness : {0.306f, 0.02f})
            for (const Shape& shape : shapes) {
                // Each combination gets a fresh world, so contacts and speeds of one case can't
                // reach the next.
                Physics2D world({0.f, 0.f});
                Collider2DDef wall = Collider2DDef::Box({thickness, 4.f}, {3.f, 0.f});
                const Collider2D wallCollider = world.CreateSceneryCollider(wall);
                Rigidbody2D body = Body(world, {0.f, 0.f}, shape.def);
                int touches = 0;
                // Which side of the pair the wall is on is left open, so both are compared; the
                // bool adds 0 or 1.
                auto seen = world.OnContactBegin(
                    [&](const Contact2D& c) { touches += c.a == wallCollider || c.b == wallCollider; });
                body.SetLinearVelocity({speed, 0.f});
                // 30 steps of 0.02 s are enough for the slowest case: at speed 5 the box has to
                // cover 3 - 0.01 - 0.15 = 2.84 to touch the thin wall, which takes 0.568 s of the
                // 0.6 s.
                for (int i = 0; i < 30; ++i) world.Step(Physics2D::kFixedDeltaTime);
                const std::string what =
                    shape.name + " at " + std::to_string(speed) + " against " + std::to_string(thickness);
                // x = 3 is the middle of the wall, so a centre below it means the body was held on
                // the side it came from. The touch count guards against a body that merely stopped
                // short.
                EXPECT_LT(body.Position().x, 3.f) << what;
                EXPECT_GE(touches, 1) << what;
            }
}

// The expected count is the distance covered in the step divided by 0.1, rounded up and at least
// 1: 0.099 gives 1, 0.11 gives 2 and 0.95 gives 10. Triggers and report-only circles stay at 1
// even at the speed that gives a solid circle 10.
TEST(Physics2DSubSteps, OnlyAFastSolidBodySplitsTheStep) {
    const float dt = Physics2D::kFixedDeltaTime;
    struct Case {
        std::string name;
        // Written in the cases as a distance over dt, so the distance per step can be read off
        // directly.
        float speed;
        bool trigger, reportOnly;
        BodyType2D type;
        int subSteps;
    };
    // A circle of radius 0.2 moves at most 0.1 a sub-step.
    const std::vector<Case> cases = {
        {"at rest", 0.f, false, false, BodyType2D::Dynamic, 1},
        {"just slow enough", 0.099f / dt, false, false, BodyType2D::Dynamic, 1},
        {"a little faster", 0.11f / dt, false, false, BodyType2D::Dynamic, 2},
        {"fast", 0.95f / dt, false, false, BodyType2D::Dynamic, 10},
        {"kinematic", 0.95f / dt, false, false, BodyType2D::Kinematic, 10},
        {"a trigger", 0.95f / dt, true, false, BodyType2D::Dynamic, 1},
        {"report only", 0.95f / dt, false, true, BodyType2D::Dynamic, 1},
        // Box2D moves nothing further than 2 in a step; that takes 20 sub-steps of 0.1.
        {"beyond the cap", 500.f, false, false, BodyType2D::Dynamic, 20},
    };
    for (const Case& c : cases) {
        Physics2D world({0.f, 0.f});
        Rigidbody2DDef def;
        def.type = c.type;
        def.gravityScale = 0.f;
        Rigidbody2D body = world.CreateBody(def);
        Collider2DDef circle = Collider2DDef::Circle(0.2f);
        circle.isTrigger = c.trigger;
        circle.reportOnly = c.reportOnly;
        world.CreateCollider(body, circle);
        body.SetLinearVelocity({c.speed, 0.f});
        world.Step(dt);
        EXPECT_EQ(world.LastSubStepCount(), c.subSteps) << c.name;
    }
}

TEST(Physics2DSubSteps, ASplitStepMovesPushesAndReportsAsOneStep) {
    const float dt = Physics2D::kFixedDeltaTime;
    // The handlers capture this, so a Run must stay where it was built. Members are destroyed in
    // reverse order: the subscriptions go first, while events and world still exist.
    struct Run {
        Physics2D world{{0.f, 0.f}};
        Rigidbody2D body;
        std::vector<std::string> events;
        core::Subscription begin, end;
        explicit Run(float speed) {
            // A thin trigger the body crosses inside one step: only a split step sees it.
            Collider2DDef gate = Collider2DDef::Box({0.05f, 4.f}, {1.f, 0.f});
            // The circle touches the gate only while its centre is between 0.775 and 1.225. It
            // goes from 0 to 1.8 in the step, so neither end of the step overlaps the gate.
            gate.isTrigger = true;
            world.CreateSceneryCollider(gate);
            body = Body(world, {0.f, 0.f}, Collider2DDef::Circle(0.2f));
            body.SetLinearVelocity({speed, 0.f});
            begin = world.OnContactBegin([this](const Contact2D&) { events.push_back("begin"); });
            end = world.OnContactEnd([this](const Contact2D&) { events.push_back("end"); });
        }
    };
    // 90 * 0.02 = 1.8 stays under the cap of 2 per step, so the full distance can be expected
    // below.
    Run fast(90.f);
    const float mass = fast.body.Mass();
    fast.body.AddForce({0.f, 10.f});
    fast.world.Step(dt);
    ASSERT_GT(fast.world.LastSubStepCount(), 1);
    EXPECT_NEAR(fast.body.Position().x, 90.f * dt, 1e-4f) << "the sub-steps add up to the step";
    // Were the force dropped after the first sub-step, only a fraction of this speed would be
    // reached.
    EXPECT_NEAR(fast.body.LinearVelocity().y, 10.f / mass * dt, 1e-4f) << "a force pushes through the whole step";
    EXPECT_EQ(fast.body.TotalForce(), Vector2{}) << "and is gone after it";
    EXPECT_EQ(fast.events, (std::vector<std::string>{"begin", "end"})) << "crossed within the step, told after it";
    // A force left over from the first step would double the y velocity here.
    fast.world.Step(dt);
    EXPECT_NEAR(fast.body.LinearVelocity().y, 10.f / mass * dt, 1e-4f) << "no force in the next step";
}

}  // namespace
