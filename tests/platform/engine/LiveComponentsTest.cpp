/*
 * Checks that the camera registry gives the same cameras in the same order as a full walk over the
 * scene, after each of a series of hierarchy changes. Cameras are reduced to short labels so that
 * both results can be compared with one expected list. A second test loads and unloads a scene to
 * see its camera leave the registry and stop being the main one.
 */
#include "EngineFixture.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Camera;
using engine::GameObject;
using engine::LiveComponents;

class LiveComponentsTest : public EngineTest {};

// Labels a camera "name#depth", with the depth cut to a whole number: depth 4 on object a gives
// "a#4". Distinct whole depths are needed to tell two cameras on one object apart, as with a#4 and
// a#6.
std::vector<std::string> Names(const std::vector<Camera*>& cameras) {
    std::vector<std::string> out;
    for (Camera* c : cameras)
        out.push_back(c->GetGameObject()->Name() + "#" + std::to_string(static_cast<int>(c->Depth())));
    return out;
}

Camera* AddCamera(GameObject* go, float depth) {
    auto* camera = go->AddComponent<Camera>();
    camera->SetDepth(depth);
    return camera;
}

// The registry finds what a walk over the scene finds, in the walk's order, whatever
// the hierarchy went through (each step also checks that a kept result was let go).
TEST_F(LiveComponentsTest, FindsWhatTheSceneWalkFindsInItsOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    GameObject* a1 = GameObject::Create("a1");
    GameObject* a2 = GameObject::Create("a2");
    GameObject* a11 = GameObject::Create("a11");
    // Makes a tree with roots a, b and c, where a holds a1 and a2, and a1 holds a11. Going depth
    // first gives a, a1, a11, a2, b, c.
    a1->GetTransform()->SetParent(a->GetTransform());
    a2->GetTransform()->SetParent(a->GetTransform());
    a11->GetTransform()->SetParent(a1->GetTransform());
    // Made in an order unlike the hierarchy's, two on one object, one on a parent and its child.
    AddCamera(c, 1);
    AddCamera(a11, 2);
    AddCamera(a2, 3);
    AddCamera(a, 4);
    AddCamera(b, 5);
    AddCamera(a, 6);
    AddCamera(a1, 7);

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // The steps add up, each acting on the hierarchy the earlier ones left: once a11 has moved
    // under c, it stays listed right behind c#1 to the end.
    const std::vector<Step> steps = {
        {"as built", [] {}, {"a#4", "a#6", "a1#7", "a11#2", "a2#3", "b#5", "c#1"}},
        {"a parent made inactive", [&] { a1->SetActive(false); }, {"a#4", "a#6", "a2#3", "b#5", "c#1"}},
        {"and active again", [&] { a1->SetActive(true); }, {"a#4", "a#6", "a1#7", "a11#2", "a2#3", "b#5", "c#1"}},
        {"a child moved under another root",
         [&] { a11->GetTransform()->SetParent(c->GetTransform()); },
         {"a#4", "a#6", "a1#7", "a2#3", "b#5", "c#1", "a11#2"}},
        {"siblings reordered",
         [&] { a2->GetTransform()->SetSiblingIndex(0); },
         {"a#4", "a#6", "a2#3", "a1#7", "b#5", "c#1", "a11#2"}},
        {"a child made a root",
         [&] { a2->GetTransform()->SetParent(nullptr); },
         {"a#4", "a#6", "a1#7", "b#5", "c#1", "a11#2", "a2#3"}},
        {"an object being destroyed",
         [&] { engine::Object::Destroy(b); },
         {"a#4", "a#6", "a1#7", "c#1", "a11#2", "a2#3"}},
        {"and gone after the frame",
         [] { engine::Engine::RunFrame(1.f / 60.f); },
         {"a#4", "a#6", "a1#7", "c#1", "a11#2", "a2#3"}},
        {"a camera destroyed at once",
         [&] { engine::Object::DestroyImmediate(a->GetComponents<Camera>()[0]); },
         {"a#6", "a1#7", "c#1", "a11#2", "a2#3"}},
        {"a new root", [] { AddCamera(GameObject::Create("d"), 8); }, {"a#6", "a1#7", "c#1", "a11#2", "a2#3", "d#8"}},
    };
    for (const Step& step : steps) {
        step.act();
        // The walk is held to the expected list too, so a failure here points at the list or the
        // walk and not at the registry.
        EXPECT_EQ(Names(GameObject::FindObjectsOfType<Camera>()), step.expected) << step.what << ": the walk";
        EXPECT_EQ(Names(LiveComponents<Camera>::Find()), step.expected) << step.what;
    }
}

TEST_F(LiveComponentsTest, CamerasOfAnUnloadedSceneAreGone) {
    engine::SceneManager::RegisterScene("WithCamera", 1, [](engine::Scene&) { AddCamera(GameObject::Create("s"), 1); });
    engine::SceneManager::RegisterScene("Empty", 2, {});
    engine::SceneManager::LoadScene("WithCamera");
    EXPECT_EQ(Names(LiveComponents<Camera>::Find()), (std::vector<std::string>{"s#1"}));
    EXPECT_EQ(Camera::Main(), LiveComponents<Camera>::Find()[0]);
    engine::SceneManager::LoadScene("Empty");
    // No frame is run after loading, so the camera has to be out of the registry as soon as
    // LoadScene returns.
    EXPECT_TRUE(LiveComponents<Camera>::Find().empty());
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
