/*
 * Exercises bodies through their handles: type switches, forces, stored properties and the layer
 * rules that decide what they collide with. The tests build their own world, add a ball and
 * sometimes a ground whose top is at y = 0, then step and read the state back. Where the ground
 * matters, the sign of the ball's y tells the outcome: positive means it was held up, negative
 * means it fell through.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {
namespace {

using test::MakeBall;
using test::MakeGround;

TEST(Physics2DBodies, TypeSwitchFreezesAndRestoresMotion) {
    Physics2D world;
    Rigidbody2D body = MakeBall(world, {0.f, 10.f}).Body();
    world.Step();
    ASSERT_LT(body.LinearVelocity().y, 0.f);

    // Record, clear and freeze, as the game does around a pause.
    body.AddForce({3.f, 0.f});
    // Velocity and force are read before the switch to Static, since they cannot be recovered from
    // the body afterwards. The force is still pending here, so the recorded velocity has no x part
    // yet.
    const Vector2 velocity = body.LinearVelocity();
    const Vector2 force = body.TotalForce();
    EXPECT_EQ(force, Vector2(3.f, 0.f));
    body.SetLinearVelocity({});
    body.SetType(BodyType2D::Static);
    EXPECT_EQ(body.Type(), BodyType2D::Static);
    EXPECT_EQ(body.TotalForce(), Vector2());  // a type switch drops pending forces
    const Vector2 frozenAt = body.Position();
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_EQ(body.Position(), frozenAt);

    // The type has to come back first: Box2D ignores velocity writes on a static body, and the
    // switch itself clears forces, so values restored earlier would be lost.
    body.SetType(BodyType2D::Dynamic);
    body.SetLinearVelocity(velocity);
    body.SetTotalForce(force);
    EXPECT_EQ(body.TotalForce(), force);
    world.Step();
    EXPECT_LT(body.Position().y, frozenAt.y);
    // The sideways movement comes from the restored force alone, as the recorded velocity only
    // pointed down.
    EXPECT_GT(body.Position().x, frozenAt.x);
    EXPECT_EQ(body.TotalForce(), Vector2());  // forces last one step
}

TEST(Physics2DBodies, KinematicIgnoresGravityAndForces) {
    Physics2D world;
    Rigidbody2D body = MakeBall(world, {0.f, 5.f}, 0.5f, 0, BodyType2D::Kinematic).Body();
    body.SetLinearVelocity({1.f, 0.f});
    body.AddForce({0.f, 100.f});
    body.AddForce({0.f, 100.f}, ForceMode2D::Impulse);
    // Fifty steps of 0.02 s make one second, so a speed of 1 moves the body from x = 0 to x = 1,
    // while y must stay at 5 despite gravity, the force and the impulse.
    for (int i = 0; i < 50; ++i) world.Step();
    EXPECT_NEAR(body.Position().x, 1.f, 1e-4f);
    EXPECT_NEAR(body.Position().y, 5.f, 1e-5f);
}

TEST(Physics2DBodies, NotSimulatedBodyNeitherMovesNorTouches) {
    Physics2D world;
    MakeGround(world);
    // With radius 0.5 the ball's underside starts 0.1 above the ground, so it would soon touch if
    // it were simulated.
    Collider2D ball = MakeBall(world, {0.f, 0.6f});
    Rigidbody2D body = ball.Body();
    body.SetSimulated(false);
    int contacts = 0;
    auto s = world.OnContactBegin([&](const Contact2D&) { ++contacts; });
    for (int i = 0; i < 20; ++i) world.Step();
    EXPECT_EQ(body.Position(), Vector2(0.f, 0.6f));
    EXPECT_EQ(contacts, 0);
    // Overlap queries skip the body too, even though the circle is centred on the ball.
    EXPECT_TRUE(world.OverlapCircleAll({0.f, 0.6f}, 0.1f).empty());
    body.SetSimulated(true);
    for (int i = 0; i < 20 && contacts == 0; ++i) world.Step();
    EXPECT_EQ(contacts, 1);
}

TEST(Physics2DBodies, ImpulseChangesVelocityAtOnceByMass) {
    Physics2D world({0.f, 0.f});
    Rigidbody2D body = MakeBall(world, {}).Body();
    body.SetMass(2.f);
    EXPECT_NEAR(body.Mass(), 2.f, 1e-5f);
    // An impulse acts without a Step: 4 divided by mass 2 gives a speed of 2 straight away.
    body.AddForce({4.f, 0.f}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.LinearVelocity().x, 2.f, 1e-5f);
    body.AddTorque(1.f, ForceMode2D::Impulse);
    EXPECT_GT(body.AngularVelocity(), 0.f);
}

TEST(Physics2DBodies, PropertiesRoundTrip) {
    Physics2D world;
    Rigidbody2D body = MakeBall(world, {}).Body();
    body.SetRotation(90.f);
    EXPECT_NEAR(body.Rotation(), 90.f, 1e-3f);
    // Rotation is in degrees and counterclockwise, so a quarter turn carries up from (0, 1) to
    // (-1, 0).
    EXPECT_NEAR(body.Up().x, -1.f, 1e-5f);
    body.SetAngularVelocity(45.f);
    // Read back before SetFixedRotation(true) below, because Box2D zeroes the angular velocity
    // when rotation is fixed.
    EXPECT_NEAR(body.AngularVelocity(), 45.f, 1e-3f);
    body.SetGravityScale(0.f);
    body.SetLinearDamping(0.5f);
    body.SetAngularDamping(0.25f);
    body.SetFixedRotation(true);
    body.SetBullet(true);
    body.SetSleepingAllowed(false);
    int tag = 0;
    body.SetUserId(77);
    body.SetUserPointer(&tag);
    EXPECT_EQ(body.GravityScale(), 0.f);
    EXPECT_EQ(body.LinearDamping(), 0.5f);
    EXPECT_EQ(body.AngularDamping(), 0.25f);
    EXPECT_TRUE(body.FixedRotation());
    EXPECT_TRUE(body.Bullet());
    EXPECT_FALSE(body.SleepingAllowed());
    EXPECT_EQ(body.UserId(), 77u);
    EXPECT_EQ(body.UserPointer(), &tag);
    // Non-finite writes are refused rather than poisoning the broad phase.
    body.SetPosition({NAN, 0.f});
    EXPECT_TRUE(body.Position().IsFinite());
}

TEST(Physics2DBodies, LayerMatrixDecidesWhoCollides) {
    struct Case {
        int ballLayer;
        bool disable;  // switch off ground x ball layer
        bool lands;
    };
    const Case cases[] = {{0, false, true}, {8, false, true}, {8, true, false}, {31, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballLayer);
        Physics2D world;
        MakeGround(world, 2);
        if (c.disable) world.SetLayerCollision(2, c.ballLayer, false);
        // Set as (2, ball layer) but read with the arguments swapped, which checks that the matrix
        // is symmetric.
        EXPECT_EQ(world.LayerCollision(c.ballLayer, 2), !c.disable);
        Rigidbody2D body = MakeBall(world, {0.f, 1.f}, 0.5f, c.ballLayer).Body();
        // Two seconds of falling from y = 1 is enough to settle on the ground or to drop well
        // below it.
        for (int i = 0; i < 100; ++i) world.Step();
        EXPECT_EQ(body.Position().y > 0.f, c.lands);
    }
}

TEST(Physics2DBodies, ChangingTheMatrixOrTheLayerRefiltersExistingColliders) {
    Physics2D world;
    MakeGround(world, 0);
    Collider2D ball = MakeBall(world, {0.f, 0.6f}, 0.5f, 3);
    for (int i = 0; i < 30; ++i) world.Step();
    ASSERT_GT(ball.Body().Position().y, 0.f);
    world.SetLayerCollision(0, 3, false);
    // Bit n of a layer's mask stands for layer n, so bit 0 is the ground's layer as seen from
    // layer 3.
    EXPECT_EQ(world.LayerCollisionMask(3) & 1u, 0u);
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_LT(ball.Body().Position().y, 0.f);  // fell through
    ball.Body().SetPosition({0.f, 0.6f});
    // The speed gathered while falling is cleared, so that the ball starts from rest above the
    // ground again.
    ball.Body().SetLinearVelocity({});
    // Pair 0 x 3 is still off. Layer 4 was not touched, so the existing collider must pick up the
    // new layer's rules without being rebuilt.
    ball.SetLayer(4);
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_GT(ball.Body().Position().y, 0.f);
}

}  // namespace
}  // namespace engine
