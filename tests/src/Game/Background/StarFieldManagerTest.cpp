/*
 * Checks that a star field scatters its stars once and trails the camera at half its speed.
 * StarWorld builds a tagged camera and a field whose stars become children of a separate root, and
 * the tests then step the loop and read positions.
 */
#include "Game/Background/View/StarFieldManager.h"
#include "Game/Background/View/StarFieldTemplates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Game::Background::View::StarFieldManager;

struct StarWorld {
    engine::TestLoop loop;
    engine::Camera* camera;
    StarFieldManager* field;
    engine::Transform* root;

    explicit StarWorld(int stars) {
        auto* cameraObject = engine::GameObject::Create("Main");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->GetTransform()->SetPosition({1.f, 1.f, -10.f});
        // Registered ahead of the FindPrefab lookup below, which asks for the star's path.
        Game::Background::View::StarFieldTemplates::Register();
        auto* go = engine::GameObject::Create("Field");
        root = engine::GameObject::Create("Stars")->GetTransform();
        root->SetParent(go->GetTransform(), false);
        field = go->AddComponent<StarFieldManager>();
        // The fields are filled in before the first step, so the component starts with its
        // settings in place.
        field->root = root;
        field->starPrefab = engine::Resources::FindPrefab(Game::Background::View::StarFieldTemplates::StarPath);
        field->numberOfStars = stars;
        field->fieldWidth = 4.f;
        field->fieldHeight = 2.f;
    }
};

TEST(StarFieldManager, SpreadsItsStarsOverTheFieldOnce) {
    StarWorld w(30);
    w.loop.Step(3);
    // Still exactly 30 after three frames, so stars are not added again on each one.
    ASSERT_EQ(w.root->ChildCount(), 30);
    for (int i = 0; i < w.root->ChildCount(); ++i) {
        const engine::Vector3 at = w.root->GetChild(i)->Position();
        // The field is 4 wide and 2 high around its centre, hence limits of 2 and 1.
        EXPECT_LE(std::fabs(at.x), 2.f);
        EXPECT_LE(std::fabs(at.y), 1.f);
    }
}

TEST(StarFieldManager, FollowsHalfTheCameraMotionAndStaysWithAStillCamera) {
    StarWorld w(0);
    // These steps let the field take the camera's starting point before the camera moves.
    w.loop.Step(2);
    EXPECT_EQ(w.root->ChildCount(), 0);
    w.loop.Step(5);
    EXPECT_EQ(w.field->GetTransform()->Position().x, 0.f) << "a camera that does not move leaves the field";
    w.camera->GetTransform()->SetPosition({5.f, -3.f, -10.f});
    w.loop.Step();
    const engine::Vector3 at = w.field->GetTransform()->Position();
    // The camera went from (1, 1) to (5, -3), a move of (4, -4), and half of that is (2, -2).
    // Depth is not followed.
    EXPECT_FLOAT_EQ(at.x, 2.f);
    EXPECT_FLOAT_EQ(at.y, -2.f);
    EXPECT_EQ(at.z, 0.f);
}

}  // namespace
