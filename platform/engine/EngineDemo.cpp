/*
 * Builds a small scene in code that exercises sprites, text, particles and a per-frame component.
 * Register only hands the Build callback to the SceneManager; the objects are made when that
 * callback runs. Build then creates the camera first, followed by the objects placed in front of
 * it.
 */
#include "platform/engine/EngineDemo.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

// Turns its object about z at a steady rate. Scaling by the frame's delta time keeps the speed
// independent of frame rate: at 15 degrees per second, a 0.02 s frame adds 0.3 degrees.
class Spinner : public Component {
public:
    explicit Spinner(float degreesPerSecond) : _speed(degreesPerSecond) {}

protected:
    void Update() override { GetTransform()->Rotate({0, 0, _speed * Time::DeltaTime()}); }

private:
    float _speed;
};

// Returns the renderer rather than the object, so a caller can go on to scale, rotate or extend
// what it just made.
SpriteRenderer* AddSprite(const char* name, const char* sprite, Vector3 position, int order) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(SpriteLibrary::Get(sprite));
    r->SetSortingOrder(order);
    return r;
}

void Build(Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The camera looks along +z, so content at z = 0 lies 10 units ahead, within its default clip
    // planes of 0.3 and 1000.
    cam->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(5.f);
    camera->SetBackgroundColor(Color::FromBytes(16, 20, 40));

    AddSprite("Core", "core", {0, 2, 0}, 0);
    AddSprite("Ship", "ship", {-1.5f, -1, 0}, 1);
    AddSprite("Block", "block", {1.5f, -1, 0}, 0)->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
    auto* crate = AddSprite("Crate", "crate", {0, -3, 0}, 0);
    crate->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
    // This is only the starting angle; the Spinner keeps turning the crate from here.
    crate->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 30));
    crate->GetGameObject()->AddComponent<Spinner>(15.f);

    GameObject* text = GameObject::Create("Title");
    text->GetTransform()->SetPosition({0, 4.2f, 0});
    auto* label = text->AddComponent<TextRenderer>();
    label->SetFont(Font::Default(40));
    // The middle dot and the Cyrillic letters take two UTF-8 bytes each, so the label also covers
    // text beyond ASCII.
    label->SetText("drillship engine · Привет");
    label->SetColor(Color::FromBytes(255, 240, 200));
    label->SetSortingOrder(10);

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->GetTransform()->SetPosition({-1.5f, -1.8f, 0});
    // Half a turn about z points the object's local up axis down the screen.
    sparks->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 180));
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->SetSprite(SpriteLibrary::Get("spark"));
    ps->Main().startColor = Color::FromBytes(255, 200, 80);
    ps->Main().startSpeed = 1.5f;
    ps->Main().startLifetime = 0.6f;
    ps->Main().startSize = 0.25f;
    // At 40 particles per second living 0.6 s each, about 24 are alive at once.
    ps->Emission().rateOverTime = 40.f;
    ps->SetSortingOrder(2);
}

}  // namespace

void EngineDemo::Register() { SceneManager::RegisterScene(SceneName, -1, Build); }

}  // namespace engine
