// Continuous collision between moving bodies and still shapes: nothing passes through a
// thin wall, whatever its speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestWorld.h"

namespace {

using engine::Collider2D;
using engine::Collider2DDef;
using engine::Contact2D;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Rigidbody2DDef;
using engine::Vector2;

// Gravity, rotation and sleep are switched off so that the body flies straight along x and its
// position depends only on its speed and the wall.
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

TEST(Physics2DContinuousCollision, NothingPassesThroughAThinWallAtAnySpeed) {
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
                // A new world for every combination keeps contacts and positions from leaking
                // between cases. At speed 100 a step covers 2 units, so a small circle would go
                // from x = 2 to x = 4 and clear the wall at 3 without ever overlapping it at the
                // end of a step.
                Physics2D world({0.f, 0.f});
                Collider2DDef wall = Collider2DDef::Box({thickness, 4.f}, {3.f, 0.f});
                const Collider2D wallCollider = world.CreateSceneryCollider(wall);
                Rigidbody2D body = Body(world, {0.f, 0.f}, shape.def);
                int touches = 0;
                auto seen = world.OnContactBegin(
                    [&](const Contact2D& c) { touches += c.a == wallCollider || c.b == wallCollider; });
                body.SetLinearVelocity({speed, 0.f});
                // Thirty steps suffice for the slowest case: at speed 5 a step covers 0.1, and the
                // box meets the thin wall at about x = 2.84, in step 29.
                for (int i = 0; i < 30; ++i) world.Step(Physics2D::kFixedDeltaTime);
                const std::string what =
                    shape.name + " at " + std::to_string(speed) + " against " + std::to_string(thickness);
                EXPECT_LT(body.Position().x, 3.f) << what;
                // At least one, because a body that bounces off may touch again.
                EXPECT_GE(touches, 1) << what;
            }
}

}  // namespace
