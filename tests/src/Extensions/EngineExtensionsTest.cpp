/*
 * Checks helpers that place, parent, layer, show and animate engine objects, plus a few vector
 * conversions. The placement tests hang objects under a parent that is moved, rotated and unevenly
 * scaled, so a helper that mixed up local and world space would give visibly wrong numbers.
 * Positions that pass through such a parent pick up rounding errors and are compared with a
 * tolerance; values that are set directly are compared exactly. The fixture owns the frame loop,
 * which the animation test advances by hand to control time.
 */
#include "Extensions/EngineExtensions.h"
#include "Extensions/MathExtensions.h"
#include "Extensions/TransformExtension.h"
#include "Extensions/VectorExtensions.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

#include <cmath>
#include <set>
#include <utility>

namespace {

using engine::Vector3;
using Extensions::EngineExtensions;
using Extensions::TransformExtension;

// Compares per component with a tolerance of 0.0001, and the label tells which of several similar
// checks failed.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class EngineExtensionsTest : public ::testing::Test {
protected:
    /// A parent that is moved, turned and scaled, so local and world values differ.
    engine::Transform* OddParent() {
        auto* parent = engine::GameObject::Create("parent")->GetTransform();
        parent->SetPosition({5, -3, 2});
        parent->SetRotation(engine::Quaternion::Euler(10, 40, 75));
        parent->SetLocalScale({2, 0.5f, 3});
        return parent;
    }

    Tests::FrameLoop loop;
};

TEST_F(EngineExtensionsTest, SetParentWithResetPositionPutsTheChildOnTheParentsOrigin) {
    auto* parent = OddParent();
    auto* child = engine::GameObject::Create("child")->GetTransform();
    // Position, rotation and scale all start away from their defaults, so each reset is
    // observable.
    child->SetPosition({-7, 8, 1});
    child->SetRotation(engine::Quaternion::Euler(0, 0, 33));
    child->SetLocalScale({4, 4, 4});

    EngineExtensions::SetParentWithResetPosition(child, parent);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(child->LocalScale(), Vector3::One());
    // Measures the angle between the rotations, because a quaternion and its negation stand for
    // the same rotation and a comparison by component could fail.
    EXPECT_NEAR(engine::Quaternion::Angle(child->LocalRotation(), engine::Quaternion::Identity()), 0.f, 1e-3f);
    // With neutral local values the child takes over the parent's world position and scale.
    ExpectNear(child->Position(), parent->Position(), "world position");
    ExpectNear(child->LossyScale(), parent->LossyScale(), "world scale");
}

TEST_F(EngineExtensionsTest, PlacingKeepsWorldValuesUnderATransformedParent) {
    auto* parent = OddParent();
    auto* t = engine::GameObject::Create("moved")->GetTransform();
    t->SetParent(parent, false);
    t->SetLocalPosition({1, 2, 3});
    // World position reached through the parent, kept to prove that the axes not being set stay as
    // they were.
    const Vector3 start = t->Position();

    // The parent is rotated, so moving along one world axis changes several local components.
    // Writing just the local x would shift the world y and z too.
    TransformExtension::SetPositionX(t, 11);
    ExpectNear(t->Position(), {11, start.y, start.z}, "x");
    TransformExtension::SetPositionY(t, -12);
    ExpectNear(t->Position(), {11, -12, start.z}, "y");
    TransformExtension::SetPositionZ(t, 13);
    ExpectNear(t->Position(), {11, -12, 13}, "z");

    // Read afresh, as the world placements above have changed the local values.
    const Vector3 local = t->LocalPosition();
    TransformExtension::SetLocalPositionZ(t, -4);
    ExpectNear(t->LocalPosition(), {local.x, local.y, -4}, "local z");

    auto* other = engine::GameObject::Create("other")->GetTransform();
    other->SetPosition({-1, -1, -1});
    EngineExtensions::SetPosition(t, other);
    ExpectNear(t->Position(), {-1, -1, -1}, "other's position");

    auto* free = engine::GameObject::Create("free")->GetTransform();
    free->SetPosition({9, 9, 9});
    // Parenting through this helper keeps the world position at (9, 9, 9), unlike the reset
    // variant tested above, so the local position has to be recomputed.
    EngineExtensions::SetParent(free, parent);
    EXPECT_EQ(free->Parent(), parent);
    ExpectNear(free->Position(), {9, 9, 9}, "kept while parenting");

    // The radius is written to the local scale on all three axes. Under this parent the world
    // scale is therefore not 2.5.
    EngineExtensions::SetPositionAndScaleToRadius(free, {1, 0, 0}, 2.5f);
    ExpectNear(free->Position(), {1, 0, 0}, "radius position");
    EXPECT_EQ(free->LocalScale(), (Vector3{2.5f, 2.5f, 2.5f}));

    EngineExtensions::SetPositionAndRotation(free, {0, 4, 0}, engine::Quaternion::Euler(0, 0, 90));
    ExpectNear(free->Position(), {0, 4, 0}, "position with rotation");
    EXPECT_NEAR(engine::Quaternion::Angle(free->Rotation(), engine::Quaternion::Euler(0, 0, 90)), 0.f, 1e-2f);

    // Null is refused both for the transform to move and for the component whose position would be
    // copied.
    EXPECT_THROW(TransformExtension::SetPositionX(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(EngineExtensions::SetPosition(free, static_cast<engine::Component*>(nullptr)), std::invalid_argument);
}

TEST_F(EngineExtensionsTest, SetLayerRecursivelyReachesEveryDescendantAndShowingFollowsTheObject) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    auto* deep = engine::GameObject::Create("deep");
    // Makes a tree two levels deep: a and b under root, deep under a. Reaching deep takes real
    // recursion and not a single pass over the direct children.
    a->GetTransform()->SetParent(root->GetTransform());
    b->GetTransform()->SetParent(root->GetTransform());
    deep->GetTransform()->SetParent(a->GetTransform());
    // Inactive objects must receive the layer too, or they would show up on the old one when
    // switched on later.
    deep->SetActive(false);
    EngineExtensions::SetLayerRecursively(root, 8);
    for (auto* o : {root, a, b, deep}) EXPECT_EQ(o->Layer(), 8) << o->Name();

    // Given a transform or another component, the helper switches the object that owns it, which
    // is why ActiveSelf of the object is read.
    EngineExtensions::SetActive(a->GetTransform(), false);
    EXPECT_FALSE(a->ActiveSelf());
    auto* marker = TransformExtension::AddComponent<engine::Animator>(b->GetTransform());
    EXPECT_EQ(b->GetComponent<engine::Animator>(), marker);
    EngineExtensions::SetActive(marker, false);
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(EngineExtensionsTest, RandomPositionAroundIsOneOfTheEvenlySpacedPoints) {
    auto* centre = engine::GameObject::Create("centre")->GetTransform();
    centre->SetPosition({2, 7, -1});
    // A fixed seed makes the 200 draws repeatable.
    std::mt19937 random(12345);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = EngineExtensions::GetRandomPositionAround(centre, 3.f, 4, random);
        EXPECT_EQ(p.y, 7.f) << "same height";
        // Takes the offset from the centre, whose z is -1, hence the plus 1. Rounding gives whole
        // numbers that can be stored in a set, and the two checks after it prove that little was
        // rounded away.
        const int dx = static_cast<int>(std::lround(p.x - 2.f));
        const int dz = static_cast<int>(std::lround(p.z + 1.f));
        EXPECT_NEAR(p.x - 2.f, static_cast<float>(dx), 1e-5f);
        EXPECT_NEAR(p.z + 1.f, static_cast<float>(dz), 1e-5f);
        seen.insert({dx, dz});
    }
    // Four points at radius 3 lie 90 degrees apart, starting on the positive x axis. Finding all
    // of them, and no others, shows that the choice covers the whole circle.
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{3, 0}, {0, 3}, {-3, 0}, {0, -3}}));

    // A single point leaves nothing to chance, so no generator is needed: it lies at angle 0,
    // which is x = 2 + 5 = 7.
    EXPECT_EQ(EngineExtensions::GetRandomPositionAround(centre, 5.f, 1), (Vector3{7, 7, -1}));
    // A count below 1 leaves no point to pick and is refused.
    for (int count : {0, -2})
        EXPECT_THROW(EngineExtensions::GetRandomPositionAround(centre, 1.f, count), std::invalid_argument);
}

TEST_F(EngineExtensionsTest, PlayAwaitableWaitsForTheClipAtTheAnimatorsSpeed) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", 1.f);
    controller->AddState("Open", 0.25f, false);
    auto* animator = engine::GameObject::Create("chest")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->SetSpeed(2.f);

    // The state changes during the call itself, before a frame has run; the returned task covers
    // just the waiting.
    auto play = EngineExtensions::PlayAwaitable(animator, "Open");
    EXPECT_EQ(animator->CurrentState(), "Open");
    loop.Step(7);  // 117 ms of the 125 ms that 0.25 s takes at double speed
    EXPECT_FALSE(play.IsCompleted());
    // The eighth frame brings the time to about 133 ms, past the 125 ms needed.
    loop.Step();
    EXPECT_TRUE(play.IsCompletedSuccessfully());

    // An unknown clip does not throw from the call. The error is stored in the task and comes out
    // of GetResult.
    auto missing = EngineExtensions::PlayAwaitable(animator, "open");
    ASSERT_TRUE(missing.IsFaulted()) << "names match exactly";
    try {
        missing.GetResult();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not found clip : open in animator : chest");
    }
    // The failed request must leave the state that was playing untouched.
    EXPECT_EQ(animator->CurrentState(), "Open");
}

TEST(VectorAndMathExtensions, FlipAndSpread) {
    // Flips the sign of y and leaves x alone, so -4 becomes 4.
    EXPECT_EQ(Extensions::VectorExtensions::InvertY({3, -4}), (engine::Vector2{3, 4}));
    // An integer and a float are both accepted, and each is copied to all three components.
    EXPECT_EQ(Extensions::MathExtensions::CastToVector3(-2), (Vector3{-2, -2, -2}));
    EXPECT_EQ(Extensions::MathExtensions::CastToVector3(0.5f), (Vector3{0.5f, 0.5f, 0.5f}));
}

}  // namespace
