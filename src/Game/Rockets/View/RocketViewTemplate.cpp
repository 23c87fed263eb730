/*
 * Builds the rocket's object tree in code and registers that builder under the template's path.
 * The tree runs from the root through RotationRoot and ScaleRoot to Sprite, which carries the
 * look, the damage view and the trail, so the launch's scaling and RotateSprite's turning reach
 * all three. Build also fills the handles that RocketView works through.
 */
#include "Game/Rockets/View/RocketViewTemplate.h"

#include <string>

#include "Game/Rockets/View/RocketView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::Rockets::View {

namespace {

// Above the blocks and the ship.
constexpr int kSortingOrder = 6;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

}  // namespace

void RocketViewTemplate::Register() { engine::Resources::RegisterPrefab(Path, &RocketViewTemplate::Build); }

void RocketViewTemplate::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<RocketView>();
    auto& rotation = *Child(root, "RotationRoot");
    view->rotationRoot = rotation.GetTransform();
    auto& scale = *Child(rotation, "ScaleRoot");
    view->scaleTransform = scale.GetTransform();
    auto& sprite = *Child(scale, "Sprite");
    view->spriteTransform = sprite.GetTransform();
    auto* renderer = Child(sprite, "Look")->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::SpriteLibrary::Get("rocket/body"));
    renderer->SetSortingOrder(kSortingOrder);

    auto& damage = *Child(sprite, "DamageView");
    // Offsets are in the sprite's space, whose up axis points along the flight: the damage circle
    // sits 0.2 ahead and the trail 0.3 behind.
    damage.GetTransform()->SetLocalPosition({0.f, 0.2f, 0.f});
    view->view = damage.AddComponent<RocketDamageView>();
    view->view->radius = 0.15f;

    auto& trail = *Child(sprite, "Trail");
    trail.GetTransform()->SetLocalPosition({0.f, -0.3f, 0.f});
    auto* particles = trail.AddComponent<engine::ParticleSystem>();
    auto& main = particles->Main();
    main.duration = 1.f;
    main.loop = true;
    // The trail has to stay silent during the launch; the completion callback in ShowAndEnable
    // plays it.
    main.playOnAwake = false;
    main.startLifetime = 0.35f;
    main.startSpeed = 0.3f;
    main.startSize = 0.18f;
    main.startColor = {1.f, 0.7f, 0.3f, 1.f};
    // With a lifetime of 0.35 s this keeps about 21 particles alive at a time.
    particles->Emission().rateOverTime = 60.f;
    particles->Shape().angle = 20.f;
    particles->SetSprite(engine::SpriteLibrary::Get("spark"));
    // One step below the body, 5 against 6, so the exhaust is drawn behind it.
    particles->SetSortingOrder(kSortingOrder - 1);
    view->trailVfx = particles;
}

}  // namespace Game::Rockets::View
