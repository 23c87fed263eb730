/*
 * Casts rays at boxes placed by hand and compares the hits with distances worked out from the
 * geometry. The tests cover layer mask, reach and switched-off boxes, then a scaled box without
 * depth, and last the rays an orthographic camera makes from screen points.
 */
#include "EngineFixture.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

using PhysicsRaycastTest = EngineTest;

// The position is the box's centre, so size 2 at z = 5 spans z from 4 to 6.
BoxCollider* Box(const char* name, Vector3 at, Vector3 size, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

TEST_F(PhysicsRaycastTest, TheNearestBoxOnTheMaskWithinReachIsHit) {
    auto* nearBox = Box("near", {0, 0, 5}, {2, 2, 2});
    auto* farBox = Box("far", {0, 0, 20}, {2, 2, 2});
    auto* otherLayer = Box("other", {0, 0, 2}, {2, 2, 2}, 11);
    const Ray down{{0, 0, -10}, {0, 0, 1}};
    RaycastHit hit;

    // The box on layer 11 spans z from 1 to 3, nearer than the other two, but is passed over
    // because the mask has just bit 0 set. The distance is 4 - (-10) = 14.
    ASSERT_TRUE(Physics::Raycast(down, hit, 100.f, 1 << 0));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_NEAR(hit.distance, 14.f, 1e-4f) << "enters the near face at z = 4";
    EXPECT_NEAR(hit.point.z, 4.f, 1e-4f);

    ASSERT_TRUE(Physics::Raycast(down, hit, 100.f, 1 << 11));
    EXPECT_EQ(hit.collider, otherLayer) << "only the masked layer";

    // From z = -10 a reach of 13 ends at z = 3, one short of the near face.
    EXPECT_FALSE(Physics::Raycast(down, hit, 13.f, 1 << 0)) << "the near box is beyond the reach";

    nearBox->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(down, hit, 100.f, 1 << 0));
    EXPECT_EQ(hit.collider, farBox) << "a disabled box is not hit";
    farBox->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, hit, 100.f, 1 << 0)) << "nor one on an inactive object";
}

TEST_F(PhysicsRaycastTest, AFlatBoxFollowsItsObjectsScaleAndPlace) {
    // A plane of size (1, 1, 0) scaled by 4 reaches from -2 to 2.
    auto* plane = Box("plane", {10, 0, 0}, {1, 1, 0});
    plane->GetTransform()->SetLocalScale({4, 4, 1});
    RaycastHit hit;
    // Centred on x = 10, the box spans x from 8 to 12 and y from -2 to 2, so this ray passes just
    // inside a corner. Having no depth, the box is met at z = 0, 20 from the start.
    ASSERT_TRUE(Physics::Raycast({{11.9f, -1.9f, -20}, {0, 0, 1}}, hit, 50.f));
    EXPECT_NEAR(hit.point.x, 11.9f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 0.f, 1e-4f);
    EXPECT_NEAR(hit.distance, 20.f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{12.1f, 0, -20}, {0, 0, 1}}, hit, 50.f)) << "past the scaled edge";
}

TEST_F(PhysicsRaycastTest, AnOrthographicCamerasScreenRayGoesStraightAlongItsForward) {
    auto* go = GameObject::Create("camera");
    go->GetTransform()->SetPosition({3, 4, -20});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10.f);
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());

    const Ray centre = camera->ScreenPointToRay({w / 2, h / 2, 0});
    EXPECT_NEAR(centre.origin.x, 3.f, 1e-3f);
    EXPECT_NEAR(centre.origin.y, 4.f, 1e-3f);
    EXPECT_NEAR(centre.direction.z, 1.f, 1e-5f);
    // Screen y grows upward, so h is the top edge: 10 above the camera's y of 4, which gives 14.
    const Ray top = camera->ScreenPointToRay({w / 2, h, 0});
    EXPECT_NEAR(top.origin.y, 14.f, 1e-3f) << "the top edge is the orthographic size above the centre";
}

}  // namespace
