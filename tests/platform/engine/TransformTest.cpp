/*
 * Checks how transforms combine along a parent chain and how positions and rotations convert
 * between world and local space. The tests set up a few objects, change one link and compare the
 * results with values worked out by hand. Two helpers do the comparing with a small tolerance,
 * because the results go through several rounded float operations. The quaternion test needs no
 * scene objects and so runs without the engine fixture.
 */
#include "EngineFixture.h"

#include "platform/engine/GameObject.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Compares the angle between the two rotations instead of their components, so small rounding
// differences pass.
void ExpectSameRotation(Quaternion a, Quaternion b, const char* what) {
    EXPECT_LT(Quaternion::Angle(a, b), 0.05f) << what;
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalPoseOnRequest) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform()->SetPosition({3, -2, 1});
    a->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));
    // The scale is the same on all three axes, so b can keep its own rotation and uneven scale
    // under a without being skewed.
    a->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->GetTransform()->SetPosition({1, 1, 0});
    b->GetTransform()->SetRotation(Quaternion::Euler(10, 20, 30));
    b->GetTransform()->SetLocalScale({1, 0.5f, 1});

    const Vector3 pos = b->GetTransform()->Position();
    const Quaternion rot = b->GetTransform()->Rotation();
    // Keeping the world pose is the default. The offset from a to b is (-2, 3, -1); undoing the
    // 90° turn gives (3, 2, -1), and halving for the scale gives (1.5, 1, -0.5).
    ASSERT_TRUE(b->GetTransform()->SetParent(a->GetTransform()));
    ExpectNear(b->GetTransform()->Position(), pos, "world position kept");
    ExpectSameRotation(b->GetTransform()->Rotation(), rot, "world rotation kept");
    ExpectNear(b->GetTransform()->LossyScale(), {1, 0.5f, 1}, "world scale kept");
    // The local pose is expressed in the parent's frame: rotated 90° and halved.
    ExpectNear(b->GetTransform()->LocalPosition(), {0.5f * 3, 0.5f * 2, -0.5f}, "local position in parent frame");

    // Moving the parent carries the child.
    a->GetTransform()->Translate({1, 0, 0});
    ExpectNear(b->GetTransform()->Position(), pos + Vector3{1, 0, 0}, "child follows parent");

    // Read before detaching, because this same local position has to become the world position
    // afterwards.
    const Vector3 local = b->GetTransform()->LocalPosition();
    ASSERT_TRUE(b->GetTransform()->SetParent(nullptr, false));
    ExpectNear(b->GetTransform()->Position(), local, "without keeping, the local pose becomes world");
}

TEST_F(TransformTest, RefusesCyclesAndFindsChildrenByPath) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    b->GetTransform()->SetParent(a->GetTransform());
    c->GetTransform()->SetParent(b->GetTransform());
    // With a above b above c, hanging a under c would close a loop, and so would hanging it under
    // itself. Both calls return false and leave a without a parent.
    EXPECT_FALSE(a->GetTransform()->SetParent(c->GetTransform()));
    EXPECT_FALSE(a->GetTransform()->SetParent(a->GetTransform()));
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(a->GetTransform()->Find("b/c"), c->GetTransform());
    // A name matches direct children only; a deeper one needs the whole path, as in b/c.
    EXPECT_EQ(a->GetTransform()->Find("c"), nullptr);
    EXPECT_EQ(c->GetTransform()->Root(), a->GetTransform());
}

TEST_F(TransformTest, TransformPointRoundTripsThroughInverse) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform()->SetPosition({5, 1, -3});
    a->GetTransform()->SetRotation(Quaternion::Euler(30, 45, 60));
    // The uneven scale together with a rotation makes the order of steps matter: the inverse has
    // to undo them in reverse or the points do not come back.
    a->GetTransform()->SetLocalScale({2, 3, 4});
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-7, 0.5f, 2}}) {
        ExpectNear(a->GetTransform()->InverseTransformPoint(a->GetTransform()->TransformPoint(p)), p, "round trip");
    }
}

TEST_F(TransformTest, WorldValuesFollowEveryChangeAboveThem) {
    // Read first so whatever is kept is in place, then change a link of the chain.
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    GameObject* other = GameObject::Create("other");
    other->GetTransform()->SetPosition({0, 10, 0});
    b->GetTransform()->SetParent(a->GetTransform(), false);
    c->GetTransform()->SetParent(b->GetTransform(), false);
    b->GetTransform()->SetLocalPosition({1, 0, 0});
    c->GetTransform()->SetLocalPosition({1, 0, 0});
    engine::Transform* t = c->GetTransform();
    // Reads the position in three ways, so a value left over from before a change shows up
    // whichever of them returns it.
    const auto expectWorld = [&](Vector3 at, const char* what) {
        ExpectNear(t->Position(), at, what);
        ExpectNear(t->LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), at, what);
        ExpectNear(t->TransformPoint({0, 0, 0}), at, what);
    };
    expectWorld({2, 0, 0}, "start");
    a->GetTransform()->SetPosition({5, 0, 0});
    expectWorld({7, 0, 0}, "root moved");
    b->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // The middle object stands at x = 6, and its turn swings the child's offset from (1, 0) to (0,
    // 1), giving (6, 1).
    expectWorld({6, 1, 0}, "middle turned");
    ExpectSameRotation(t->Rotation(), Quaternion::Euler(0, 0, 90), "turn carried down");
    a->GetTransform()->SetLocalScale({2, 2, 2});
    // Doubling the root puts the middle at 5 + 2 = 7 and doubles the child's offset to (0, 2).
    expectWorld({7, 2, 0}, "root scaled");
    // Only the local pose is kept, so the old root's scale no longer counts: the middle lands at
    // (1, 10) and the child one unit above it.
    b->GetTransform()->SetParent(other->GetTransform(), false);
    expectWorld({1, 11, 0}, "middle re-parented");
    ExpectSameRotation(t->Rotation(), Quaternion::Euler(0, 0, 90), "rotation after re-parenting");
    other->GetTransform()->SetRotation(Quaternion::Euler(0, 0, -90));
    ExpectSameRotation(t->Rotation(), Quaternion::Identity(), "a turn above undone below");
    // The chain above is now turned as a whole: the middle stands at (0, 9) with no net rotation,
    // so the world position (3, 3) is reached with a local one of (3, -6).
    t->SetPosition({3, 3, 0});
    expectWorld({3, 3, 0}, "own world position set");
}

TEST(Quaternion, EulerAndInverseRoundTrip) {
    const std::vector<Vector3> angles = {{0, 0, 0}, {0, 0, 90}, {30, 45, 60}, {10, 200, 300}, {80, 10, 350}};
    for (Vector3 e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        // Compares rotations and not the angles themselves, as different angles can mean the same
        // rotation, such as 350° and -10°.
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, "euler round trip");
        ExpectSameRotation(q * q.Inverse(), Quaternion::Identity(), "inverse");
        const Vector3 v{1, 2, 3};
        ExpectNear(q.Inverse() * (q * v), v, "rotate back");
    }
}

}  // namespace
